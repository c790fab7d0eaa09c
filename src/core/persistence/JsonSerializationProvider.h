#pragma once

#include "core/persistence/PersistentDataBase.h"

#include <string>
#include <string_view>

namespace Quarvel::Core {

class ISerializationProvider {
public:
    virtual ~ISerializationProvider() = default;
    virtual std::string Serialize(const PersistentDataBase& data) = 0;
};

class IDeserializationProvider {
public:
    virtual ~IDeserializationProvider() = default;
    virtual void DeserializeToObject(std::string_view bytes, PersistentDataBase& data) = 0;
    virtual bool CheckFormat(std::string_view bytes) = 0;
};

// A record as one compact JSON object in UTF-8.
class JsonSerializationProvider final : public ISerializationProvider, public IDeserializationProvider {
public:
    std::string Serialize(const PersistentDataBase& data) override;
    // Overwrites the record's stored fields from the JSON text; malformed text, a text that is
    // not an object or a member of the wrong type throws and leaves the record unchanged.
    void DeserializeToObject(std::string_view bytes, PersistentDataBase& data) override;
    // True when the bytes begin with the opening brace.
    bool CheckFormat(std::string_view bytes) override;
};

} // namespace Quarvel::Core

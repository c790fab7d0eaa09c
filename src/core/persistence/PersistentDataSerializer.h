/*
 * Forwards records to a serialising and a deserialising provider, which keeps the saver working
 * with plain bytes and unaware of their format.
 */
#pragma once

#include "core/persistence/JsonSerializationProvider.h"

#include <memory>
#include <string>
#include <string_view>

namespace Quarvel::Core {

class PersistentDataSerializer {
public:
    PersistentDataSerializer(std::shared_ptr<ISerializationProvider> serializationProvider,
                             std::shared_ptr<IDeserializationProvider> deserializationProvider)
        : _serializationProvider(std::move(serializationProvider)), _deserializationProvider(std::move(deserializationProvider)) {}

    std::string Serialize(const PersistentDataBase& data) { return _serializationProvider->Serialize(data); }
    // Fills the caller's record in place, so existing pointers to it stay valid.
    void DeserializeToObject(std::string_view bytes, PersistentDataBase& data) { _deserializationProvider->DeserializeToObject(bytes, data); }

private:
    // Both pointers may share one object, as they do under PersistentDataInstaller's bindings.
    std::shared_ptr<ISerializationProvider> _serializationProvider;
    std::shared_ptr<IDeserializationProvider> _deserializationProvider;
};

} // namespace Quarvel::Core

#pragma once

#include "core/utils/JsonNumberFits.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <type_traits>

namespace Quarvel::Core {

// The base of a record kept in a JSON data file. A record writes its stored fields as members
// named exactly as the fields, after the base's "PersistVersion".
class PersistentDataBase {
public:
    PersistentDataBase() = default;
    virtual ~PersistentDataBase() = default;

    // The version the record had when it was last written; 0 in a fresh record.
    int PersistVersion = 0;

    // The record type's current version.
    int Version() const { return _globalVersion + LocalVersion(); }

    // The stored fields as members of `json`, base first.
    void WriteJson(nlohmann::ordered_json& json) const {
        json["PersistVersion"] = PersistVersion;
        WriteFields(json);
    }
    // Members present replace their fields; fields without a member keep their values; members
    // without a field are ignored. Throws on a member of the wrong type.
    void ReadJson(const nlohmann::ordered_json& json) {
        ReadMember(json, "PersistVersion", PersistVersion);
        ReadFields(json);
    }

protected:
    PersistentDataBase(const PersistentDataBase&) = default;
    PersistentDataBase& operator=(const PersistentDataBase&) = default;

    // The record type's own version.
    virtual int LocalVersion() const = 0;
    virtual void WriteFields(nlohmann::ordered_json& json) const { (void)json; }
    virtual void ReadFields(const nlohmann::ordered_json& json) { (void)json; }

    template <typename V>
    static void ReadMember(const nlohmann::ordered_json& json, const char* name, V& field) {
        const auto found = json.find(name);
        if (found == json.end()) return;
        RequireFits<V>(*found, name);
        found->get_to(field);
    }

private:
    // A number its field cannot hold (a damaged or hand-edited file) is an error. Lists and
    // dictionaries are checked per value.
    template <typename V>
    static void RequireFits(const nlohmann::ordered_json& value, const char* name) {
        if constexpr (Utils::JsonNumberField<V>) {
            if (value.is_number() && !Utils::JsonNumberFits<V>(value)) {
                throw std::out_of_range(std::string("PersistentDataBase.ReadJson() member '") + name + "': " + value.dump() +
                                        " does not fit the field");
            }
        } else if constexpr (requires { typename V::mapped_type; }) {
            if (value.is_object())
                for (const auto& item : value) RequireFits<typename V::mapped_type>(item, name);
        } else if constexpr (requires { typename V::value_type; } && !std::is_same_v<V, std::string>) {
            if (value.is_array())
                for (const auto& item : value) RequireFits<typename V::value_type>(item, name);
        }
    }

    // Common to every record type: raising it moves them all to a new version.
    int _globalVersion = 1;
};

} // namespace Quarvel::Core

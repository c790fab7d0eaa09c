#pragma once

#include <nlohmann/json.hpp>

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
        if (found != json.end()) found->get_to(field);
    }

private:
    // Common to every record type: raising it moves them all to a new version.
    int _globalVersion = 1;
};

} // namespace Quarvel::Core

#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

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
    template <typename V>
    static constexpr bool NumberField = std::is_integral_v<V> && !std::is_same_v<V, bool> && !std::is_same_v<V, char> &&
                                        !std::is_same_v<V, wchar_t> && !std::is_same_v<V, char8_t> && !std::is_same_v<V, char16_t> && !std::is_same_v<V, char32_t>;

    // A number its field cannot hold (a damaged or hand-edited file) is an error: the conversion
    // would otherwise be undefined or wrap silently. Lists and dictionaries are checked per value.
    template <typename V>
    static void RequireFits(const nlohmann::ordered_json& value, const char* name) {
        if constexpr (std::is_floating_point_v<V> || NumberField<V>) {
            if (value.is_number() && !Fits<V>(value)) {
                throw std::out_of_range(std::string("PersistentDataBase.ReadJson() member '") + name + "': " + value.dump() + " does not fit the field");
            }
        } else if constexpr (requires { typename V::mapped_type; }) {
            if (value.is_object())
                for (const auto& item : value) RequireFits<typename V::mapped_type>(item, name);
        } else if constexpr (requires { typename V::value_type; } && !std::is_same_v<V, std::string>) {
            if (value.is_array())
                for (const auto& item : value) RequireFits<typename V::value_type>(item, name);
        }
    }

    template <typename V>
    static bool Fits(const nlohmann::ordered_json& value) {
        if constexpr (std::is_floating_point_v<V>) {
            return !value.is_number_float() || std::fabs(value.get<double>()) <= static_cast<double>(std::numeric_limits<V>::max());
        } else {
            if (value.is_number_unsigned()) return std::in_range<V>(value.get<std::uint64_t>());
            if (value.is_number_integer()) return std::in_range<V>(value.get<std::int64_t>());
            // A fraction truncates, as before; only the range is checked.
            const double number = value.get<double>();
            const double limit = std::ldexp(1.0, std::numeric_limits<V>::digits);
            return (std::is_signed_v<V> ? number >= -limit : number > -1.0) && number < limit;
        }
    }

    // Common to every record type: raising it moves them all to a new version.
    int _globalVersion = 1;
};

} // namespace Quarvel::Core

#pragma once

#include "core/utils/Format.h"
#include "core/utils/OrderedMap.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Quarvel::Utils::Analytics {

// A dictionary that the JSON data files can store: its pairs travel as the two arrays
// "m_keys" and "m_values", filled before writing and read back after reading.
template <typename V>
class SerializableDictionary : public Quarvel::Core::Utils::OrderedMap<std::string, V> {
public:
    std::vector<std::string> m_keys;
    std::vector<V> m_values;

    void OnBeforeSerialize() {
        m_keys.clear();
        m_values.clear();
        for (const auto& [key, value] : *this) {
            m_keys.push_back(key);
            m_values.push_back(value);
        }
    }

    // Pairs beyond the shorter array are dropped; a later duplicate key replaces the earlier.
    void OnAfterDeserialize() {
        this->Clear();
        const std::size_t count = std::min(m_keys.size(), m_values.size());
        for (std::size_t i = 0; i < count; ++i) this->Set(m_keys[i], m_values[i]);
        m_keys.clear();
        m_values.clear();
    }
};

template <typename V>
void to_json(nlohmann::json& json, const SerializableDictionary<V>& dict) {
    SerializableDictionary<V> copy = dict;
    copy.OnBeforeSerialize();
    json = nlohmann::json{{"m_keys", copy.m_keys}, {"m_values", copy.m_values}};
}

template <typename V>
void from_json(const nlohmann::json& json, SerializableDictionary<V>& dict) {
    dict.m_keys = json.value("m_keys", std::vector<std::string>{});
    dict.m_values = json.value("m_values", std::vector<V>{});
    dict.OnAfterDeserialize();
}

// Analytics parameters stored as texts.
class SerializableParams : public SerializableDictionary<std::string> {
public:
    // `parameters` maps names to any value Format can write (a missing optional or null pointer
    // gives the empty text).
    template <typename Map>
    static SerializableParams Create(const Map& parameters) {
        SerializableParams target;
        OverwriteFromDict(parameters, target);
        return target;
    }

    template <typename Map>
    static void OverwriteFromDict(const Map& parameters, SerializableParams& target) {
        target.Clear();
        for (const auto& [key, value] : parameters) target.Set(key, Quarvel::Core::Utils::ToText(value));
    }
};

inline void to_json(nlohmann::json& json, const SerializableParams& dict) {
    to_json(json, static_cast<const SerializableDictionary<std::string>&>(dict));
}
inline void from_json(const nlohmann::json& json, SerializableParams& dict) {
    from_json(json, static_cast<SerializableDictionary<std::string>&>(dict));
}

class SerializableParamsDictionary : public SerializableDictionary<SerializableParams> {};

inline void to_json(nlohmann::json& json, const SerializableParamsDictionary& dict) {
    to_json(json, static_cast<const SerializableDictionary<SerializableParams>&>(dict));
}
inline void from_json(const nlohmann::json& json, SerializableParamsDictionary& dict) {
    from_json(json, static_cast<SerializableDictionary<SerializableParams>&>(dict));
}

} // namespace Quarvel::Utils::Analytics

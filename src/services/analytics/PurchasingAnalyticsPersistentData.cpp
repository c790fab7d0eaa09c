/*
 * Turns the stored audit records into JSON and back. The outer dictionary maps an event name to a
 * record, and a record maps parameter names to text; both levels go through the same two helpers
 * and so share one layout.
 */
#include "services/analytics/PurchasingAnalyticsPersistentData.h"

namespace Quarvel::Purchasing::Analytics {

namespace {

using Json = nlohmann::ordered_json;

// A dictionary as the two parallel arrays "m_keys" and "m_values", in entry order.
template <typename Dictionary, typename WriteValue>
Json WritePairs(const Dictionary& dictionary, WriteValue writeValue) {
    // A record with a = "1" and b = "2" becomes m_keys ["a", "b"] and m_values ["1", "2"]. Only
    // the index ties a key to its value, so both arrays grow in the same pass.
    Json keys = Json::array();
    Json values = Json::array();
    for (const auto& [key, value] : dictionary) {
        keys.push_back(key);
        values.push_back(writeValue(value));
    }
    return Json{{"m_keys", std::move(keys)}, {"m_values", std::move(values)}};
}

// Pairs beyond the shorter array are dropped; a later duplicate key replaces the earlier one.
template <typename Dictionary, typename ReadValue>
void ReadPairs(const Json& json, Dictionary& dictionary, ReadValue readValue) {
    dictionary.Clear();
    const auto keys = json.find("m_keys");
    const auto values = json.find("m_values");
    if (keys == json.end() || values == json.end()) return;
    const std::size_t count = std::min(keys->size(), values->size());
    for (std::size_t i = 0; i < count; ++i) dictionary.Set(keys->at(i).get<std::string>(), readValue(values->at(i)));
}

} // namespace

void PurchasingAnalyticsPersistentData::WriteFields(Json& json) const {
    json["techEventSerializableParamsDict"] = WritePairs(techEventSerializableParamsDict, [](const Utils::Analytics::SerializableParams& params) {
        return WritePairs(params, [](const std::string& text) { return Json(text); });
    });
}

void PurchasingAnalyticsPersistentData::ReadFields(const Json& json) {
    const auto found = json.find("techEventSerializableParamsDict");
    // A missing field is no error and leaves the member as it was.
    if (found == json.end()) return;
    if (!found->is_object()) throw std::invalid_argument("PurchasingAnalyticsPersistentData: 'techEventSerializableParamsDict' is no object");
    // Filled apart from the member: a key or text that is no JSON string makes get throw, and the
    // member then keeps its former contents.
    Utils::Analytics::SerializableParamsDictionary read;
    ReadPairs(*found, read, [](const Json& value) {
        Utils::Analytics::SerializableParams params;
        // A value that is no object still gives an entry, with an empty record.
        if (value.is_object()) ReadPairs(value, params, [](const Json& text) { return text.get<std::string>(); });
        return params;
    });
    techEventSerializableParamsDict = std::move(read);
}

} // namespace Quarvel::Purchasing::Analytics

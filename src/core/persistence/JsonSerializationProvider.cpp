/*
 * Converts records to JSON text and back through their own WriteJson and ReadJson.
 */
#include "core/persistence/JsonSerializationProvider.h"
#include "engine/text/JsonText.h"

#include <stdexcept>

namespace Quarvel::Core {

std::string JsonSerializationProvider::Serialize(const PersistentDataBase& data) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    data.WriteJson(json);
    return Engine::JsonText(json);
}

void JsonSerializationProvider::DeserializeToObject(std::string_view bytes, PersistentDataBase& data) {
    const auto json = nlohmann::ordered_json::parse(bytes);
    if (!json.is_object()) throw std::runtime_error("JsonSerializationProvider.DeserializeToObject() the JSON text is not an object");
    // The snapshot is taken after the parse and the object check, which throw before the record is
    // touched, and before ReadJson can change it.
    nlohmann::ordered_json previous = nlohmann::ordered_json::object();
    data.WriteJson(previous);
    try {
        data.ReadJson(json);
    } catch (...) {
        // A member of the wrong type may have come after others were applied: undo them.
        data.ReadJson(previous);
        throw;
    }
}

// Looks at the first byte without parsing: "{x" gives true, while empty input or a space before
// the brace gives false.
bool JsonSerializationProvider::CheckFormat(std::string_view bytes) { return !bytes.empty() && bytes.front() == '{'; }

} // namespace Quarvel::Core

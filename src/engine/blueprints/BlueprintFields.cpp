/*
 * Turns a comma-separated text into floats and throws unless every part is a number and the count
 * matches.
 */
#include "engine/blueprints/BlueprintFields.h"

namespace Engine::BlueprintFields {

std::vector<float> ParseFloats(const std::string& text, std::size_t count) {
    std::vector<float> values;
    std::size_t start = 0;
    // The <= keeps the empty part after a final comma, so "1,2," throws on its third part instead
    // of passing as two numbers.
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        const auto part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const auto value = FieldText::ParseFloat(FieldText::Trim(part));
        if (!value) throw std::runtime_error("cannot read '" + text + "'");
        values.push_back(*value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (values.size() != count) throw std::runtime_error("expected " + std::to_string(count) + " numbers in '" + text + "'");
    return values;
}

} // namespace Engine::BlueprintFields

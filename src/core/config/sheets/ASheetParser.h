#pragma once

#include "core/config/ConfigJson.h"
#include "core/config/sheets/GoogleSheetData.h"
#include "core/utils/Exceptions.h"

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quarvel::Configs::GoogleSheets {

// The type name a conversion failure quotes; specialised per row record.
template <typename T>
struct SheetTypeName;

// A row that could not be turned into its record; the cause is nested (std::rethrow_if_nested).
class SheetConversionException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename T>
class ASheetParser {
public:
    virtual ~ASheetParser() = default;
    virtual T Parse(const std::vector<GoogleSheetTabData>& tabs) = 0;

    // The rows of the first tab with exactly this name.
    template <typename TItem>
    static std::vector<TItem> ParseTab(const std::vector<GoogleSheetTabData>& tabs, const std::string& name) {
        for (const auto& tab : tabs)
            if (tab.sheetName == name) return ParseTab<TItem>(tab);
        throw Core::Utils::ArgumentException("Tab with name=`" + name + "` not found!");
    }

    template <typename TItem>
    static std::vector<TItem> ParseTab(const GoogleSheetTabData& tab) {
        nlohmann::json items;
        try {
            items = nlohmann::json::parse(tab.items);
        } catch (const nlohmann::json::exception& e) { // also a number too large to read
            throw Core::Utils::ArgumentException("Tab `" + tab.sheetName + "`: items are not JSON: " + e.what());
        }
        std::vector<TItem> rows;
        const Json::FieldReader reader(items, tab.sheetName);
        if (!items.is_object()) Json::Fail(tab.sheetName, "expected an object {\"list\": [...]}", items);
        reader.Required("list", rows);
        return rows;
    }

    template <typename TIn, typename TOut, typename Convert>
    static std::vector<TOut> ConvertTabItems(const std::vector<TIn>& items, Convert convert) {
        std::vector<TOut> result;
        result.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            try {
                result.push_back(convert(items[i]));
            } catch (const std::exception&) {
                std::throw_with_nested(SheetConversionException("Failed to convert " + std::string(SheetTypeName<TIn>::Value) + "[" +
                                                                std::to_string(i) + "] `" + Json::Write(items[i]).dump() + "` to " +
                                                                std::string(SheetTypeName<TOut>::Value)));
            }
        }
        return result;
    }
};

// The message of an exception followed by those of its nested causes.
std::string DescribeWithCauses(const std::exception& error);

} // namespace Quarvel::Configs::GoogleSheets

#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quarvel::Configs::GoogleSheets {

// One tab of an exported spreadsheet; `items` is itself a JSON document {"list": [rows...]}
// whose row objects are keyed by field name.
struct GoogleSheetTabData {
    std::string sheetName;
    std::string items;
};

// A whole exported spreadsheet.
struct GoogleSheetData {
    std::string name;
    std::string version;
    std::string script_version;
    std::vector<GoogleSheetTabData> sheets;

    // The export document {"name", "version", "script_version", "sheets": [{"sheetName", "items"}]};
    // `items` may also be given as the object itself.
    static std::shared_ptr<GoogleSheetData> FromJsonText(std::string_view text);
    // A local export: every *.csv file of the folder is one tab named after the file; its first
    // line names the fields, every further non-blank line is one row.
    static std::shared_ptr<GoogleSheetData> FromCsvFolder(const std::filesystem::path& folder);
};

// Lines of RFC 4180 CSV: fields separated by commas, quoted with double quotes ("" inside).
std::vector<std::vector<std::string>> ParseCsv(std::string_view text);

// The rows of a CSV text as a tab's items document.
std::string CsvToTabItems(std::string_view csv, std::string_view tabName);

} // namespace Quarvel::Configs::GoogleSheets

/*
 * Brings a spreadsheet into one shape in memory, a list of tabs whose rows are held as JSON text,
 * from either a JSON export or a folder of CSV files. On the CSV path each file is split into
 * cells by ParseCsv, and CsvToTabItems keys the cells of a row by the header line. Cells from CSV
 * stay strings, while a JSON tab keeps the value types it came with. The rows of a JSON tab are
 * not checked here; that is left to the code that reads them.
 */
#include "core/config/sheets/GoogleSheetData.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Quarvel::Configs::GoogleSheets {

namespace {

// A missing field and a null one both read as empty text; a value of another type is an error and
// not converted.
std::string TextField(const nlohmann::json& object, const char* name, const std::string& where) {
    auto found = object.find(name);
    if (found == object.end() || found->is_null()) return {};
    if (!found->is_string()) throw std::invalid_argument(where + ": field `" + name + "` is not a text");
    return found->get<std::string>();
}

// The tab becomes JSON text, which holds only UTF-8: a cell in another encoding (a spreadsheet
// saved as Latin-1) is named here rather than failing later without a place.
void RequireUtf8(const std::string& cell, std::string_view tabName, std::size_t line, const std::string& field) {
    // Plain ASCII is always valid UTF-8, so most cells skip the costlier check below.
    if (std::all_of(cell.begin(), cell.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return;
    // By default dump() throws a type_error on a string that is not UTF-8; it is called for that
    // check alone and its result is dropped.
    try {
        (void)nlohmann::json(cell).dump();
    } catch (const nlohmann::json::type_error&) {
        throw std::invalid_argument("CSV tab `" + std::string(tabName) + "` line " + std::to_string(line) + ": field `" + field +
                                    "` is not UTF-8 text");
    }
}

// An empty line parses as one empty cell and a spare row as ",,"; both count as blank.
bool IsBlankRow(const std::vector<std::string>& row) {
    return std::all_of(row.begin(), row.end(), [](const std::string& cell) { return cell.find_first_not_of(" \t\r\n") == std::string::npos; });
}

} // namespace

std::shared_ptr<GoogleSheetData> GoogleSheetData::FromJsonText(std::string_view text) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) { // also a number too large to read
        throw std::invalid_argument(std::string("Spreadsheet export is not JSON: ") + e.what());
    }
    if (!document.is_object()) throw std::invalid_argument("Spreadsheet export: expected an object");
    auto sheet = std::make_shared<GoogleSheetData>();
    sheet->name = TextField(document, "name", "Spreadsheet export");
    sheet->version = TextField(document, "version", "Spreadsheet export");
    sheet->script_version = TextField(document, "script_version", "Spreadsheet export");
    auto tabs = document.find("sheets");
    if (tabs == document.end() || !tabs->is_array()) throw std::invalid_argument("Spreadsheet export: field `sheets` is not a list");
    for (std::size_t i = 0; i < tabs->size(); ++i) {
        const auto& tab = (*tabs)[i];
        const std::string where = "Spreadsheet export: sheets[" + std::to_string(i) + "]";
        if (!tab.is_object()) throw std::invalid_argument(where + " is not an object");
        GoogleSheetTabData data;
        data.sheetName = TextField(tab, "sheetName", where);
        auto items = tab.find("items");
        // An object is turned back into text, so that items is text for both spellings. A missing
        // field leaves it empty, and a bare list is refused by TextField.
        if (items != tab.end() && items->is_object()) {
            data.items = items->dump();
        } else {
            data.items = TextField(tab, "items", where);
        }
        sheet->sheets.push_back(std::move(data));
    }
    return sheet;
}

// Walks the text once; line breaks and commas inside quotes belong to the cell. Rows may differ in
// length, as the header is compared only in CsvToTabItems.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    // True when something was read since the last line end. "a,b" and "a,b\n" both give one row;
    // without the flag the second would gain an extra row with an empty cell.
    bool any = false;
    // Left in place, the mark would become part of the first field name.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3); // a spreadsheet's byte-order mark
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        any = true;
        if (quoted) {
            if (c == '"') {
                // A doubled quote is one quote character and its second half is skipped: "a ""b"""
                // reads as a "b".
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
        } else if (c == '"') {
            // A quote opens quoting anywhere in a cell: ab"c,d"e is the single cell abc,de.
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            // A moved-from string has an unspecified value, so it is cleared before the next cell.
            cell.clear();
        } else if (c == '\n' || c == '\r') {
            // "\r\n" counts as one line end; a lone "\r" or "\n" ends a row as well.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
            any = false;
        } else {
            cell += c;
        }
    }
    if (quoted) throw std::invalid_argument("CSV: a quoted field is not closed");
    if (any) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

// A text that is empty or holds just a header gives an empty list.
std::string CsvToTabItems(std::string_view csv, std::string_view tabName) {
    const auto rows = ParseCsv(csv);
    nlohmann::json list = nlohmann::json::array();
    if (!rows.empty()) {
        const auto& header = rows.front();
        for (std::size_t r = 1; r < rows.size(); ++r) {
            if (IsBlankRow(rows[r])) continue;
            // This check also keeps header[c] in range below. A shorter row is accepted and its
            // missing fields are left out of the item, not set to empty text. The line number
            // counts parsed rows, with the header as 1.
            if (rows[r].size() > header.size()) {
                throw std::invalid_argument("CSV tab `" + std::string(tabName) + "` line " + std::to_string(r + 1) + ": " +
                                            std::to_string(rows[r].size()) + " fields, the header has " + std::to_string(header.size()));
            }
            nlohmann::json item = nlohmann::json::object();
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                // A column without a name is dropped. If a name occurs twice, the later column
                // overwrites the earlier.
                if (header[c].empty()) continue;
                RequireUtf8(header[c], tabName, 1, header[c]);
                RequireUtf8(rows[r][c], tabName, r + 1, header[c]);
                item[header[c]] = rows[r][c];
            }
            list.push_back(std::move(item));
        }
    }
    // The inner pair starts with a string, which makes the library build an object instead of an
    // array.
    return nlohmann::json{{"list", std::move(list)}}.dump();
}

std::shared_ptr<GoogleSheetData> GoogleSheetData::FromCsvFolder(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) {
        throw std::invalid_argument("CSV export folder `" + folder.string() + "` not found");
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".csv") files.push_back(entry.path());
    // Directory order is unspecified; sorting gives the same tab order on each run. Names compare
    // as text, so 10.csv comes before 2.csv.
    std::sort(files.begin(), files.end());
    auto sheet = std::make_shared<GoogleSheetData>();
    sheet->name = folder.filename().string();
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error("Cannot read `" + file.string() + "`");
        std::ostringstream text;
        text << in.rdbuf();
        const std::string tabName = file.stem().string();
        // The stem is the tab name the parsers look up: 1.csv becomes tab "1", the orders of level
        // 1.
        sheet->sheets.push_back({tabName, CsvToTabItems(text.str(), tabName)});
    }
    return sheet;
}

} // namespace Quarvel::Configs::GoogleSheets

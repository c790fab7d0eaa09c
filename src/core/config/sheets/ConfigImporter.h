#pragma once

#include "core/config/sheets/GoogleSheetData.h"
#include "core/config/sheets/SheetsDownload.h"

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace Quarvel::Configs::GoogleSheets {

// Where one spreadsheet's tabs come from.
struct SheetInput {
    enum class Kind { None, CsvFolder, JsonFile, Download };
    Kind Source = Kind::None;
    std::filesystem::path Path; // the CSV folder or the JSON export file
    std::string SheetUrl;       // the spreadsheet to download (a secret: its key)
};

struct ImportOptions {
    std::filesystem::path AssetsDir = "assets";
    SheetInput Levels;
    SheetInput Notifications;
    SheetsEndpoint Endpoint;
};

struct ImportReport {
    std::vector<std::filesystem::path> Written;
    std::size_t LevelsCount = 0;
    std::size_t NotificationsCount = 0;
};

// The authoring-time import: the level list and the push table from spreadsheet exports into
// "Configs/LevelsListAsset" and "Configs/NotificationsListAsset" of an assets folder. Deck
// references the sheets do not give are kept from the asset being replaced.
class ConfigImporter {
public:
    static ImportReport Run(const ImportOptions& options);
    static std::shared_ptr<GoogleSheetData> LoadSheet(const SheetInput& input, const SheetsEndpoint& endpoint);

    // Command line: unknown or missing arguments throw std::invalid_argument with the usage.
    static ImportOptions ParseArguments(const std::vector<std::string>& args);
    static int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static const char* Usage();
};

} // namespace Quarvel::Configs::GoogleSheets

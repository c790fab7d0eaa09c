/*
 * Turns command-line arguments into a run that reads up to two spreadsheets, parses them into list
 * assets and writes those as JSON into an assets folder. Main parses the arguments and hands them
 * to Run, which loads the sheets, builds and checks the assets in memory and only then writes.
 * While it builds and writes, Run points the application-wide assets path and the resource cache
 * at the target folder, so two runs must not overlap in one process. Failures travel as exceptions
 * up to Main, which prints them and returns 1.
 */
#include "core/config/sheets/ConfigImporter.h"

#include "core/config/LevelValuesCheck.h"
#include "core/config/LevelsListAsset.h"
#include "core/config/NotificationsListAsset.h"
#include "core/config/sheets/SheetParsers.h"
#include "engine/Application.h"
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace Quarvel::Configs::GoogleSheets {

namespace {

// Deck references resolve against the folder being written; the previous folder comes back after.
class AssetsFolderScope {
public:
    // The old path is copied in the initializer list, before the body overwrites it.
    explicit AssetsFolderScope(const std::filesystem::path& folder) : _previous(Engine::Application::Instance().AssetsPath) {
        Engine::Application::Instance().AssetsPath = folder;
        // Clearing after the switch keeps an asset cached from the previous folder from answering
        // a load meant for this one.
        Engine::Resources::ClearCache();
    }
    // Runs on every way out of Run, exceptions included, so a failed import also gives the old
    // path back.
    ~AssetsFolderScope() {
        Engine::Application::Instance().AssetsPath = _previous;
        Engine::Resources::ClearCache();
    }
    // A copy would restore the path a second time, perhaps in the middle of another scope.
    AssetsFolderScope(const AssetsFolderScope&) = delete;
    AssetsFolderScope& operator=(const AssetsFolderScope&) = delete;

private:
    std::filesystem::path _previous;
};

// Binary mode passes the bytes on unchanged. An empty file gives an empty string here and is
// rejected later, when FromJsonText finds no JSON in it.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot read `" + file.string() + "`");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Written beside the target and moved over it, so a failed write leaves the old asset whole.
std::filesystem::path WriteAsset(const std::filesystem::path& assetsDir, const std::string& resourcePath, const nlohmann::json& content) {
    // With the folder "assets", the resource path "Configs/LevelsListAsset" gives
    // "assets/Configs/LevelsListAsset.json"; the temporary file adds ".tmp" to that whole name and
    // so sits in the same directory.
    const auto file = assetsDir / (resourcePath + ".json");
    std::filesystem::create_directories(file.parent_path());
    auto temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << content.dump(2) << '\n';
        // Closing flushes the buffer, so a full disk may show only now; the stream state has to be
        // tested after this call, not before.
        out.close();
        if (!out) throw std::runtime_error("Cannot write `" + temporary.string() + "`");
    }
    // Reached only when the write succeeded. Both names share a directory, so this is a rename and
    // not a copy across file systems.
    std::filesystem::rename(temporary, file);
    return file;
}

// Matches old and new levels by Id, not by position, so reordered rows keep their decks. If the
// old list has a deck for level 3 and the new row 3 has none, the old one is taken over; a new
// level 4 without an old counterpart stays without a deck. On a first import there is no previous
// list and nothing changes.
void KeepDecks(LevelsListAsset& target, const LevelsListConfigData& data, const std::shared_ptr<LevelsListAsset>& previous) {
    if (!previous) return;
    target.ClientsDeck = previous->ClientsDeck;
    target.PlacementDeck = previous->PlacementDeck;
    std::map<std::int32_t, std::shared_ptr<OrderDeckAsset>> decks;
    // emplace keeps the first entry, so if an Id occurs twice in the old list, its first deck
    // counts.
    for (const auto& level : previous->levels)
        if (level->OrdersDeck) decks.emplace(level->Id, level->OrdersDeck);
    // The data is const, but its levels are held by shared pointer, so the decks set here are seen
    // by the caller. A deck that the sheet supplied is left alone.
    for (const auto& level : data.Levels) {
        if (level->OrdersDeck) continue;
        if (auto found = decks.find(level->Id); found != decks.end()) level->OrdersDeck = found->second;
    }
}

// An unset variable reads as an empty string, because building a std::string from a null pointer
// is undefined.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The file (or the tab of a download) that holds the bad value.
std::string Where(const SheetInput& input, const LevelValueError& error) {
    // LevelsListParser reads the orders of a level from the tab named after its Id. An error for
    // level 7 with order row 2 therefore points to tab "7", or to 7.csv in a folder; with no order
    // row it points to the level list tab.
    const std::string tab = error.OrderRow() > 0 ? std::to_string(error.LevelId()) : std::string(LevelsListParser::LEVELS_TAB);
    switch (input.Source) {
    case SheetInput::Kind::CsvFolder:
        return "`" + (input.Path / (tab + ".csv")).string() + "`";
    case SheetInput::Kind::JsonFile:
        return "`" + input.Path.string() + "`, tab " + tab;
    default:
        return "the downloaded tab " + tab;
    }
}

} // namespace

// Returns null for Kind::None, which Run takes as "leave this asset as it is". Every other kind
// gives a sheet or throws.
std::shared_ptr<GoogleSheetData> ConfigImporter::LoadSheet(const SheetInput& input, const SheetsEndpoint& endpoint) {
    switch (input.Source) {
    case SheetInput::Kind::CsvFolder:
        return GoogleSheetData::FromCsvFolder(input.Path);
    case SheetInput::Kind::JsonFile:
        return GoogleSheetData::FromJsonText(ReadFile(input.Path));
    case SheetInput::Kind::Download:
        if (input.SheetUrl.empty()) throw std::invalid_argument("No spreadsheet URL is set for the download");
        // The loader is a temporary and GetJson lends a reference into it; the text lives until
        // the end of this full expression, by which time FromJsonText has copied what it keeps.
        return GoogleSheetData::FromJsonText(JsonSheetSyncLoader(input.SheetUrl, endpoint).GetJson());
    case SheetInput::Kind::None:
        break;
    }
    return nullptr;
}

ImportReport ConfigImporter::Run(const ImportOptions& options) {
    if (options.Levels.Source == SheetInput::Kind::None && options.Notifications.Source == SheetInput::Kind::None) {
        throw std::invalid_argument("Nothing to import: give the level list, the push table or both");
    }
    // Everything is read and checked before anything is written.
    std::shared_ptr<GoogleSheetData> levelsSheet = LoadSheet(options.Levels, options.Endpoint);
    std::shared_ptr<GoogleSheetData> notificationsSheet = LoadSheet(options.Notifications, options.Endpoint);

    ImportReport report;
    // Has to stand before the parsing and the Load below, so that the previous list and its decks
    // come from the folder being written. It is declared before the assets and so outlives them,
    // covering ToJson as well.
    const AssetsFolderScope scope(options.AssetsDir);
    std::shared_ptr<LevelsListAsset> levels;
    std::shared_ptr<NotificationsListAsset> notifications;
    if (levelsSheet) {
        LevelsListConfigData data = LevelsListParser().Parse(levelsSheet->sheets);
        levels = std::make_shared<LevelsListAsset>();
        // The decks go into the data before SetConfigData receives it.
        KeepDecks(*levels, data, Engine::Resources::Load<LevelsListAsset>(LevelsListAsset::DefaultResourcePath));
        try {
            levels->SetConfigData(data);
        } catch (const LevelValueError& e) {
            // The parser's error knows only the level and the row; the file or tab is added here,
            // where the input is known. Other exceptions pass through unchanged.
            throw std::invalid_argument(Where(options.Levels, e) + ": " + e.what());
        }
        report.LevelsCount = levels->levels.size();
    }
    if (notificationsSheet) {
        notifications = std::make_shared<NotificationsListAsset>();
        notifications->SetConfigData(NotificationsListParser().Parse(notificationsSheet->sheets));
        // The table must build: a row without an id fails here, not in the game.
        notifications->config->NotificationsDictionary();
        report.NotificationsCount = notifications->config->NotificationsList.size();
    }
    // Written lists only the assets that had a source, the level list first.
    if (levels) report.Written.push_back(WriteAsset(options.AssetsDir, LevelsListAsset::DefaultResourcePath, levels->ToJson()));
    if (notifications) {
        report.Written.push_back(WriteAsset(options.AssetsDir, NotificationsListAsset::DefaultResourcePath, notifications->ToJson()));
    }
    return report;
}

// Also ends each argument error, so an option added to ParseArguments should be described here
// too.
const char* ConfigImporter::Usage() {
    return "usage: quarvel_import [--assets DIR] [LEVELS] [NOTIFICATIONS] [ENDPOINT]\n"
           "  --assets DIR                 assets folder to write Configs/ into (default: assets)\n"
           "  --levels-csv DIR             level list from CSV exports: LevelsList.csv, GoalsList.csv, 1.csv, 2.csv ...\n"
           "  --levels-json FILE           level list from a JSON export of the whole spreadsheet\n"
           "  --levels-download            level list downloaded (spreadsheet URL from QUARVEL_LEVELS_SHEET_URL)\n"
           "  --notifications-csv DIR      push table from PushNotifications.csv and PushNotificationsTimeSlots.csv\n"
           "  --notifications-json FILE    push table from a JSON export\n"
           "  --notifications-download     push table downloaded (URL from QUARVEL_NOTIFICATIONS_SHEET_URL)\n"
           "  --timeout SECONDS            download time-out (default 60)\n"
           "Downloads need QUARVEL_SHEETS_SCRIPT_HOST and QUARVEL_SHEETS_SCRIPT_ID in the environment;\n"
           "--levels-sheet-url, --notifications-sheet-url, --script-host and --script-id override them\n"
           "(the environment keeps the keys out of the process list).\n";
}

// The environment is read first and the arguments are applied over it, so an option wins over its
// variable.
ImportOptions ConfigImporter::ParseArguments(const std::vector<std::string>& args) {
    ImportOptions options;
    options.Endpoint = SheetsEndpoint::FromEnvironment();
    options.Levels.SheetUrl = Environment("QUARVEL_LEVELS_SHEET_URL");
    options.Notifications.SheetUrl = Environment("QUARVEL_NOTIFICATIONS_SHEET_URL");
    // Always throws, so the code after a call to it runs only when the check passed.
    const auto fail = [](const std::string& problem) { throw std::invalid_argument(problem + "\n" + Usage()); };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument and moves the loop index past it: for "--assets out" at index 0,
        // i becomes 1 and the loop goes on at 2. The next argument is taken as it stands, even if
        // it begins with dashes.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) fail("missing value after " + arg);
            return args[++i];
        };
        // Each spreadsheet accepts one source: --levels-csv followed by --levels-json fails, while
        // a level source and a notification source may be combined. A download takes no value
        // here, as its URL is set separately.
        const auto source = [&](SheetInput& input, SheetInput::Kind kind) {
            if (input.Source != SheetInput::Kind::None) fail("two sources for one spreadsheet at " + arg);
            input.Source = kind;
            if (kind != SheetInput::Kind::Download) input.Path = value();
        };
        if (arg == "--assets") options.AssetsDir = value();
        else if (arg == "--levels-csv") source(options.Levels, SheetInput::Kind::CsvFolder);
        else if (arg == "--levels-json") source(options.Levels, SheetInput::Kind::JsonFile);
        else if (arg == "--levels-download") source(options.Levels, SheetInput::Kind::Download);
        else if (arg == "--notifications-csv") source(options.Notifications, SheetInput::Kind::CsvFolder);
        else if (arg == "--notifications-json") source(options.Notifications, SheetInput::Kind::JsonFile);
        else if (arg == "--notifications-download") source(options.Notifications, SheetInput::Kind::Download);
        else if (arg == "--levels-sheet-url") options.Levels.SheetUrl = value();
        else if (arg == "--notifications-sheet-url") options.Notifications.SheetUrl = value();
        else if (arg == "--script-host") options.Endpoint.ScriptHost = value();
        else if (arg == "--script-id") options.Endpoint.DeploymentId = value();
        else if (arg == "--timeout") {
            const std::string& text = value();
            char* end = nullptr;
            const long seconds = std::strtol(text.c_str(), &end, 10);
            // The whole text must be a number from 1 to 3600. "60s" stops at the "s", an empty
            // text leaves end at the start, and an overflowing number becomes the largest or
            // smallest long and falls outside the range.
            if (end == text.c_str() || *end != '\0' || seconds <= 0 || seconds > 3600) fail("bad time-out " + text);
            options.Endpoint.TimeoutSeconds = seconds;
        } else fail("unknown argument " + RedactSecrets(arg));
    }
    return options;
}

// Help is looked for in all arguments before any parsing, so it is printed even beside an argument
// that would fail.
int ConfigImporter::Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    for (const auto& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << Usage();
            return 0;
        }
    }
    try {
        // The "wrote" lines appear only after Run has returned, so a failed run prints none of
        // them.
        const ImportReport report = Run(ParseArguments(args));
        for (const auto& file : report.Written) out << "wrote " << file.string() << '\n';
        out << report.LevelsCount << " levels, " << report.NotificationsCount << " notification rows\n";
        return 0;
    } catch (const std::exception& e) {
        err << "quarvel_import: " << DescribeWithCauses(e) << '\n';
        return 1;
    }
}

} // namespace Quarvel::Configs::GoogleSheets

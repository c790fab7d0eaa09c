#pragma once

#include <string>
#include <string_view>

namespace Quarvel::Configs::GoogleSheets {

// Where the export script lives. Host and deployment id are settings of the project (the id
// is a secret): they come from the command line or the environment, never from the source.
struct SheetsEndpoint {
    std::string ScriptHost;   // scheme and host, "https://script.example.com"
    std::string DeploymentId; // URL-safe Base64
    long TimeoutSeconds = 60;

    // QUARVEL_SHEETS_SCRIPT_HOST and QUARVEL_SHEETS_SCRIPT_ID.
    static SheetsEndpoint FromEnvironment();
};

// Masks what looks like a document key or deployment id (a run of 20 or more URL-safe Base64
// characters), for log lines and error messages.
std::string RedactSecrets(std::string_view text);

// Percent-encoding of a query value (unreserved characters kept).
std::string UrlEncode(std::string_view text);

class GoogleSpreadsheetKeyParser {
public:
    static constexpr const char* SpreadsheetUrlPrefix = "https://docs.google.com/spreadsheets/d/";
    // The document key of a spreadsheet URL; a text without the prefix is logged and still used.
    static std::string ParseKeyFromUrl(const std::string& spreadsheetUrl);
};

class ScriptUrlCreator {
public:
    static constexpr const char* ScriptQueryTemplate = "?key={0}&action=GetLanguageJson&version=0";

    explicit ScriptUrlCreator(SheetsEndpoint endpoint);
    // The endpoint's "/macros/s/<id>/exec" and the query with {0} still open.
    std::string ScriptLinkTemplate() const;
    // The export URL of a spreadsheet, its key URL-encoded.
    std::string CreateScriptUrl(const std::string& spreadsheetUrl) const;

private:
    SheetsEndpoint _endpoint;
};

// Downloads the export of a spreadsheet, blocking the calling thread (an authoring tool's, never
// the game's). The certificate is verified, plain http is allowed only to a loopback address,
// and the request gives up after the endpoint's time-out.
class JsonSheetSyncLoader {
public:
    JsonSheetSyncLoader(const std::string& sheetUrl, const SheetsEndpoint& endpoint);
    const std::string& GetJson() const { return loadedJson; }

private:
    std::string loadedJson;
};

} // namespace Quarvel::Configs::GoogleSheets

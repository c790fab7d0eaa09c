/*
 * Builds the export script's URL for a spreadsheet and fetches the answer as text. The constructor
 * of JsonSheetSyncLoader does the whole job: ScriptUrlCreator checks the endpoint, the document
 * key is cut from the sheet URL and put into the query, and a blocking request fills loadedJson or
 * throws. The URL carries both the key and the deployment id, so URLs and network errors pass
 * through RedactSecrets before they reach a log or an exception.
 */
#include "core/config/sheets/SheetsDownload.h"

#include "engine/Log.h"
#include "engine/net/BlockingGet.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace Quarvel::Configs::GoogleSheets {

namespace {

bool IsUrlSafeBase64(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'; }

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text cannot loop forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

} // namespace

SheetsEndpoint SheetsEndpoint::FromEnvironment() {
    SheetsEndpoint endpoint;
    endpoint.ScriptHost = Environment("QUARVEL_SHEETS_SCRIPT_HOST");
    endpoint.DeploymentId = Environment("QUARVEL_SHEETS_SCRIPT_ID");
    return endpoint;
}

std::string RedactSecrets(std::string_view text) {
    // A run of 19 characters is kept and one of 20 becomes "***". Dots and slashes end a run, so a
    // host such as docs.google.com stays readable.
    constexpr std::size_t secretLength = 20;
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t run = i;
        while (run < text.size() && IsUrlSafeBase64(text[run])) ++run;
        if (run - i >= secretLength) {
            out += "***";
        } else {
            out.append(text.substr(i, run - i));
        }
        if (run < text.size()) out += text[run];
        // Steps over the separator copied just above; at the end of the text it moves past the
        // size and ends the loop.
        i = run + 1;
    }
    return out;
}

std::string UrlEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // char may be signed, and a negative value would give a negative index into hex. A slash,
        // 0x2F, becomes "%2F".
        const auto byte = static_cast<unsigned char>(c);
        if (IsUrlSafeBase64(c) || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        }
    }
    return out;
}

std::string GoogleSpreadsheetKeyParser::ParseKeyFromUrl(const std::string& spreadsheetUrl) {
    std::string key = spreadsheetUrl;
    const std::size_t before = key.size();
    ReplaceAll(key, SpreadsheetUrlPrefix, "");
    // An unchanged length means that the prefix was not found.
    if (key.size() == before) Engine::Log::Error("Invalid spreadsheet url: " + RedactSecrets(spreadsheetUrl) + "!");
    const std::size_t slash = key.find('/');
    // Cuts what follows the key: "abc/edit" becomes "abc". A text that starts with a slash is left
    // whole, as cutting there would leave nothing.
    if (slash != std::string::npos && slash > 0) key.resize(slash);
    return key;
}

ScriptUrlCreator::ScriptUrlCreator(SheetsEndpoint endpoint) : _endpoint(std::move(endpoint)) {
    if (_endpoint.ScriptHost.empty()) throw std::invalid_argument("ScriptUrlCreator: no script host is set (QUARVEL_SHEETS_SCRIPT_HOST)");
    if (_endpoint.DeploymentId.empty()) throw std::invalid_argument("ScriptUrlCreator: no deployment id is set (QUARVEL_SHEETS_SCRIPT_ID)");
    // The id goes into the URL path without encoding, so other characters are refused here.
    for (const char c : _endpoint.DeploymentId) {
        if (!IsUrlSafeBase64(c)) throw std::invalid_argument("ScriptUrlCreator: the deployment id holds characters outside URL-safe Base64");
    }
    while (!_endpoint.ScriptHost.empty() && _endpoint.ScriptHost.back() == '/') _endpoint.ScriptHost.pop_back();
}

std::string ScriptUrlCreator::ScriptLinkTemplate() const {
    return _endpoint.ScriptHost + "/macros/s/" + _endpoint.DeploymentId + "/exec" + ScriptQueryTemplate;
}

std::string ScriptUrlCreator::CreateScriptUrl(const std::string& spreadsheetUrl) const {
    std::string url = ScriptLinkTemplate();
    // Encoding keeps a character such as "&" in the key from starting another query parameter.
    ReplaceAll(url, "{0}", UrlEncode(GoogleSpreadsheetKeyParser::ParseKeyFromUrl(spreadsheetUrl)));
    return url;
}

JsonSheetSyncLoader::JsonSheetSyncLoader(const std::string& sheetUrl, const SheetsEndpoint& endpoint) {
    const std::string url = ScriptUrlCreator(endpoint).CreateScriptUrl(sheetUrl);
    Engine::Net::BlockingGetOptions options;
    options.Timeout = std::chrono::seconds(endpoint.TimeoutSeconds);
    auto answer = Engine::Net::BlockingGet(url, options);
    if (!answer) {
        throw std::runtime_error("Failed to execute " + RedactSecrets(url) + " cause of " + RedactSecrets(answer.Error));
    }
    loadedJson = std::move(answer.Body);
}

} // namespace Quarvel::Configs::GoogleSheets

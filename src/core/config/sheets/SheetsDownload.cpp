#include "core/config/sheets/SheetsDownload.h"

#include "engine/Log.h"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace Quarvel::Configs::GoogleSheets {

namespace {

bool IsUrlSafeBase64(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

struct CurlUrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct CurlTextDeleter {
    void operator()(char* text) const { curl_free(text); }
};

std::string UrlPart(CURLU* url, CURLUPart part) {
    char* raw = nullptr;
    if (curl_url_get(url, part, &raw, 0) != CURLUE_OK) return {};
    std::unique_ptr<char, CurlTextDeleter> owned(raw);
    return owned ? std::string(owned.get()) : std::string();
}

// https anywhere; plain http only to this machine.
std::string CheckedScheme(const std::string& address) {
    std::unique_ptr<CURLU, CurlUrlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return "not a URL";
    const std::string scheme = UrlPart(url.get(), CURLUPART_SCHEME);
    const std::string host = UrlPart(url.get(), CURLUPART_HOST);
    if (scheme == "https") return {};
    if (scheme == "http" && (host == "127.0.0.1" || host == "localhost" || host == "[::1]")) return {};
    return "the scheme " + scheme + " is not allowed for " + host + " (https is required)";
}

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto* body = static_cast<std::string*>(target);
    constexpr std::size_t limit = 64U * 1024U * 1024U;
    if (body->size() + size * count > limit) return 0; // refuses absurd documents
    body->append(data, size * count);
    return size * count;
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The error text of a failed GET, empty on success.
std::string Get(const std::string& address, long timeoutSeconds, std::string& body) {
    if (auto refused = CheckedScheme(address); !refused.empty()) return refused;
    InitCurlOnce();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) return "cannot start a request";
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, timeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    const CURLcode result = curl_easy_perform(handle);
    if (result != CURLE_OK) return errorBuffer[0] != '\0' ? std::string(errorBuffer) : std::string(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400) return "HTTP status " + std::to_string(status);
    return {};
}

} // namespace

SheetsEndpoint SheetsEndpoint::FromEnvironment() {
    SheetsEndpoint endpoint;
    endpoint.ScriptHost = Environment("QUARVEL_SHEETS_SCRIPT_HOST");
    endpoint.DeploymentId = Environment("QUARVEL_SHEETS_SCRIPT_ID");
    return endpoint;
}

std::string RedactSecrets(std::string_view text) {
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
        i = run + 1;
    }
    return out;
}

std::string UrlEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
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
    if (key.size() == before) Engine::Log::Error("Invalid spreadsheet url: " + RedactSecrets(spreadsheetUrl) + "!");
    const std::size_t slash = key.find('/');
    if (slash != std::string::npos && slash > 0) key.resize(slash);
    return key;
}

ScriptUrlCreator::ScriptUrlCreator(SheetsEndpoint endpoint) : _endpoint(std::move(endpoint)) {
    if (_endpoint.ScriptHost.empty()) throw std::invalid_argument("ScriptUrlCreator: no script host is set (QUARVEL_SHEETS_SCRIPT_HOST)");
    if (_endpoint.DeploymentId.empty()) throw std::invalid_argument("ScriptUrlCreator: no deployment id is set (QUARVEL_SHEETS_SCRIPT_ID)");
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
    ReplaceAll(url, "{0}", UrlEncode(GoogleSpreadsheetKeyParser::ParseKeyFromUrl(spreadsheetUrl)));
    return url;
}

JsonSheetSyncLoader::JsonSheetSyncLoader(const std::string& sheetUrl, const SheetsEndpoint& endpoint) {
    const std::string url = ScriptUrlCreator(endpoint).CreateScriptUrl(sheetUrl);
    std::string body;
    const std::string error = Get(url, endpoint.TimeoutSeconds, body);
    if (!error.empty()) {
        throw std::runtime_error("Failed to execute " + RedactSecrets(url) + " cause of " + RedactSecrets(error));
    }
    loadedJson = std::move(body);
}

} // namespace Quarvel::Configs::GoogleSheets

/*
 * Fetches one document with libcurl and holds the calling thread until it succeeds or fails. The
 * address passes Http's check first; then a fresh handle is set up, run once, and its outcome
 * sorted into the result. Failures come back as text in Error, with the body emptied.
 */
#include "engine/net/BlockingGet.h"

#include "engine/net/Http.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace Engine::Net {

namespace {

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct CurlListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Curl hands over the body in pieces and takes a return value other than the piece's size as an
// order to abort. The limit is 67,108,864 bytes: a body of exactly that size is kept, one byte
// more ends the transfer.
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

} // namespace

BlockingGetResult BlockingGet(const std::string& address, const BlockingGetOptions& options) {
    BlockingGetResult result;
    if (auto refused = Http::CheckAddress(address, SchemePolicy::HttpsOnly); !refused.empty()) {
        result.Error = std::move(refused);
        return result;
    }
    InitCurlOnce();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        result.Error = "cannot start a request";
        return result;
    }
    std::unique_ptr<curl_slist, CurlListDeleter> headers;
    for (const auto& [name, value] : options.Headers) {
        const std::string line = name + ": " + value;
        // The append returns the list's head, which after the first header is the pointer already
        // owned. Ownership is therefore released before the reset, which would otherwise free the
        // list it is to keep. A failed append leaves the old list with its owner.
        curl_slist* appended = curl_slist_append(headers.get(), line.c_str());
        if (!appended) {
            result.Error = "cannot add a request header";
            return result;
        }
        (void)headers.release();
        headers.reset(appended);
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    const long timeout = static_cast<long>(options.Timeout.count());
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    // Plain http gets this far only for a loopback host, since CheckAddress has refused the rest.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &result.Body);
    if (headers) curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    const CURLcode code = curl_easy_perform(handle);
    // Read before the code is judged, so a transfer cut off midway still reports the status it
    // received.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.Status);
    if (code != CURLE_OK) {
        // The buffer starts zeroed, so an empty one means curl gave no detail and the general text
        // is used.
        result.Error = errorBuffer[0] != '\0' ? std::string(errorBuffer) : std::string(curl_easy_strerror(code));
    } else if (result.Status >= 400) {
        result.Error = "HTTP status " + std::to_string(result.Status);
    } else {
        result.Ok = true;
    }
    if (!result.Ok) result.Body.clear();
    return result;
}

} // namespace Engine::Net

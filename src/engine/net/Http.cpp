/*
 * Runs HTTP requests on one curl multi handle that is created on first use and polled from the
 * frame's input phase. Send checks the address, sets up a Transfer and returns its id; Poll drives
 * the sockets, collects what has ended and calls the callbacks. A request refused up front waits
 * in its own list, so it too answers from Poll. The state goes away at an application reset, and
 * transfers still open then end without a callback.
 */
#include "engine/net/Http.h"

#include "engine/Application.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <mutex>

namespace Engine::Net {

namespace {

struct CurlUrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlTextDeleter {
    void operator()(char* text) const { curl_free(text); }
};

// Curl allocates the text, so it is owned here and copied out. A part the address lacks gives an
// empty string.
std::string UrlPart(CURLU* url, CURLUPart part) {
    char* raw = nullptr;
    if (curl_url_get(url, part, &raw, 0) != CURLUE_OK || raw == nullptr) return {};
    std::unique_ptr<char, CurlTextDeleter> owned(raw);
    return std::string(owned.get());
}

bool IsLoopback(const std::string& host) { return host == "127.0.0.1" || host == "localhost" || host == "[::1]" || host == "::1"; }

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Curl keeps raw pointers to the transfer, its Body and its ErrorBuffer, so a Transfer lives
// behind a unique_ptr and must not move or die before Release. One refused up front has a null
// Handle.
struct Transfer {
    Http::RequestId Id = 0;
    CURL* Handle = nullptr;
    curl_slist* Headers = nullptr;
    std::string Body;   // the request body, kept alive for the transfer
    HttpResponse Reply; // filled as it arrives
    // Set by AppendReply, since curl itself reports only a failed write.
    bool Overflow = false;
    char ErrorBuffer[CURL_ERROR_SIZE] = {};
    Http::Callback Done;
};

// Returning 0 for a piece that holds data makes curl abort the transfer. With 1,048,000 bytes
// stored, a piece of 576 reaches the cap of 1,048,576 and is kept, while one of 577 is refused.
std::size_t AppendReply(char* data, std::size_t size, std::size_t count, void* target) {
    auto* transfer = static_cast<Transfer*>(target);
    const std::size_t bytes = size * count;
    if (transfer->Reply.Body.size() + bytes > Http::MaxReplyBytes) {
        transfer->Overflow = true;
        return 0;
    }
    transfer->Reply.Body.append(data, bytes);
    return bytes;
}

// The transfers of the running application; gone with it.
class HttpState {
public:
    HttpState() {
        InitCurlOnce();
        _multi = curl_multi_init();
        _system = Application::Instance().AddSystem(FramePhase::Input, [this] { Poll(); });
    }
    ~HttpState() {
        for (auto& [id, transfer] : _transfers) Release(*transfer);
        curl_multi_cleanup(_multi);
    }
    HttpState(const HttpState&) = delete;
    HttpState& operator=(const HttpState&) = delete;

    Http::RequestId Send(HttpRequest request, Http::Callback callback) {
        const Http::RequestId id = _next++;
        auto transfer = std::make_unique<Transfer>();
        transfer->Id = id;
        transfer->Done = std::move(callback);
        // The refusal is queued rather than reported here, so the caller holds the id before its
        // callback runs.
        if (auto refused = Http::CheckAddress(request.Url, request.Schemes); !refused.empty()) {
            transfer->Reply.Error = refused;
            _refused.push_back(std::move(transfer));
            return id;
        }
        CURL* handle = curl_easy_init();
        if (handle == nullptr) {
            transfer->Reply.Error = "cannot start a request";
            _refused.push_back(std::move(transfer));
            return id;
        }
        transfer->Handle = handle;
        transfer->Body = std::move(request.Body);
        curl_easy_setopt(handle, CURLOPT_URL, request.Url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!_authorities.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, _authorities.c_str());
        // Curl reads 0 as no limit at all, so zero and negative time-outs become 1 ms.
        const long timeout = static_cast<long>(request.Timeout.count() > 0 ? request.Timeout.count() : 1);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeout);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeout);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, transfer->ErrorBuffer);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &AppendReply);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, transfer.get());
        // Lets Poll get from curl's easy handle back to this transfer.
        curl_easy_setopt(handle, CURLOPT_PRIVATE, transfer.get());
        if (request.Verb == HttpRequest::Method::Post) {
            curl_easy_setopt(handle, CURLOPT_POST, 1L);
            // Curl does not copy these bytes, hence the body was moved into the transfer first.
            // The explicit size lets it contain zero bytes.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, transfer->Body.data());
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->Body.size()));
        } else {
            curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
        }
        // Without this header curl labels a POST as application/x-www-form-urlencoded.
        if (!request.ContentType.empty()) request.Headers.emplace_back("Content-Type", request.ContentType);
        for (const auto& [name, value] : request.Headers) {
            const std::string line = name + ": " + value;
            transfer->Headers = curl_slist_append(transfer->Headers, line.c_str());
        }
        if (transfer->Headers != nullptr) curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer->Headers);
        curl_multi_add_handle(_multi, handle);
        _transfers.emplace(id, std::move(transfer));
        return id;
    }

    void Cancel(Http::RequestId id) {
        std::erase_if(_refused, [id](const auto& transfer) { return transfer->Id == id; });
        auto found = _transfers.find(id);
        if (found == _transfers.end()) return;
        Release(*found->second);
        _transfers.erase(found);
    }

    std::size_t Pending() const { return _transfers.size() + _refused.size(); }

    void SetAuthorities(std::filesystem::path file) { _authorities = file.string(); }

private:
    // Order matters: the handle leaves the multi handle before its cleanup, and the header list is
    // freed after the handle that points to it. The cleared pointers make a second call do
    // nothing.
    void Release(Transfer& transfer) {
        if (transfer.Handle != nullptr) {
            curl_multi_remove_handle(_multi, transfer.Handle);
            curl_easy_cleanup(transfer.Handle);
            transfer.Handle = nullptr;
        }
        if (transfer.Headers != nullptr) curl_slist_free_all(transfer.Headers);
        transfer.Headers = nullptr;
    }

    // Gathers the refused and the ended transfers in a local list, then calls back once curl's
    // message queue is drained.
    void Poll() {
        std::vector<std::unique_ptr<Transfer>> finished;
        for (auto& refused : _refused) finished.push_back(std::move(refused));
        _refused.clear();
        if (!_transfers.empty()) {
            int running = 0;
            curl_multi_perform(_multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                Transfer* raw = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
                if (raw == nullptr) continue;
                // Copied now because the message is no longer valid once Release has removed the
                // handle.
                const CURLcode result = message->data.result;
                if (result == CURLE_OK) {
                    // A 404 or 500 also ends with CURLE_OK: it arrives as a status, with Error
                    // left empty.
                    curl_easy_getinfo(raw->Handle, CURLINFO_RESPONSE_CODE, &raw->Reply.Status);
                } else {
                    raw->Reply.Status = 0;
                    raw->Reply.Body.clear();
                    // The size cap is tested first, as curl would describe it merely as a write
                    // error.
                    raw->Reply.Error = raw->Overflow                 ? "the reply is larger than " + std::to_string(Http::MaxReplyBytes) + " bytes"
                                       : raw->ErrorBuffer[0] != '\0' ? std::string(raw->ErrorBuffer)
                                                                     : std::string(curl_easy_strerror(result));
                }
                auto found = _transfers.find(raw->Id);
                if (found == _transfers.end()) continue;
                Release(*found->second);
                finished.push_back(std::move(found->second));
                _transfers.erase(found);
            }
        }
        // Callbacks may send new requests; they join the next poll.
        for (auto& transfer : finished) {
            // By now the transfer has left the map and the refused list, so a callback may Send or
            // Cancel without disturbing this loop.
            if (transfer->Done) transfer->Done(transfer->Reply);
        }
    }

    CURLM* _multi = nullptr;
    Application::SystemId _system = 0;
    std::map<Http::RequestId, std::unique_ptr<Transfer>> _transfers;
    std::vector<std::unique_ptr<Transfer>> _refused;
    // Starts at 1 because SendAndWait takes 0 as no request.
    Http::RequestId _next = 1;
    std::string _authorities;
};

// Held apart from HttpState so that a file set before the first request is kept until State
// creates one.
std::filesystem::path& Authorities() {
    static std::filesystem::path file;
    return file;
}

// Hands out the slot without filling it, so Cancel and Pending do not create the state just to
// find it empty.
std::unique_ptr<HttpState>& StateSlot() {
    static std::unique_ptr<HttpState> state;
    static const bool hooked = [] {
        Application::AddResetHook([] {
            state.reset();
            Authorities().clear();
        });
        return true;
    }();
    (void)hooked;
    return state;
}

HttpState& State() {
    auto& slot = StateSlot();
    if (!slot) {
        slot = std::make_unique<HttpState>();
        slot->SetAuthorities(Authorities());
    }
    return *slot;
}

bool IsUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
}

} // namespace

Http::RequestId Http::Send(HttpRequest request, Callback callback) { return State().Send(std::move(request), std::move(callback)); }

void Http::Cancel(RequestId id) {
    if (auto& slot = StateSlot()) slot->Cancel(id);
}

std::size_t Http::Pending() {
    const auto& slot = StateSlot();
    return slot ? slot->Pending() : 0;
}

// Applies to requests sent from now on; those under way keep the setting they started with.
void Http::SetCertificateAuthorities(std::filesystem::path pemFile) {
    Authorities() = std::move(pemFile);
    if (auto& slot = StateSlot()) slot->SetAuthorities(Authorities());
}

// Curl's own parser splits the address, and one without a scheme is not a URL to it. Under
// HttpsOnly, http to localhost passes, while http to a host that is not loopback returns the
// refusal text.
std::string Http::CheckAddress(std::string_view url, SchemePolicy policy) {
    InitCurlOnce();
    const std::string text(url);
    std::unique_ptr<CURLU, CurlUrlDeleter> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return "not a URL";
    const std::string scheme = UrlPart(parsed.get(), CURLUPART_SCHEME);
    const std::string host = UrlPart(parsed.get(), CURLUPART_HOST);
    if (scheme == "https") return {};
    if (scheme == "http" && (policy == SchemePolicy::PlainHttpAllowed || IsLoopback(host))) return {};
    return "the scheme '" + scheme + "' is not allowed here (https is required)";
}

Routine SendAndWait(HttpRequest request, std::shared_ptr<std::optional<HttpResponse>> reply) {
    struct Scope {
        Http::RequestId Id = 0;
        // Runs when the routine's frame is destroyed, so stopping it mid-wait cancels the request.
        ~Scope() {
            if (Id != 0) Http::Cancel(Id);
        }
    } scope;
    // An answer left from an earlier use would end the wait at once.
    reply->reset();
    scope.Id = Http::Send(std::move(request), [reply](const HttpResponse& response) { *reply = response; });
    // Named: g++ 12 destroys a temporary holding a std::function twice inside co_await.
    WaitUntil answered{[reply] { return reply->has_value(); }};
    co_await answered;
    scope.Id = 0;
}

std::string UrlEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (IsUnreserved(c)) {
            out += c;
            continue;
        }
        // A plain char may be negative, which would index outside hex. A space, 0x20, becomes %20;
        // the UTF-8 bytes C3 A9 become %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        out += '%';
        out += hex[byte >> 4];
        out += hex[byte & 0x0F];
    }
    return out;
}

} // namespace Engine::Net

#pragma once

#include "engine/Routine.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Net {

// Which addresses a request may go to.
enum class SchemePolicy {
    // https with a verified certificate; plain http only to this machine (loopback test servers).
    HttpsOnly,
    // http or https anywhere (a request whose answer carries nothing but its status).
    PlainHttpAllowed,
};

struct HttpRequest {
    enum class Method { Get, Post };

    Method Verb = Method::Get;
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    std::string ContentType;
    std::chrono::milliseconds Timeout{30000};
    SchemePolicy Schemes = SchemePolicy::HttpsOnly;
};

struct HttpResponse {
    // The reply's status; 0 when no reply arrived.
    long Status = 0;
    std::string Body;
    // Why no reply arrived (refused address, time-out, certificate, connection); empty otherwise.
    std::string Error;

    bool IsSuccessStatusCode() const { return Status >= 200 && Status < 300; }
};

// HTTP over libcurl. Requests run without blocking: transfers advance once per frame (the input
// step) and their callbacks run there, on the main thread, never inside Send. Certificates are
// verified, redirects are not followed, replies are capped in size, and every request has a
// time-out.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using RequestId = std::uint64_t;

    static constexpr std::size_t MaxReplyBytes = 1024 * 1024;

    static RequestId Send(HttpRequest request, Callback callback);
    // Drops the request; its callback is not called.
    static void Cancel(RequestId id);
    static std::size_t Pending();

    // Trusts only the authorities in this PEM file instead of the system's (tests with a
    // certificate made at test time); empty restores the system's.
    static void SetCertificateAuthorities(std::filesystem::path pemFile);

    // Why the address may not be used under the policy; empty when it may.
    static std::string CheckAddress(std::string_view url, SchemePolicy policy);
};

// A routine step that sends the request and ends once the reply is in `reply`; stopping the
// routine drops the request.
Routine SendAndWait(HttpRequest request, std::shared_ptr<std::optional<HttpResponse>> reply);

// Percent-encoding of a query value: everything but the unreserved characters of RFC 3986.
std::string UrlEncode(std::string_view text);

} // namespace Engine::Net

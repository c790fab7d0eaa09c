#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Http {

struct GetOptions {
    // The whole request, connection included, gives up after this long.
    std::chrono::milliseconds Timeout{std::chrono::seconds(60)};
    // Extra request headers, name and value.
    std::vector<std::pair<std::string, std::string>> Headers;
};

struct GetResult {
    bool Ok = false;
    long Status = 0;   // the HTTP status, 0 when no answer came
    std::string Body;  // the answer's body when Ok
    std::string Error; // why it failed, empty when Ok
    explicit operator bool() const { return Ok; }
};

// A blocking GET of a text document, for tools and for loading documents by address (never on
// the game's frame). Certificates and host names are verified; https is required, except for
// plain http to this machine (127.0.0.1, ::1, localhost); redirects are followed only to https,
// at most five; a status of 400 or above is a failure. Never throws.
GetResult BlockingGet(const std::string& url, const GetOptions& options = {});

// Whether the address may be asked at all: empty when it may, otherwise why not.
std::string RefusedAddress(const std::string& url);

} // namespace Engine::Http

#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Net {

struct BlockingGetOptions {
    // The whole request, connection included, gives up after this long.
    std::chrono::milliseconds Timeout{std::chrono::seconds(60)};
    // Extra request headers, name and value.
    std::vector<std::pair<std::string, std::string>> Headers;
};

struct BlockingGetResult {
    bool Ok = false;
    long Status = 0;   // the HTTP status, 0 when no answer came
    std::string Body;  // the answer's body when Ok
    std::string Error; // why it failed, empty when Ok
    explicit operator bool() const { return Ok; }
};

// A blocking GET of a text document, for tools and for loading documents by address, where the
// caller needs the answer before it goes on (never on the game's frame: the game uses Http).
// Certificates and host names are verified; addresses follow Http's https-only policy (plain
// http only to this machine); redirects are followed only to https, at most five; a status of 400
// or above is a failure. Never throws.
BlockingGetResult BlockingGet(const std::string& url, const BlockingGetOptions& options = {});

} // namespace Engine::Net

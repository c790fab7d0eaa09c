#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace com::brasmo::gdpr {

// Keeps the player's user id: read once per process from the file "user" of the data folder,
// else from the preference; written to both.
class UserIdProvider {
public:
    static constexpr const char* USER_ID_PREFS_KEY = "com.brasmo.gdpr.user";
    static constexpr const char* FileName = "user";

    static std::int64_t UserId();
    static void SetUserId(std::int64_t id);

    // Base64 of the id's 8 bytes, little-endian: twelve characters ending in '='.
    static std::string Encode(std::int64_t id);
    // The first 8 bytes of the Base64 text as a little-endian id; an error text otherwise.
    static std::optional<std::int64_t> Decode(std::string_view text, std::string& error);

    static std::filesystem::path FilePath();
};

} // namespace com::brasmo::gdpr

/*
 * Keeps the user id in memory, in a file and in the preferences. The first UserId call reads the
 * file and falls back to the preferences; later calls answer from memory. SetUserId updates memory
 * first and then both stores, where a failed write is logged and doesn't stop the other. Both
 * stores hold the same text, the id's eight bytes in Base64, made by Encode and read back by
 * Decode.
 */
#include "services/gdpr/UserIdProvider.h"

#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace com::brasmo::gdpr {

namespace {

// Encode makes 12 characters, so the limit leaves ample room for white space while longer content
// is refused before decoding.
constexpr std::size_t MaxStoredText = 1024;

// Read tells "not looked up yet" from "looked up, no id found", since Id is 0 in both cases.
struct Held {
    bool Read = false;
    std::int64_t Id = 0;
};

Held& State() {
    static Held held;
    static const bool hooked = [] {
        // Puts both fields back to their defaults, so the next UserId call reads the stores again.
        Engine::Application::AddResetHook([] { held = Held{}; });
        return true;
    }();
    (void)hooked;
    return held;
}

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The reverse of indexing Alphabet: 'b' gives 27, and Alphabet[27] is 'b'. A character outside the
// alphabet gives -1; '=' is dealt with by the caller before this is asked.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Standard Base64 with padding; white space is skipped.
std::optional<std::vector<unsigned char>> DecodeBase64(std::string_view text) {
    std::string compact;
    for (const char c : text) {
        if (!IsSpace(c)) compact += c;
    }
    // Empty text is refused too, so a successful result holds at least one byte.
    if (compact.empty() || compact.size() % 4 != 0) return std::nullopt;
    std::vector<unsigned char> out;
    for (std::size_t i = 0; i < compact.size(); i += 4) {
        const bool last = i + 4 == compact.size();
        std::array<int, 4> v{};
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = compact[i + static_cast<std::size_t>(k)];
            if (c == '=') {
                // Padding may stand only in the third or fourth place of the last group, because
                // the first two characters are needed for even one byte.
                if (!last || k < 2) return std::nullopt;
                ++padding;
                v[static_cast<std::size_t>(k)] = 0;
                continue;
            }
            if (padding > 0) return std::nullopt; // data after padding
            v[static_cast<std::size_t>(k)] = Sextet(c);
            if (v[static_cast<std::size_t>(k)] < 0) return std::nullopt;
        }
        // Four 6-bit values make 24 bits, or three bytes, less one for each '='. For "AQ==" the
        // values are 0, 16, 0, 0, the triple is 0x010000 and only its top byte, 1, is kept.
        const unsigned triple = (static_cast<unsigned>(v[0]) << 18) | (static_cast<unsigned>(v[1]) << 12) | (static_cast<unsigned>(v[2]) << 6) |
                                static_cast<unsigned>(v[3]);
        out.push_back(static_cast<unsigned char>(triple >> 16));
        if (padding < 2) out.push_back(static_cast<unsigned char>((triple >> 8) & 0xFF));
        if (padding < 1) out.push_back(static_cast<unsigned char>(triple & 0xFF));
    }
    return out;
}

// Writes the bytes into a file readable by its owner only.
class PrivateFileWriteSteps final : public Engine::DiskFileWriteSteps {
public:
    void Write(const std::filesystem::path& file, std::string_view bytes) override { WritePrivate(file, bytes, false); }
    void WriteSynced(const std::filesystem::path& file, std::string_view bytes) override { WritePrivate(file, bytes, true); }

private:
    static void WritePrivate(const std::filesystem::path& file, std::string_view bytes, bool sync) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) throw std::system_error(errno, std::generic_category(), "open " + file.string());
        // The mode given to open counts only when the file is created, so a file that already
        // existed would keep its wider rights without this call. It comes before the first write,
        // so no id bytes are written under the old mode.
        if (::fchmod(fd, 0600) != 0) {
            // Saved first because close may overwrite errno, and the exception should name the
            // original failure.
            const int error = errno;
            ::close(fd);
            throw std::system_error(error, std::generic_category(), "chmod " + file.string());
        }
        // write may take only part of the bytes, so the loop drops what was written and goes on
        // with the rest. An interrupted call (EINTR) is repeated.
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR) continue;
                const int error = errno;
                ::close(fd);
                throw std::system_error(error, std::generic_category(), "write " + file.string());
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        if (sync && ::fsync(fd) != 0) {
            const int error = errno;
            ::close(fd);
            throw std::system_error(error, std::generic_category(), "fsync " + file.string());
        }
        // A late write error may show up only at close, so it is reported like the others.
        if (::close(fd) != 0) throw std::system_error(errno, std::generic_category(), "close " + file.string());
    }
};

std::optional<std::int64_t> TryReadUserFromFile() {
    const auto file = UserIdProvider::FilePath();
    if (file.empty()) return std::nullopt;
    std::error_code exists;
    // The overload with an error code doesn't throw. A file that is absent, or whose state can't
    // be found out, gives nullopt without a log line, and UserId turns to the preferences.
    if (!std::filesystem::exists(file, exists)) return std::nullopt;
    std::string error;
    auto read = Engine::FileSystem::ReadAll(file);
    std::optional<std::int64_t> id;
    if (!read.Ok) {
        error = read.Error;
    } else if (read.Bytes.size() > MaxStoredText) {
        error = "the file is longer than " + std::to_string(MaxStoredText) + " bytes";
    } else {
        id = UserIdProvider::Decode(read.Bytes, error);
    }
    if (!id) Engine::Log::Error("GDPR.TryReadUserFromFile exception: {}", error);
    return id;
}

std::optional<std::int64_t> TryReadUserFromPrefs() {
    auto& preferences = Engine::Preferences::Instance();
    if (!preferences.HasKey(UserIdProvider::USER_ID_PREFS_KEY)) return std::nullopt;
    const std::string text = preferences.GetString(UserIdProvider::USER_ID_PREFS_KEY);
    std::string error;
    // Decode clears nothing in error and sets it on failure; the text that is too long skips
    // Decode and gets its own message on the next line.
    auto id = text.size() > MaxStoredText ? std::nullopt : UserIdProvider::Decode(text, error);
    if (text.size() > MaxStoredText) error = "the value is too long";
    if (!id) Engine::Log::Error("GDPR.TryReadUserFromPrefs exception: {}", error);
    return id;
}

} // namespace

std::filesystem::path UserIdProvider::FilePath() {
    const auto& folder = Engine::Application::Instance().DataPath;
    // With no data folder the path stays empty instead of becoming a bare file name in the working
    // directory; callers test for that.
    return folder.empty() ? std::filesystem::path() : folder / FileName;
}

std::string UserIdProvider::Encode(std::int64_t id) {
    // Taken as unsigned and split with the lowest byte first, whatever the machine's byte order.
    // Id 1 gives the bytes 1, 0, 0, 0, 0, 0, 0, 0 and the text "AQAAAAAAAAA=".
    const auto value = static_cast<std::uint64_t>(id);
    std::array<unsigned char, 8> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Eight bytes make groups of 3, 3 and 2, so in the last one left is 2 and a single '='
        // ends the text.
        const std::size_t left = bytes.size() - i;
        const unsigned triple = (static_cast<unsigned>(bytes[i]) << 16) | (left > 1 ? static_cast<unsigned>(bytes[i + 1]) << 8 : 0U) |
                                (left > 2 ? static_cast<unsigned>(bytes[i + 2]) : 0U);
        out += Alphabet[(triple >> 18) & 0x3F];
        out += Alphabet[(triple >> 12) & 0x3F];
        out += left > 1 ? Alphabet[(triple >> 6) & 0x3F] : '=';
        out += left > 2 ? Alphabet[triple & 0x3F] : '=';
    }
    return out;
}

std::optional<std::int64_t> UserIdProvider::Decode(std::string_view text, std::string& error) {
    const auto bytes = DecodeBase64(text);
    if (!bytes) {
        error = "The input is not a valid Base-64 string.";
        return std::nullopt;
    }
    // Bytes beyond the eighth are ignored, while fewer than eight are an error.
    if (bytes->size() < 8) {
        error = "the id needs 8 bytes, the text holds " + std::to_string(bytes->size());
        return std::nullopt;
    }
    std::uint64_t value = 0;
    // Puts the bytes back lowest first: 2, 1 and then zeros give 2 + 256 = 258. The sum is built
    // unsigned so that the top byte can be shifted into the sign bit; negative ids survive the
    // round trip.
    for (std::size_t i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>((*bytes)[i]) << (8 * i);
    return static_cast<std::int64_t>(value);
}

std::int64_t UserIdProvider::UserId() {
    auto& held = State();
    if (!held.Read) {
        // Set before the reads, so when both fail the id stays 0 and the stores are not read again
        // on each call.
        held.Read = true;
        if (auto id = TryReadUserFromFile()) {
            held.Id = *id;
        } else if (auto fromPrefs = TryReadUserFromPrefs()) {
            held.Id = *fromPrefs;
        }
    }
    return held.Id;
}

void UserIdProvider::SetUserId(std::int64_t id) {
    // Besides skipping needless writes, this call makes sure the stores have been read. Otherwise
    // a later first UserId call would replace the new id in memory with what it read.
    if (id == UserId()) return;
    auto& held = State();
    held.Id = id;
    const std::string text = Encode(id);
    auto& preferences = Engine::Preferences::Instance();
    preferences.SetString(USER_ID_PREFS_KEY, text);
    if (!preferences.Save()) Engine::Log::Error("GDPR.WriteUserToPrefs exception: the preference store could not be written");
    const auto file = FilePath();
    if (file.empty()) {
        Engine::Log::Error("GDPR.WriteUserToFile exception: there is no data folder");
        return;
    }
    // The options take a bare pointer to the steps; being static, the object outlives the call.
    static PrivateFileWriteSteps steps;
    Engine::ReplaceOptions options;
    options.Steps = &steps;
    if (auto written = Engine::FileSystem::ReplaceAtomically(file, text, options); !written) {
        Engine::Log::Error("GDPR.WriteUserToFile exception: {}", written.Error);
    }
}

} // namespace com::brasmo::gdpr

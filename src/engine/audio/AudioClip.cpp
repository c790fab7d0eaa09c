/*
 * Turns WAV files into clips that carry their raw bytes, format and length in seconds. Load looks
 * in a cache keyed by resource path, finds the file, and has FromWav walk its chunks; LoadAsync
 * runs the same Load from the main-thread queue and turns exceptions into the request's error
 * text. The cache lasts until the application resets.
 */
#include "engine/audio/AudioClip.h"

#include "engine/Application.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace Engine {

namespace {

// WAV numbers are little-endian: bytes 10 02 00 00 in hex give 0x0210, or 528. The caller must
// make sure that four bytes exist at the offset.
std::uint32_t ReadU32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 | static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t ReadU16(const std::vector<std::uint8_t>& b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); }

std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    // The hook is registered once, on first use; clearing the map releases only the cache's hold
    // on clips still in use elsewhere.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Application::AddResetHook([] { cache.clear(); });
    }
    return cache;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::vector<std::uint8_t> bytes, std::string name) {
    // The 12 bytes are the RIFF tag, a size that is not checked, and the WAVE tag.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        throw std::runtime_error("not a WAV file");
    }
    auto clip = std::make_shared<AudioClip>();
    clip->Name = std::move(name);
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    bool haveData = false;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Subtracting cannot wrap, because the loop condition keeps body within the file; adding
        // size to body instead could overflow where size_t is 32 bits.
        if (size > bytes.size() - body) throw std::runtime_error("WAV chunk runs past the end of the file");
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16) {
            clip->Channels = ReadU16(bytes, body + 2);
            clip->Frequency = static_cast<int>(ReadU32(bytes, body + 4));
            byteRate = ReadU32(bytes, body + 8);
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            // The length needs the byte rate, so the format chunk must come first; this also keeps
            // a rate of 0 out of the division.
            if (byteRate == 0) throw std::runtime_error("WAV data before its format");
            // 88200 data bytes at 176400 bytes per second give 0.5 s.
            clip->Length = static_cast<float>(size) / static_cast<float>(byteRate);
            haveData = true;
        }
        // Chunks are padded to an even size: a body of 5 bytes is followed by one pad byte, so the
        // next header starts 6 bytes after the body does. Unknown chunks are skipped the same way.
        at = body + size + (size & 1);
    }
    if (!haveData) throw std::runtime_error("WAV file without data");
    clip->Bytes = std::move(bytes);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    const std::string key(resourcePath);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const auto file = Resources::Find(key, {".wav"});
    // A missing file is not cached, so a later call looks for it again.
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::shared_ptr<AudioClip> clip;
    try {
        clip = FromWav(std::move(bytes), key);
    } catch (const std::exception& e) {
        // Rethrown with the resource path, which the parser's messages lack.
        throw ResourceError(key, e.what());
    }
    clip->File = *file;
    cache[key] = clip;
    return clip;
}

std::shared_ptr<ResourceRequest<AudioClip>> AudioClip::LoadAsync(std::string_view resourcePath) {
    auto request = std::make_shared<ResourceRequest<AudioClip>>();
    Application::Instance().MainThread().Post([request, key = std::string(resourcePath)] {
        try {
            request->Asset = Load(key);
            if (!request->Asset) request->Error = "Resource '" + key + "' not found";
        } catch (const std::exception& e) {
            request->Error = e.what();
        }
        // Reached on success, on a missing file and on a caught exception alike, so a waiter is
        // released in each case.
        request->Complete();
    });
    return request;
}

} // namespace Engine

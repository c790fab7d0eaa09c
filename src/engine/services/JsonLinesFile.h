#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <mutex>

namespace Engine {

// A record file of one JSON object per line, safe to append from any thread. When a line would
// make it larger than its bound, the file moves to its name + ".1" (replacing the older one) and
// a new one starts, so at most twice the bound stays on disk.
class JsonLinesFile {
public:
    static constexpr std::size_t DefaultMaxBytes = 1024 * 1024;

    explicit JsonLinesFile(std::filesystem::path file, std::size_t maxBytes = DefaultMaxBytes);

    // False when the line could not be written (no folder, a full disk).
    bool Append(const nlohmann::ordered_json& record);

    const std::filesystem::path& File() const { return _file; }
    static std::filesystem::path RotatedFile(const std::filesystem::path& file);

private:
    std::filesystem::path _file;
    std::size_t _maxBytes;
    std::mutex _mutex;
};

} // namespace Engine

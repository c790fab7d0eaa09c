/*
 * Appends JSON records to a file, one per line, and holds the mutex from the size check through
 * rotation, writing and closing, so lines from different threads do not mix.
 */
#include "engine/services/JsonLinesFile.h"

#include "engine/text/JsonText.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace Engine {

JsonLinesFile::JsonLinesFile(std::filesystem::path file, std::size_t maxBytes) : _file(std::move(file)), _maxBytes(maxBytes) {}

std::filesystem::path JsonLinesFile::RotatedFile(const std::filesystem::path& file) { return file.string() + ".1"; }

bool JsonLinesFile::Append(const nlohmann::ordered_json& record) {
    const std::string line = JsonText(record) + "\n";
    std::lock_guard lock(_mutex);
    if (_file.empty() || _file.parent_path().empty()) return false;
    std::error_code error;
    const auto size = std::filesystem::file_size(_file, error);
    // Rotation comes before the write: with a bound of 100, 90 bytes on disk and a line of 20, 110
    // is too much and the file is renamed. An empty file is not rotated, so a line longer than the
    // bound still gets written.
    if (!error && size + line.size() > _maxBytes && size > 0) std::filesystem::rename(_file, RotatedFile(_file), error);
    const int fd = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::string_view rest = line;
    bool ok = true;
    while (!rest.empty()) {
        // One write may take only part of the bytes, so the loop continues with the rest.
        const ssize_t written = ::write(fd, rest.data(), rest.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::close(fd) == 0 && ok;
}

} // namespace Engine

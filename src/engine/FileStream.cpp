/*
 * Edits a file as a string in memory and writes it back whole. Read, Write, SetPosition and
 * SetLength touch only that string and the position, and changes to the content set _dirty. Flush
 * replaces the file on disk when _dirty is set, and Close flushes before it marks the stream
 * closed. Operations on a closed stream throw, apart from Close itself.
 */
#include "engine/FileStream.h"

#include "engine/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace Engine {

namespace fs = std::filesystem;

// The descriptor only makes sure that the file exists and is closed at once. There is no O_TRUNC,
// so existing content survives. The given steps serve Flush, not this first read, and are not
// owned: they must outlive the stream.
std::shared_ptr<FileStream> FileStream::OpenOrCreate(const fs::path& path, IFileWriteSteps* steps) {
    // Creating the file when missing: an empty file means nothing is stored yet.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), fmt::format("open '{}'", path.string()));
    ::close(fd);
    FileReadResult read = FileSystem::ReadAll(path);
    if (!read) throw std::system_error(std::make_error_code(std::errc::io_error), read.Error);
    return std::shared_ptr<FileStream>(new FileStream(path, std::move(read.Bytes), steps));
}

FileStream::FileStream(fs::path path, std::string content, IFileWriteSteps* steps)
    : _path(std::move(path)), _content(std::move(content)), _steps(steps) {}

FileStream::~FileStream() {
    // An exception leaving a destructor would end the program, so a failed last commit is only
    // logged. Owners who need to know of it call Close themselves.
    try {
        Close();
    } catch (const std::exception& e) {
        Log::Error("FileStream.Close() Error: {}", e.what());
    }
}

void FileStream::ThrowIfClosed() const {
    if (!_open) throw std::system_error(std::make_error_code(std::errc::bad_file_descriptor), fmt::format("closed stream '{}'", _path.string()));
}

std::int64_t FileStream::Length() const {
    ThrowIfClosed();
    return static_cast<std::int64_t>(_content.size());
}

std::int64_t FileStream::Position() const {
    ThrowIfClosed();
    return static_cast<std::int64_t>(_position);
}

void FileStream::SetPosition(std::int64_t position) {
    ThrowIfClosed();
    if (position < 0) throw std::system_error(std::make_error_code(std::errc::invalid_argument), "negative stream position");
    // A position beyond the end is allowed: Read then returns 0 and Write fills the gap.
    _position = static_cast<std::size_t>(position);
}

void FileStream::SetLength(std::int64_t length) {
    ThrowIfClosed();
    if (length < 0) throw std::system_error(std::make_error_code(std::errc::invalid_argument), "negative stream length");
    if (static_cast<std::size_t>(length) == _content.size()) return;
    _content.resize(static_cast<std::size_t>(length));
    _dirty = true;
}

std::size_t FileStream::Read(char* buffer, std::size_t count) {
    ThrowIfClosed();
    if (_position >= _content.size()) return 0;
    const std::size_t n = std::min(count, _content.size() - _position);
    std::memcpy(buffer, _content.data() + _position, n);
    _position += n;
    return n;
}

void FileStream::Write(std::string_view bytes) {
    ThrowIfClosed();
    if (bytes.empty()) return;
    // With 3 bytes of content and the position at 5, writing 2 bytes grows the content to 7, and
    // bytes 3 and 4 become zero.
    if (_content.size() < _position + bytes.size()) _content.resize(_position + bytes.size());
    std::memcpy(_content.data() + _position, bytes.data(), bytes.size());
    _position += bytes.size();
    _dirty = true;
}

void FileStream::Flush() {
    ThrowIfClosed();
    if (!_dirty) return;
    const FileResult result = FileSystem::ReplaceAtomically(_path, _content, ReplaceOptions{.BackupSuffix = {}, .Steps = _steps});
    if (!result) throw std::system_error(std::make_error_code(std::errc::io_error), result.Error);
    // Reached only after a successful commit, so a failed one is tried again by the next Flush.
    _dirty = false;
}

void FileStream::Close() {
    if (!_open) return;
    // Flush needs the stream open and may throw, so a guard marks it closed on either way out.
    struct CloseAtEnd {
        bool& Open;
        ~CloseAtEnd() { Open = false; }
    } closeAtEnd{_open};
    Flush();
}

} // namespace Engine

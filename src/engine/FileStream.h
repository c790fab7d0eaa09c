#pragma once

#include "engine/FileSystem.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// A file kept open by its owner between operations: opened (or created empty) once, its
// content is held in memory; reads, writes, seeks and length changes work on that content, and
// Flush commits it with FileSystem::ReplaceAtomically, so the file on disk always holds a whole
// committed content, never a half-written one. One user at a time (not thread-safe).
// Failures throw std::system_error; a failed flush keeps the changes for a later one.
class FileStream {
public:
    // Opens the file, creating it empty when it is missing. The folder must exist.
    static std::shared_ptr<FileStream> OpenOrCreate(const std::filesystem::path& path, IFileWriteSteps* steps = nullptr);

    ~FileStream();
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    bool IsOpen() const { return _open; }

    std::int64_t Length() const;
    std::int64_t Position() const;
    void SetPosition(std::int64_t position);
    // Cuts the content, or extends it with zero bytes; the position stays where it is.
    void SetLength(std::int64_t length);
    // Reads up to count bytes from the position on; returns how many were read.
    std::size_t Read(char* buffer, std::size_t count);
    // Writes at the position (extending the content as needed) and moves the position on.
    void Write(std::string_view bytes);
    // Commits the content to the file when it changed since the last commit.
    void Flush();
    // Commits what is pending, then closes; the stream is closed even when the commit fails
    // (the error is thrown). Closing a closed stream does nothing.
    void Close();

private:
    FileStream(std::filesystem::path path, std::string content, IFileWriteSteps* steps);
    void ThrowIfClosed() const;

    std::filesystem::path _path;
    std::string _content;
    std::size_t _position = 0;
    bool _dirty = false;
    bool _open = true;
    IFileWriteSteps* _steps;
};

} // namespace Engine

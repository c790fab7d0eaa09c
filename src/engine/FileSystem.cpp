/*
 * Reads, replaces and sets aside whole files so that a reader of the target name finds complete
 * content. The disk work sits in DiskFileWriteSteps, whose methods throw. FileSystem puts those
 * steps in order and turns their exceptions into result values. Replacing depends on the order:
 * sync the temporary file, link the backup, rename over the target, then sync the folder.
 * CopyAside builds on ReadAll and WriteNewFile, and WriteNewFile on ReplaceAtomically.
 */
#include "engine/FileSystem.h"

#include <fmt/format.h>

#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Reads errno, so it must be called straight after the failed system call, before anything else
// can change it.
[[noreturn]] void ThrowErrno(std::string_view what, const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), fmt::format("{} '{}'", what, path.string()));
}

// Closes the descriptor when the scope ends on an error path.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags, std::string_view what) : _path(path) {
        _fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
        if (_fd < 0) ThrowErrno(what, path);
    }
    // Ignores a close error, since an exception may already be under way. Success paths call
    // Close, which reports it.
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _fd; }
    void Close() {
        // The member is cleared first, so the destructor does not close the same number again when
        // this throws; by then it could belong to another file.
        const int fd = std::exchange(_fd, -1);
        if (::close(fd) != 0) ThrowErrno("close", _path);
    }

private:
    fs::path _path;
    int _fd = -1;
};

void SyncDescriptor(const Descriptor& fd, const fs::path& path) {
    if (::fsync(fd.Get()) != 0) ThrowErrno("fsync", path);
}

void RemoveQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

} // namespace

std::string DiskFileWriteSteps::Read(const fs::path& file) {
    Descriptor fd(file, O_RDONLY, "open");
    std::string bytes;
    char buffer[16384];
    while (true) {
        const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count < 0) {
            // A signal interrupted the call before any data was read, so it is simply repeated.
            if (errno == EINTR) continue;
            ThrowErrno("read", file);
        }
        if (count == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    fd.Close();
    return bytes;
}

namespace {

// One write call may take only part of the data: if 6 of 10 bytes are written, the loop goes round
// again with the remaining 4.
void WriteAll(const Descriptor& fd, const fs::path& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd.Get(), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("write", file);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace

void DiskFileWriteSteps::Write(const fs::path& file, std::string_view bytes) {
    Descriptor fd(file, O_WRONLY | O_CREAT | O_TRUNC, "open");
    WriteAll(fd, file, bytes);
    fd.Close();
}

void DiskFileWriteSteps::WriteSynced(const fs::path& file, std::string_view bytes) {
    Descriptor fd(file, O_WRONLY | O_CREAT | O_TRUNC, "open");
    WriteAll(fd, file, bytes);
    // Must come before the close, while the descriptor is still valid.
    SyncDescriptor(fd, file);
    fd.Close();
}

void DiskFileWriteSteps::Sync(const fs::path& file) {
    Descriptor fd(file, O_RDONLY, "open");
    SyncDescriptor(fd, file);
    fd.Close();
}

void DiskFileWriteSteps::Link(const fs::path& from, const fs::path& to) {
    // Creating a hard link fails when the name is taken, so a leftover from an interrupted run has
    // to go first.
    RemoveQuietly(to);
    std::error_code linkError;
    fs::create_hard_link(from, to, linkError);
    if (!linkError) return;
    // Some file systems have no hard links: a synced copy keeps the same promise.
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    Sync(to);
}

void DiskFileWriteSteps::Rename(const fs::path& from, const fs::path& to) { fs::rename(from, to); }

void DiskFileWriteSteps::SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder but cannot be
    // opened as such.
    Descriptor fd(folder.empty() ? fs::path(".") : folder, O_RDONLY | O_DIRECTORY, "open folder");
    SyncDescriptor(fd, folder);
    fd.Close();
}

DiskFileWriteSteps& DiskFileWriteSteps::Default() {
    static DiskFileWriteSteps steps;
    return steps;
}

// The += operator appends to the name without a separator, so "a.dat" gives "a.dat.tmp". The file
// lies in the target's own folder and thus normally on the same file system, which a rename
// requires.
fs::path FileSystem::TemporaryPath(const fs::path& target) {
    fs::path temporary = target;
    temporary += ".tmp";
    return temporary;
}

FileResult FileSystem::ReplaceAtomically(const fs::path& target, std::string_view bytes, const ReplaceOptions& options) {
    IFileWriteSteps& steps = options.Steps ? *options.Steps : DiskFileWriteSteps::Default();
    const fs::path temporary = TemporaryPath(target);
    fs::path backupTemporary;
    FileResult result;
    try {
        // The content must reach the device before the rename. Otherwise a power cut could leave
        // the target's name on a file whose bytes were never stored.
        steps.WriteSynced(temporary, bytes);
        if (!options.BackupSuffix.empty() && fs::exists(target)) {
            fs::path backup = target;
            backup += options.BackupSuffix;
            // The backup is replaced in one step too, so an older backup is never lost half-way.
            backupTemporary = TemporaryPath(backup);
            // Linking leaves the target in place, so its name exists throughout. Moving it to the
            // backup name would leave a gap until the last rename.
            steps.Link(target, backupTemporary);
            steps.Rename(backupTemporary, backup);
            // The temporary name is gone after the rename, and an empty path tells the cleanup
            // below that nothing is left to remove.
            backupTemporary.clear();
        }
        steps.Rename(temporary, target);
        // Makes the rename itself durable. If this step fails, the result is a failure although
        // the target already holds the new bytes.
        steps.SyncFolder(target.parent_path());
        return result;
    } catch (const std::exception& e) {
        result.Ok = false;
        result.Error = e.what();
    } catch (...) {
        result.Ok = false;
        result.Error = "unknown error";
    }
    // After a failed folder sync the temporary no longer exists, and removing a missing file does
    // no harm.
    RemoveQuietly(temporary);
    if (!backupTemporary.empty()) RemoveQuietly(backupTemporary);
    return result;
}

FileResult FileSystem::WriteNewFile(const fs::path& target, std::string_view bytes, IFileWriteSteps* steps) {
    std::error_code error;
    // When the check itself fails, nobody knows whether the file exists, so the write is refused
    // as well.
    if (fs::exists(target, error) || error) {
        FileResult result;
        result.Ok = false;
        result.Error = error ? error.message() : fmt::format("'{}' exists already", target.string());
        return result;
    }
    ReplaceOptions options;
    options.Steps = steps;
    return ReplaceAtomically(target, bytes, options);
}

namespace {

// The first name of file + suffix, suffix + "-1", "-2" ... that nothing holds; empty when none.
fs::path FreeName(const fs::path& file, const std::string& suffix) {
    // For "a.dat" and the suffix ".old" the names tried are "a.dat.old", "a.dat.old-1" and so on
    // up to "a.dat.old-999".
    for (int attempt = 0; attempt < 1000; ++attempt) {
        fs::path aside = file;
        aside += attempt == 0 ? suffix : fmt::format("{}-{}", suffix, attempt);
        std::error_code error;
        // Looks at a link itself and not at its destination, so a dangling link also counts as a
        // taken name.
        if (!fs::exists(fs::symlink_status(aside, error))) return aside;
    }
    return {};
}

} // namespace

fs::path FileSystem::CopyAside(const fs::path& file, const std::string& suffix, std::string& error, IFileWriteSteps* steps) {
    const auto read = ReadAll(file, steps);
    if (!read) {
        error = read.Error;
        return {};
    }
    // Never over an earlier copy.
    const fs::path aside = FreeName(file, suffix);
    if (aside.empty()) {
        error = "no free name for the copy";
        return {};
    }
    const auto written = WriteNewFile(aside, read.Bytes, steps);
    if (written) return aside;
    error = written.Error;
    return {};
}

fs::path FileSystem::MoveAside(const fs::path& file, const std::string& suffix, std::string& error) {
    const fs::path aside = FreeName(file, suffix);
    if (aside.empty()) {
        error = "no free name to move the file to";
        return {};
    }
    std::error_code renamed;
    // A plain rename: the content is not copied, and the folder is not synced afterwards.
    fs::rename(file, aside, renamed);
    if (!renamed) return aside;
    error = renamed.message();
    return {};
}

FileReadResult FileSystem::ReadAll(const fs::path& file, IFileWriteSteps* steps) {
    FileReadResult result;
    try {
        std::error_code error;
        if (!fs::exists(file, error)) {
            result.Ok = false;
            // Missing is set only when the check worked and found nothing. A failed check, such as
            // one for lack of permission, leaves it false, so callers can tell absent from
            // unreadable.
            result.Missing = !error;
            result.Error = error ? error.message() : fmt::format("no such file '{}'", file.string());
            return result;
        }
        result.Bytes = (steps ? *steps : DiskFileWriteSteps::Default()).Read(file);
    } catch (const std::exception& e) {
        result.Ok = false;
        result.Bytes.clear();
        result.Error = e.what();
    }
    return result;
}

} // namespace Engine

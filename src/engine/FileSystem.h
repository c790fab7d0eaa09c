#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// The disk steps that reading and replacing a file are made of. Each throws std::system_error
// (or std::filesystem::filesystem_error) when it fails; tests put a failing one in place.
class IFileWriteSteps {
public:
    virtual ~IFileWriteSteps() = default;
    // The whole content of an existing file.
    virtual std::string Read(const std::filesystem::path& file) = 0;
    // Creates or truncates the file and writes all the bytes into it.
    virtual void Write(const std::filesystem::path& file, std::string_view bytes) = 0;
    // Write, then forces the content to the storage device, on the one descriptor it opened.
    virtual void WriteSynced(const std::filesystem::path& file, std::string_view bytes) = 0;
    // Forces the file's content to the storage device.
    virtual void Sync(const std::filesystem::path& file) = 0;
    // Makes `to` name the same content as `from` (a hard link, or a synced copy where links fail).
    virtual void Link(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Renames `from` over `to` in one step.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Forces the folder's entries (the renames) to the storage device.
    virtual void SyncFolder(const std::filesystem::path& folder) = 0;
};

// The real steps, on the local file system.
class DiskFileWriteSteps : public IFileWriteSteps {
public:
    std::string Read(const std::filesystem::path& file) override;
    void Write(const std::filesystem::path& file, std::string_view bytes) override;
    void WriteSynced(const std::filesystem::path& file, std::string_view bytes) override;
    void Sync(const std::filesystem::path& file) override;
    void Link(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void SyncFolder(const std::filesystem::path& folder) override;

    static DiskFileWriteSteps& Default();
};

struct FileResult {
    bool Ok = true;
    std::string Error; // why it failed, empty on success
    explicit operator bool() const { return Ok; }
};

struct FileReadResult : FileResult {
    bool Missing = false; // the file does not exist (Ok is false then)
    std::string Bytes;
};

struct ReplaceOptions {
    // When not empty and the target exists, the previous content stays under target + suffix.
    std::string BackupSuffix;
    // The steps to use; the real ones when null.
    IFileWriteSteps* Steps = nullptr;
};

// File helpers for the data folder.
class FileSystem {
public:
    // Replaces the file's content so that, whatever step fails or is interrupted, the target
    // holds either its whole previous content or the whole new one: the bytes go to
    // target + ".tmp" and are synced (one open of it), the previous file is linked to the backup name when asked,
    // the temporary is renamed over the target and the folder is synced. The target's folder must
    // exist. Never throws; a failure leaves no temporary behind.
    static FileResult ReplaceAtomically(const std::filesystem::path& target, std::string_view bytes, const ReplaceOptions& options = {});

    // Writes a file that must not exist yet, as ReplaceAtomically does: a failure part-way
    // (a full disk) leaves no file under that name and no temporary. Never throws.
    static FileResult WriteNewFile(const std::filesystem::path& target, std::string_view bytes, IFileWriteSteps* steps = nullptr);

    // Keeps a copy of `file` beside it under the first free name of `file` + suffix, then
    // suffix + "-1", "-2" ...; the copy is written as WriteNewFile writes. The copy's path, or
    // empty with the reason in `error`. Never throws.
    static std::filesystem::path CopyAside(const std::filesystem::path& file, const std::string& suffix, std::string& error,
                                           IFileWriteSteps* steps = nullptr);

    // Renames `file` to the first free name of the same rule as CopyAside. The new path, or
    // empty with the reason in `error`. Never throws.
    static std::filesystem::path MoveAside(const std::filesystem::path& file, const std::string& suffix, std::string& error);

    // Reads the whole file. Never throws.
    static FileReadResult ReadAll(const std::filesystem::path& file, IFileWriteSteps* steps = nullptr);

    // The temporary file name ReplaceAtomically writes first.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& target);
};

} // namespace Engine

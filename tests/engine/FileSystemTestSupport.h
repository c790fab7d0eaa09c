#pragma once

#include "engine/FileSystem.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

namespace QuarvelTests {

// A folder of its own under the system's temporary folder, removed at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder() {
        static std::atomic<int> counter = 0;
        std::random_device seed;
        _path = std::filesystem::temp_directory_path() / ("quarvel-test-" + std::to_string(seed()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(_path);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// The real steps, one of which fails when asked; a failing write leaves half its bytes behind,
// as a write cut off by a crash would.
class FailingFileWriteSteps : public Engine::DiskFileWriteSteps {
public:
    enum class Step { None, Write, Sync, Link, RenameBackup, RenameTarget, SyncFolder };

    explicit FailingFileWriteSteps(Step failing = Step::None) : Failing(failing) {}

    Step Failing;

    void Write(const std::filesystem::path& file, std::string_view bytes) override {
        if (Failing == Step::Write) {
            DiskFileWriteSteps::Write(file, bytes.substr(0, bytes.size() / 2));
            Fail("write");
        }
        DiskFileWriteSteps::Write(file, bytes);
    }
    void Sync(const std::filesystem::path& file) override {
        if (Failing == Step::Sync) Fail("sync");
        DiskFileWriteSteps::Sync(file);
    }
    // A failing write leaves half the bytes; a failing sync comes after the whole write.
    void WriteSynced(const std::filesystem::path& file, std::string_view bytes) override {
        Write(file, bytes);
        Sync(file);
    }
    void Link(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (Failing == Step::Link) Fail("link");
        DiskFileWriteSteps::Link(from, to);
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        // The backup is renamed into place before the target.
        const bool toTarget = from.extension() == ".tmp" && from.stem().extension() != ".bak";
        if (Failing == (toTarget ? Step::RenameTarget : Step::RenameBackup)) Fail("rename");
        DiskFileWriteSteps::Rename(from, to);
    }
    void SyncFolder(const std::filesystem::path& folder) override {
        if (Failing == Step::SyncFolder) Fail("sync folder");
        DiskFileWriteSteps::SyncFolder(folder);
    }

private:
    [[noreturn]] static void Fail(const char* what) {
        throw std::system_error(std::make_error_code(std::errc::io_error), std::string("injected ") + what + " failure");
    }
};

} // namespace QuarvelTests

/*
 * Guards one named save document on its way to and from the data folder. Reading delegates to the
 * save-document functions, which call back here just before the backup would replace the save, so
 * that the broken save is copied aside first. A copy that cannot be made stores a block reason;
 * writes test it before they touch the disk, and it is not cleared again. Without a data folder,
 * reads and writes fail and deletion does nothing.
 */
#include "core/persistence/SaveFile.h"

#include "core/persistence/SaveDocuments.h"
#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <system_error>

namespace Quarvel::Core {

namespace fs = std::filesystem;
namespace X = Ostrel::Utils::XmlUtils;

namespace {

fs::path WithSuffix(fs::path path, const std::string& suffix) {
    path += suffix;
    return path;
}

// A file worth keeping: it exists and is not an empty file. A file whose size cannot be read
// counts, so that trying to copy it tells why.
bool HasContent(const fs::path& file) {
    // The error_code overloads report a failed query here instead of throwing out of the load
    // path.
    std::error_code error;
    const auto status = fs::status(file, error);
    if (!fs::exists(status)) return false;
    if (!fs::is_regular_file(status)) return false; // a folder or a device: nothing to copy
    const auto size = fs::file_size(file, error);
    return error || size > 0;
}

// Cut to whole seconds, since fmt would otherwise print fractional ones; digits and a dash suit a
// file name.
std::string Stamp() {
    const auto now = std::chrono::time_point_cast<std::chrono::seconds>(Engine::Application::Instance().Clock().UtcNow());
    return fmt::format("{:%Y%m%d-%H%M%S}", now);
}

} // namespace

SaveFile::SaveFile(std::string name) : _name(std::move(name)) {}

bool SaveFile::HasDataFolder() const { return !Engine::Application::Instance().DataPath.empty(); }

fs::path SaveFile::Path() const { return HasDataFolder() ? X::XmlDocumentPathFromName(_name) : fs::path{}; }

std::unique_ptr<pugi::xml_document> SaveFile::Read() {
    if (!HasDataFolder()) return nullptr;
    // When the callback returns false, the backup's document is still returned, but the save stays
    // untouched and writes are blocked.
    auto document = X::LoadXmlDocumentFromSave(_name, _steps, [this] { return KeepBeforeRestore(); });
    // A first run also gets here; Keep skips missing files, so nothing is copied and writes stay
    // allowed.
    if (!document) KeepUnusable("neither the save nor its backup could be read");
    return document;
}

bool SaveFile::Write(const pugi::xml_document& document) {
    if (!HasDataFolder()) {
        Engine::Log::Error("SaveXmlDocument exception: Name (" + _name + "), Exception (no persistent data folder)");
        return false;
    }
    if (!_blocked.empty()) {
        Engine::Log::Error("SaveXmlDocument exception: Name (" + _name + "), Exception (nothing is written in this run: " + _blocked + ")");
        return false;
    }
    return X::SaveXmlDocument(&document, _name, true, _steps);
}

void SaveFile::Delete() {
    if (!HasDataFolder()) return;
    const fs::path save = Path();
    // The throwing overloads stop the loop at the first failure and leave the later files in
    // place.
    for (const fs::path& file : {save, WithSuffix(save, ".tmp"), WithSuffix(save, ".bac")}) {
        if (fs::exists(file)) fs::remove(file);
    }
}

void SaveFile::Block(const std::string& reason) {
    // The first reason stays, as it names the original failure.
    if (!_blocked.empty()) return;
    _blocked = reason;
    Engine::Log::Error("SaveFile: nothing is written in this run, so that the save on disk is not lost: {}", reason);
}

bool SaveFile::Keep(const fs::path& file, const std::string& reason) {
    // A missing or empty file counts as kept, so a restore may go on.
    if (!HasContent(file)) return true;
    std::string error;
    const fs::path aside = Engine::FileSystem::CopyAside(file, ".unusable-" + Stamp(), error, _steps);
    if (aside.empty()) {
        Block(fmt::format("'{}' cannot be used and cannot be copied aside: {}", file.string(), error));
        return false;
    }
    _keptAside.push_back(aside);
    Engine::Log::Error("SaveFile.KeepUnusable() {}: '{}' kept as '{}'", reason, file.string(), aside.string());
    return true;
}

bool SaveFile::KeepBeforeRestore() { return Keep(Path(), "the backup replaces the save"); }

void SaveFile::KeepUnusable(const std::string& reason) {
    if (!HasDataFolder()) return;
    const fs::path save = Path();
    // Both files are tried even if the first fails; the result can be ignored because Keep has
    // already blocked the writes.
    for (const fs::path& file : {save, WithSuffix(save, ".bac")}) Keep(file, reason);
}

} // namespace Quarvel::Core

/*
 * Keeps the save as one XML file in the application's data folder, with Read, Write and Delete all
 * starting from Path. Without a data folder the path is empty: Read then gives null, Write reports
 * false and Delete does nothing.
 */
#include "core/ISaveStorage.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/FileSystem.h"

#include <sstream>

namespace Quarvel::Core {

std::filesystem::path FileSaveStorage::Path() const {
    const auto& folder = Engine::Application::Instance().DataPath;
    return folder.empty() ? std::filesystem::path{} : folder / FileName;
}

std::unique_ptr<pugi::xml_document> FileSaveStorage::Read() {
    const auto path = Path();
    if (path.empty() || !std::filesystem::exists(path)) return nullptr;
    auto document = std::make_unique<pugi::xml_document>();
    const auto result = document->load_file(path.c_str());
    // A missing file and one that does not parse both give null; only the second leaves a warning.
    if (!result) {
        Engine::Log::Warning("FileSaveStorage.Read() '{}': {}", path.string(), result.description());
        return nullptr;
    }
    return document;
}

bool FileSaveStorage::Write(const pugi::xml_document& document) {
    const auto path = Path();
    if (path.empty()) {
        Engine::Log::Error("FileSaveStorage.Write() no data folder");
        return false;
    }
    std::ostringstream text;
    document.save(text, "  ");
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    const auto result = Engine::FileSystem::ReplaceAtomically(path, text.str());
    if (!result) Engine::Log::Error("FileSaveStorage.Write() '{}': {}", path.string(), result.Error);
    return result.Ok;
}

void FileSaveStorage::Delete() {
    const auto path = Path();
    if (path.empty()) return;
    for (const char* suffix : {"", ".tmp", ".bac"}) {
        auto file = path;
        // += extends the file name itself, so ".tmp" names a sibling of the save; / would look for
        // an entry below it.
        file += suffix;
        std::filesystem::remove(file);
    }
}

} // namespace Quarvel::Core

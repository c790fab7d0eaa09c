#include "core/persistence/SaveFile.h"

#include "core/persistence/SaveDocuments.h"
#include "engine/Application.h"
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

// A file worth keeping: it exists and holds something.
bool HasContent(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error) && fs::file_size(file, error) > 0 && !error;
}

} // namespace

SaveFile::SaveFile(std::string name) : _name(std::move(name)) {}

bool SaveFile::HasDataFolder() const { return !Engine::Application::Instance().DataPath.empty(); }

fs::path SaveFile::Path() const { return HasDataFolder() ? X::XmlDocumentPathFromName(_name) : fs::path{}; }

std::unique_ptr<pugi::xml_document> SaveFile::Read() {
    if (!HasDataFolder()) return nullptr;
    auto document = X::LoadXmlDocumentFromSave(_name);
    if (!document) KeepUnusable("neither the save nor its backup could be read");
    return document;
}

bool SaveFile::Write(const pugi::xml_document& document) {
    if (!HasDataFolder()) {
        Engine::Log::Error("SaveXmlDocument exception: Name (" + _name + "), Exception (no persistent data folder)");
        return false;
    }
    return X::SaveXmlDocument(&document, _name, true, _steps);
}

void SaveFile::Delete() {
    if (!HasDataFolder()) return;
    const fs::path save = Path();
    for (const fs::path& file : {save, WithSuffix(save, ".tmp"), WithSuffix(save, ".bac")}) {
        if (fs::exists(file)) fs::remove(file);
    }
}

fs::path SaveFile::CopyAside(const fs::path& file, const std::string& stamp) {
    // Never over an earlier copy: the first free name wins.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const fs::path aside = WithSuffix(file, attempt == 0 ? ".unusable-" + stamp : fmt::format(".unusable-{}-{}", stamp, attempt));
        std::error_code error;
        if (fs::exists(aside, error)) continue;
        fs::copy_file(file, aside, fs::copy_options::none, error);
        if (error) {
            Engine::Log::Error("SaveFile.KeepUnusable() cannot copy '{}': {}", file.string(), error.message());
            return {};
        }
        return aside;
    }
    return {};
}

void SaveFile::KeepUnusable(const std::string& reason) {
    if (!HasDataFolder()) return;
    const fs::path save = Path();
    const auto now = std::chrono::time_point_cast<std::chrono::seconds>(Engine::Application::Instance().Clock().UtcNow());
    const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", now);
    for (const fs::path& file : {save, WithSuffix(save, ".bac")}) {
        if (!HasContent(file)) continue;
        const fs::path aside = CopyAside(file, stamp);
        if (aside.empty()) continue;
        _keptAside.push_back(aside);
        Engine::Log::Error("SaveFile.KeepUnusable() {}: '{}' kept as '{}'", reason, file.string(), aside.string());
    }
}

} // namespace Quarvel::Core

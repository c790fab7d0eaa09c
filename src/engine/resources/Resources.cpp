/*
 * Turns resource paths without extension into files under the assets folder and keeps what was
 * read in one process-wide cache. Find checks the path and tries the extensions, LoadJson parses
 * the file and remembers the result, and the header's Load builds typed assets on top of it
 * through Cached, LoadingScope and Store. Calls share the cache without a lock, so they belong on
 * one thread. The application's reset hook empties it.
 */
#include "engine/resources/Resources.h"

#include "engine/Application.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {

struct Cache {
    // Keyed by path and type because Load casts the stored void pointer back to T unchecked; one
    // path loaded as two types gives two objects.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> Assets;
    std::map<std::string, std::shared_ptr<const nlohmann::json>> Json;
    // Paths whose FromJson is still running.
    std::set<std::string> Loading;
    bool HookAdded = false;
};

Cache& State() {
    static Cache cache;
    // ClearCache leaves this flag alone, so the hook is registered once however often the cache is
    // emptied.
    if (!cache.HookAdded) {
        cache.HookAdded = true;
        Application::AddResetHook([] { Resources::ClearCache(); });
    }
    return cache;
}

const std::vector<std::string> KnownExtensions = {".json", ".xml", ".txt", ".csv", ".wav", ".ogg", ".png"};
// The order decides between files of one name: with A.xml and A.json present, LoadText reads the
// XML, while Find without extensions gives the JSON.
const std::vector<std::string> TextExtensions = {".xml", ".json", ".txt", ".csv"};

bool IsSafeRelative(std::string_view resourcePath) {
    if (resourcePath.empty()) return false;
    const std::filesystem::path path(resourcePath);
    // On Windows "C:foo" is not absolute, yet joining it to the assets folder would replace that
    // folder.
    if (path.is_absolute() || path.has_root_name()) return false;
    // Whole parts are compared: "Configs/../Ui" is refused although it stays inside, while "a..b"
    // passes.
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    return true;
}

// Binary mode keeps line endings as they are. An empty file gives an empty string; nullopt means
// it could not be opened.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::filesystem::path Resources::Root() { return Application::Instance().AssetsPath; }

std::optional<std::filesystem::path> Resources::Find(std::string_view resourcePath, const std::vector<std::string>& extensions) {
    if (!IsSafeRelative(resourcePath)) return std::nullopt;
    const auto base = Root() / std::filesystem::path(resourcePath);
    for (const auto& extension : extensions.empty() ? KnownExtensions : extensions) {
        auto candidate = base;
        // Appended, not replaced, so a dot in the name survives: "Ui.v2" becomes "Ui.v2.json".
        candidate += extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view resourcePath, const std::vector<std::string>& extensions) {
    return Find(resourcePath, extensions).has_value();
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) {
    const auto file = Find(resourcePath, TextExtensions);
    if (!file) return std::nullopt;
    return ReadFile(*file);
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view resourcePath) {
    auto& state = State();
    const std::string key(resourcePath);
    if (auto it = state.Json.find(key); it != state.Json.end()) return it->second;
    const auto file = Find(key, {".json"});
    if (!file) return nullptr;
    const auto text = ReadFile(*file);
    if (!text) throw ResourceError(key, "cannot be read");
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) { // also a number too large to read
        throw ResourceError(key, std::string("malformed JSON: ") + e.what());
    }
    auto shared = std::make_shared<const nlohmann::json>(std::move(parsed));
    // Reached only after a successful parse; a missing or malformed file is looked up again on the
    // next call.
    state.Json[key] = shared;
    return shared;
}

std::vector<Resources::TextFile> Resources::ReadFolder(std::string_view folder, std::string_view extension, bool recursive) {
    std::vector<TextFile> files;
    if (!IsSafeRelative(folder)) return files;
    const auto root = Root() / std::filesystem::path(folder);
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) return files;
    auto take = [&](const std::filesystem::directory_entry& entry) {
        if (!entry.is_regular_file() || entry.path().extension() != extension) return;
        // Relative to the assets folder, not to the folder asked for, so the name works as a
        // resource path in the other calls.
        auto name = std::filesystem::relative(entry.path(), Root()).replace_extension().generic_string();
        if (auto text = ReadFile(entry.path())) files.push_back({std::move(name), std::move(*text)});
    };
    if (recursive) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) take(entry);
    } else {
        for (const auto& entry : std::filesystem::directory_iterator(root)) take(entry);
    }
    // Directory iteration has no fixed order; sorting makes the result the same on each run.
    std::sort(files.begin(), files.end(), [](const TextFile& a, const TextFile& b) { return a.ResourcePath < b.ResourcePath; });
    return files;
}

// Assets still held by callers stay alive, but the next Load of their path makes a new object.
void Resources::ClearCache() {
    auto& state = State();
    state.Assets.clear();
    state.Json.clear();
    state.Loading.clear();
}

std::shared_ptr<void> Resources::Cached(const std::string& key, std::type_index type) {
    auto& assets = State().Assets;
    if (auto it = assets.find({key, type}); it != assets.end()) return it->second;
    return nullptr;
}

void Resources::Store(const std::string& key, std::type_index type, std::shared_ptr<void> asset) { State().Assets[{key, type}] = std::move(asset); }

void Resources::PostToNextFrame(std::function<void()> work) { Application::Instance().MainThread().Post(std::move(work)); }

Resources::LoadingScope::LoadingScope(const std::string& key) : _key(key) {
    // The set holds paths without types. When the constructor throws, its destructor does not run,
    // so the entry of the outer scope stays until that one ends.
    if (!State().Loading.insert(key).second) throw ResourceError(key, "refers to itself through other assets");
}

Resources::LoadingScope::~LoadingScope() { State().Loading.erase(_key); }

} // namespace Engine

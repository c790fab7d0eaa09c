/*
 * Keeps the language tables and answers term lookups for the current language, falling back to the
 * first table. Tables arrive as JSON from the Localization resource folder or are added directly,
 * and both ways end in AddLanguage, which refuses duplicates and keeps English in front. Changing
 * the language invokes OnLocalizeEvent, to which the labels subscribe. The single instance is
 * created on demand and dropped by the application's reset hook, so a reference to it must not be
 * kept across a reset.
 */
#include "engine/localization/LocalizationManager.h"

#include "engine/Application.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace Engine {

namespace {
std::unique_ptr<LocalizationManager>& Current() {
    static std::unique_ptr<LocalizationManager> current;
    return current;
}
} // namespace

LocalizationManager& LocalizationManager::Instance() {
    auto& current = Current();
    if (!current) {
        current = std::make_unique<LocalizationManager>();
        // The flag outlives the instance, so a manager created after a reset does not add a second
        // hook.
        static bool hooked = false;
        if (!hooked) {
            hooked = true;
            Application::AddResetHook([] { Current().reset(); });
        }
    }
    return *current;
}

// Appending and reordering move the tables, so a pointer obtained from Table() is not valid after
// this call.
void LocalizationManager::AddLanguage(LanguageTable table) {
    if (Table(table.Name)) throw std::invalid_argument("LocalizationManager.AddLanguage() language '" + table.Name + "' is there already");
    _tables.push_back(std::move(table));
    // English leads when it is there: it is the language every term is written in first.
    std::stable_partition(_tables.begin(), _tables.end(), [](const LanguageTable& t) { return t.Name == "English"; });
    if (_current.empty() || !Table(_current)) _current = _tables.front().Name;
}

// JSON errors, such as a missing "language" or "terms", are turned into a ResourceError that
// carries the origin. The table is added only once it has been read completely, so a malformed
// file leaves the manager unchanged.
void LocalizationManager::AddLanguageJson(std::string_view json, std::string_view origin) {
    const std::string where(origin);
    LanguageTable table;
    try {
        const auto root = nlohmann::json::parse(json);
        table.Name = root.at("language").get<std::string>();
        table.Code = root.value("code", std::string{});
        table.RightToLeft = root.value("rightToLeft", false);
        for (const auto& [term, text] : root.at("terms").items()) {
            if (!text.is_string()) throw ResourceError(where, "term '" + term + "' is not a text");
            table.Terms.emplace(term, text.get<std::string>());
        }
    } catch (const nlohmann::json::exception& e) {
        throw ResourceError(where, e.what());
    }
    AddLanguage(std::move(table));
}

void LocalizationManager::LoadAll() {
    if (_loaded) return;
    _loaded = true;
    for (const auto& file : Resources::ReadFolder("Localization", ".json", false)) AddLanguageJson(file.Text, file.ResourcePath);
}

const LanguageTable* LocalizationManager::Table(std::string_view language) const {
    for (const auto& table : _tables) {
        if (table.Name == language) return &table;
    }
    return nullptr;
}

std::vector<std::string> LocalizationManager::Languages() const {
    std::vector<std::string> names;
    for (const auto& table : _tables) names.push_back(table.Name);
    return names;
}

const std::string& LocalizationManager::CurrentLanguageCode() const {
    static const std::string none;
    const auto* table = Table(_current);
    return table ? table->Code : none;
}

bool LocalizationManager::IsRightToLeft() const {
    const auto* table = Table(_current);
    return table && table->RightToLeft;
}

bool LocalizationManager::SetCurrentLanguage(std::string_view language) {
    if (!Table(language)) return false;
    // Choosing the language already in use succeeds without notifying, which spares the labels a
    // needless pass.
    if (_current == language) return true;
    _current = std::string(language);
    OnLocalizeEvent.Invoke();
    return true;
}

// An empty text counts as a translation and stops the fallback; only a missing term goes on to the
// first table.
std::optional<std::string> LocalizationManager::GetTranslation(std::string_view term) const {
    if (const auto* table = Table(_current)) {
        if (auto it = table->Terms.find(term); it != table->Terms.end()) return it->second;
    }
    if (!_tables.empty()) {
        if (auto it = _tables.front().Terms.find(term); it != _tables.front().Terms.end()) return it->second;
    }
    return std::nullopt;
}

bool LocalizationManager::HasTerm(std::string_view term) const {
    return std::any_of(_tables.begin(), _tables.end(), [&](const LanguageTable& t) { return t.Terms.find(term) != t.Terms.end(); });
}

std::string LocalizationManager::ApplyParameters(std::string text, const std::vector<std::pair<std::string, std::string>>& parameters) {
    for (const auto& [name, value] : parameters) {
        const std::string token = "{[" + name + "]}";
        // The search resumes behind the inserted value, so a value containing its own token cannot
        // loop forever. Tokens of later pairs are still filled inside it: "{[A]}" with A = "{[B]}"
        // and then B = "x" becomes "x", but with B listed first it stays "{[B]}".
        for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) text.replace(at, token.size(), value);
    }
    return text;
}

} // namespace Engine

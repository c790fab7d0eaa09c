#include "engine/Preferences.h"

#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

namespace Engine {

namespace {
std::unique_ptr<Preferences>& Current() {
    static std::unique_ptr<Preferences> current;
    static const bool hooked = [] {
        Application::AddResetHook([] { current.reset(); });
        return true;
    }();
    (void)hooked;
    return current;
}
} // namespace

Preferences& Preferences::Instance() {
    auto& current = Current();
    if (!current) {
        const auto& folder = Application::Instance().DataPath;
        current = std::make_unique<Preferences>(folder.empty() ? std::filesystem::path{} : folder / FileName);
    }
    return *current;
}

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) { Read(); }

void Preferences::Read() {
    if (_file.empty() || !std::filesystem::exists(_file)) return;
    std::ifstream in(_file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_object()) {
        _values = std::move(parsed);
        return;
    }
    // Kept aside rather than overwritten by the next save.
    auto aside = _file;
    aside += ".bad";
    std::error_code error;
    std::filesystem::rename(_file, aside, error);
    Log::Warning("Preferences.Read() unreadable store moved to '{}'", aside.string());
}

const nlohmann::json* Preferences::Find(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &*it;
}

bool Preferences::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void Preferences::DeleteKey(std::string_view key) { _values.erase(std::string(key)); }

void Preferences::DeleteAll() { _values = nlohmann::json::object(); }

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const auto* value = Find(key);
    return value && value->is_number_integer() ? value->get<int>() : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find(key);
    return value && value->is_number() ? value->get<float>() : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) { _values[std::string(key)] = value; }

void Preferences::SetFloat(std::string_view key, float value) { _values[std::string(key)] = value; }

void Preferences::SetString(std::string_view key, std::string_view value) { _values[std::string(key)] = std::string(value); }

bool Preferences::Save() {
    if (_file.empty()) {
        Log::Warning("Preferences.Save() no data folder; the preferences stay in memory");
        return false;
    }
    std::error_code ignored;
    std::filesystem::create_directories(_file.parent_path(), ignored);
    const auto result = FileSystem::ReplaceAtomically(_file, _values.dump(2));
    if (!result) Log::Error("Preferences.Save() '{}': {}", _file.string(), result.Error);
    return result.Ok;
}

} // namespace Engine

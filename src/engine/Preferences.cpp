/*
 * Holds the preferences as one JSON object in memory, filled from disk when the store is
 * constructed and written back only by Save. Typed getters look a key up through Find and fall
 * back to the caller's default when it is absent or holds another type. If Read can neither load
 * the file nor move a damaged one aside, it records the reason in _readOnly, and Save then refuses
 * to write, so what is on disk is kept.
 */
#include "engine/Preferences.h"

#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/text/JsonText.h"

#include <memory>
#include <system_error>

namespace Engine {

namespace {
std::unique_ptr<Preferences>& Current() {
    static std::unique_ptr<Preferences> current;
    // A static initializer runs once, so the reset hook is registered a single time however often
    // Current is called.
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
        // The folder is looked at only when the store is created. An empty one gives an empty
        // path, which makes a store that lives in memory: Read returns at once and Save reports
        // false.
        const auto& folder = Application::Instance().DataPath;
        current = std::make_unique<Preferences>(folder.empty() ? std::filesystem::path{} : folder / FileName);
    }
    return *current;
}

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) { Read(); }

void Preferences::Read() {
    if (_file.empty()) return;
    const auto read = FileSystem::ReadAll(_file);
    // No file yet is not an error: _readOnly stays empty, so the first Save may create it.
    if (read.Missing) return;
    if (!read) {
        _readOnly = "the store on disk cannot be read: " + read.Error;
        Log::Error("Preferences.Read() cannot read '{}': {}; the preferences start empty and are not written", _file.string(), read.Error);
        return;
    }
    // With exceptions turned off, broken text yields a discarded value instead of a throw. That
    // fails is_object just as valid JSON of another shape does, for example [1, 2], so both are
    // moved aside.
    auto parsed = nlohmann::json::parse(read.Bytes, nullptr, false);
    if (parsed.is_object()) {
        _values = std::move(parsed);
        return;
    }
    // Kept aside rather than overwritten by the next save, each under a name of its own.
    std::string error;
    const auto aside = FileSystem::MoveAside(_file, ".bad", error);
    if (aside.empty()) {
        _readOnly = "the unreadable store on disk cannot be kept aside: " + error;
        Log::Error("Preferences.Read() cannot keep the unreadable store '{}' aside: {}; the preferences start empty and are not written",
                   _file.string(), error);
        return;
    }
    Log::Warning("Preferences.Read() unreadable store moved to '{}'", aside.string());
}

const nlohmann::json* Preferences::Find(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &*it;
}

bool Preferences::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void Preferences::DeleteKey(std::string_view key) { _values.erase(std::string(key)); }

// Assigns an empty object rather than null, matching the initial state. A refusal held in
// _readOnly stays in force.
void Preferences::DeleteAll() { _values = nlohmann::json::object(); }

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const auto* value = Find(key);
    return value && value->is_number_integer() ? value->get<int>() : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find(key);
    // Accepts integers too: 3 stored by SetInt reads back here as 3.0, whereas GetInt gives its
    // default for a stored 3.0.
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
    if (!_readOnly.empty()) {
        Log::Error("Preferences.Save() '{}' not written: {}", _file.string(), _readOnly);
        return false;
    }
    // A failure here is not reported by itself; the result of Save rests on the write that
    // follows.
    std::error_code ignored;
    std::filesystem::create_directories(_file.parent_path(), ignored);
    const auto result = FileSystem::ReplaceAtomically(_file, JsonText(_values, 2));
    if (!result) Log::Error("Preferences.Save() '{}': {}", _file.string(), result.Error);
    return result.Ok;
}

} // namespace Engine

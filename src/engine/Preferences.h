#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// The device's key-value preference store: integers, floats and texts by key, kept in one file
// of the data folder. Changes stay in memory until Save.
class Preferences {
public:
    // The store of the data folder, read on first use; it resets with the application.
    static Preferences& Instance();
    static constexpr std::string_view FileName = "preferences.json";

    explicit Preferences(std::filesystem::path file);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // Writes the store; false when there is no data folder, the write failed, or a store on disk
    // that could not be read is left there (it is never replaced by this one).
    bool Save();

    const std::filesystem::path& File() const { return _file; }

private:
    void Read();
    const nlohmann::json* Find(std::string_view key) const;

    std::filesystem::path _file;
    nlohmann::json _values = nlohmann::json::object();
    // Why Save writes nothing; empty when it may.
    std::string _readOnly;
};

} // namespace Engine

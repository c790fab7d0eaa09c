// The JSON data files and the preferences store. 'A' first: the rest is a data file read into a
// record of every stored field type, migrated, written and read back. 'B' first: the rest is
// the preferences file, read, queried, changed, saved and read back. A bad data file must leave
// the record as it was and throw; a bad preferences file is set aside and the store starts
// empty. Nothing may crash or trip a sanitizer.
#include "FuzzSupport.h"

#include "core/persistence/JsonSerializationProvider.h"
#include "core/persistence/Migrator.h"
#include "core/persistence/PersistentDataBase.h"
#include "engine/Preferences.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace Quarvel::Core;

// A record with the field types data files hold.
struct FuzzRecord final : PersistentDataBase {
    std::string Name = "fresh";
    bool Flag = false;
    std::int32_t Count = 0;
    std::int64_t Stamp = 0;
    float Ratio = 0.5f;
    std::vector<std::int32_t> Values;
    std::vector<std::string> Ids;
    std::map<std::string, std::int32_t> Counters;

protected:
    int LocalVersion() const override { return 1; }
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["Name"] = Name;
        json["Flag"] = Flag;
        json["Count"] = Count;
        json["Stamp"] = Stamp;
        json["Ratio"] = Ratio;
        json["Values"] = Values;
        json["Ids"] = Ids;
        json["Counters"] = Counters;
    }
    void ReadFields(const nlohmann::ordered_json& json) override {
        ReadMember(json, "Name", Name);
        ReadMember(json, "Flag", Flag);
        ReadMember(json, "Count", Count);
        ReadMember(json, "Stamp", Stamp);
        ReadMember(json, "Ratio", Ratio);
        ReadMember(json, "Values", Values);
        ReadMember(json, "Ids", Ids);
        ReadMember(json, "Counters", Counters);
    }
};

struct Step final : IConcreteVersionMigrator<FuzzRecord> {
    Step(int from, int to) : From(from), To(to) {}
    int FromVersion() const override { return From; }
    int ToVersion() const override { return To; }
    void Migrate(FuzzRecord& data) override { data.Values.push_back(To); }
    int From, To;
};

void FuzzDataFile(std::string_view text) {
    JsonSerializationProvider json;
    FuzzRecord record;
    const std::string before = json.Serialize(record);
    try {
        json.DeserializeToObject(text, record);
    } catch (const std::exception&) {
        QuarvelFuzz::Check(json.Serialize(record) == before);
        return;
    }
    Migrator<FuzzRecord> migrator({std::make_shared<Step>(0, 1), std::make_shared<Step>(1, 2)});
    (void)migrator.MigrateIfNeeded(record);
    record.PersistVersion = record.Version();
    // What is written reads back to the same record.
    const std::string written = json.Serialize(record);
    QuarvelFuzz::Check(json.CheckFormat(written));
    FuzzRecord back;
    json.DeserializeToObject(written, back);
    QuarvelFuzz::Check(json.Serialize(back) == written);
}

std::filesystem::path g_folder;

void FuzzPreferences(std::string_view text) {
    const auto file = g_folder / std::string(Engine::Preferences::FileName);
    std::filesystem::remove_all(g_folder);
    std::filesystem::create_directories(g_folder);
    std::ofstream(file, std::ios::binary) << text;

    Engine::Preferences preferences(file);
    std::vector<std::string> keys = {"", "Music", "Sound"};
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_object())
        for (const auto& [key, value] : parsed.items()) keys.push_back(key);
    for (const auto& key : keys) {
        (void)preferences.HasKey(key);
        (void)preferences.GetInt(key, -1);
        (void)preferences.GetFloat(key, -1.0f);
        (void)preferences.GetString(key, "none");
    }
    preferences.SetInt("FuzzInt", 7);
    preferences.SetString("FuzzText", "seven");
    if (!keys.back().empty()) preferences.DeleteKey(keys.back());
    QuarvelFuzz::Check(preferences.Save());

    // A saved store reads back whole.
    const Engine::Preferences back(file);
    QuarvelFuzz::Check(back.GetInt("FuzzInt") == 7 && back.GetString("FuzzText") == "seven");
    for (const auto& key : keys) {
        QuarvelFuzz::Check(back.HasKey(key) == preferences.HasKey(key));
        QuarvelFuzz::Check(back.GetInt(key, -1) == preferences.GetInt(key, -1));
        QuarvelFuzz::Check(back.GetString(key, "none") == preferences.GetString(key, "none"));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_folder = QuarvelFuzz::ScratchFolder("data");
    return QuarvelFuzz::InitializeQuietly();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 14) return 0;
    const auto [mode, text] = QuarvelFuzz::Select(QuarvelFuzz::Text(data, size), 2);
    if (mode == 0) FuzzDataFile(text);
    else FuzzPreferences(text);
    return 0;
}

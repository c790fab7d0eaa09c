// The whole save reader: bytes of "save.xml" -> document -> migration -> every save record
// loaded by its controller -> the next save. Nothing may crash, and what is written must parse.
#include "core/GameState.h"
#include "core/persistence/CoreStates.h"
#include "core/persistence/EconomyStates.h"
#include "core/persistence/MonetizationStates.h"
#include "core/persistence/ProgressState.h"
#include "core/persistence/StateMigrator.h"
#include "core/utils/XmlUtils.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

namespace S = Quarvel::Core::State;
namespace X = Ostrel::Utils::XmlUtils;

template <typename R>
class RecordController final : public Quarvel::Core::IStateController {
public:
    void Init() override {}
    void PostInit() override {}
    void Update() override {}
    void Reset() override {}
    void Load(const pugi::xml_node& node) override { Record.Load(node); }
    void PostLoad() override {}
    void Save(pugi::xml_node& element) override { Record.Save(element); }
    void OnAppFocus(bool) override {}
    R Record;
};

struct EmptyRecord {
    EmptyRecord& Load(pugi::xml_node) { return *this; }
    void Save(pugi::xml_node) const {}
};

struct UpgradesRecord {
    S::Upgrade::Dictionary Upgs;
    UpgradesRecord& Load(pugi::xml_node node) {
        Upgs = S::Upgrade::LoadDictionary(node);
        return *this;
    }
    void Save(pugi::xml_node elem) const { S::Upgrade::SaveDictionary(elem, Upgs); }
};

// The input as the save, read the way the save file reads it; the last write kept.
class FuzzStorage final : public Quarvel::Core::ISaveStorage {
public:
    std::string_view Input;
    std::string Written;
    std::unique_ptr<pugi::xml_document> Read() override { return X::LoadXmlDocumentFromText(Input); }
    bool Write(const pugi::xml_document& document) override {
        Written = X::XmlDocumentToString(document);
        return true;
    }
    void Delete() override {}
    std::filesystem::path Path() const override { return "fuzz/save.xml"; }
};

template <typename R>
Quarvel::Core::GameState::Registration Row(std::string_view key) {
    return {key, [](Quarvel::Core::GameState&) { return std::make_shared<RecordController<R>>(); }};
}

Quarvel::Core::GameState::Registrations Rows() {
    return {Row<EmptyRecord>("defs"),
            Row<S::Time::State>("time"),
            Row<EmptyRecord>("pause"),
            Row<EmptyRecord>("locks"),
            Row<S::Settings::State>("settings"),
            Row<EmptyRecord>("level"),
            Row<S::Lives::State>("lives"),
            Row<S::RateUs::State>("rate_us"),
            Row<S::Tutorials::State>("tutorials"),
            Row<EmptyRecord>("rewards"),
            Row<S::PlayerReturn::State>("player_return"),
            Row<S::DailyBonus::State>("daily_bonus"),
            Row<S::ChapterChest::State>("chapter_chest_controller"),
            Row<EmptyRecord>("sounds"),
            Row<EmptyRecord>("network"),
            Row<EmptyRecord>("music"),
            Row<S::Analytics::State>("analytics"),
            Row<S::Balance::State>("balance"),
            Row<S::Boosters::State>("boosters"),
            Row<S::Progress::LevelProgressState>("progress"),
            Row<UpgradesRecord>("upgrades"),
            Row<S::AdState::State>("ads_controller"),
            Row<S::Notifications::State>("notifications"),
            Row<S::OffersState>("offers"),
            Row<S::PurchasesState>("purchases")};
}

// Migration with a fixed shop, so old saves exercise every step.
std::unique_ptr<pugi::xml_document> FuzzMigration(std::unique_ptr<pugi::xml_document> document) {
    Quarvel::Utils::StateMigrator::Context context;
    context.ApplicationVersion = "1.2.0";
    context.UpgradeShop = [] {
        return std::make_shared<Quarvel::Utils::UpgradeShopAssetTiers>(std::map<std::string, int>{{"Kitchen", 3}, {"Scooter", 1}, {"Empty", 0}});
    };
    return Quarvel::Utils::StateMigrator::Migrate(std::move(document), context);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    Engine::Application::Instance().SetClock(std::make_shared<Engine::FakeClock>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto storage = std::make_shared<FuzzStorage>();
    storage->Input = std::string_view(reinterpret_cast<const char*>(data), size);
    {
        Quarvel::Core::GameState state;
        state.SetSaveStorage(storage);
        state.SetMigration(&FuzzMigration);
        state.SetRegistrations(Rows());
        state.Reload(false);
    }
    // Whatever was loaded, the save written after it is a well-formed document of version 4.
    const auto written = X::LoadXmlDocumentFromText(storage->Written);
    if (!written || std::string_view(written->child("root").attribute("version").value()) != "4") std::abort();
    return 0;
}

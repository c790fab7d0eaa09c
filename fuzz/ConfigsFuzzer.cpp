// The JSON configuration assets, read through the resource store the way the game reads them,
// then handed to the code that uses them (the definitions' level and lock readers, the lookup
// tables the assets build on first use). The first byte picks the asset (see Kinds); the rest
// replaces that asset's file in a copy of the shipped assets, so references to other assets
// resolve as in the game. A bad asset must end in the store's ResourceError naming it, never in a crash.
#include "FuzzSupport.h"

#include "core/config/ConfigJson.h"
#include "core/config/DeckAssets.h"
#include "core/config/IapConfig.h"
#include "core/config/LevelsListAsset.h"
#include "core/config/LocksDefsAsset.h"
#include "core/config/NotificationsListAsset.h"
#include "core/config/OffersVisual.h"
#include "core/config/RegionsConfigAsset.h"
#include "core/config/RewardIconsAsset.h"
#include "core/config/ServicesConfigAsset.h"
#include "core/config/UpgradeableAssets.h"
#include "core/config/UpgradesDataSet.h"
#include "core/config/defs/LevelsDefs.h"
#include "core/config/defs/LocksInfo.h"
#include "engine/resources/Resources.h"
#include "game/upgrades/UpgradeShop.h"
#include "meta/LevelId.h"
#include "services/gdpr/BackendConfig.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace C = Quarvel::Configs;
using Engine::Resources;
using Quarvel::State::Common::LevelId;

void UseLevels(C::LevelsListAsset& asset) {
    (void)asset.ToJson();
    if (auto data = asset.GetConfigData()) (void)Quarvel::Core::Defs::LevelsDefs::FromConfigData(*data);
}

void UseRegions(C::RegionsConfigAsset& asset) {
    const auto& data = *asset.GetConfigData();
    for (std::int32_t r = -1; r <= 2; ++r) {
        (void)data.TryGetRegionByIndex(r);
        for (std::int32_t l = -1; l <= 2; ++l) {
            (void)data.FindLocation(r, l);
            std::int32_t nr = 0, nl = 0;
            (void)data.TryGetNextLocationNum(r, l, nr, nl);
            (void)data.TryGetPrevLocationNum(r, l, nr, nl);
            for (std::int32_t n : {0, 1, 7}) {
                const LevelId id(r, l, n);
                (void)data.FindRegionInfo(id);
                (void)data.FindLocationInfo(id);
                (void)id.String(&data);
                (void)id.Chapter(&data);
                (void)id.ChapterLevel(&data);
                (void)id.ToString(&data);
            }
        }
    }
    for (const auto& region : data.Regions())
        for (const auto& location : region.Locations()) (void)data.GetLocationFirstLevel(&location);
}

void UsePushTable(C::NotificationsListAsset& asset) {
    (void)asset.ToJson();
    auto& table = *asset.GetConfigData();
    for (const auto& [id, row] : table.NotificationsDictionary()) {
        (void)row->MinLevelId();
        (void)row->MaxLevelId();
        (void)row->NotificationGroup();
        (void)row->NotificationType();
        (void)row->NotificationMechanic();
        (void)row->NotificationChannel();
        (void)row->PlayerReturnType();
    }
    (void)table.FindNotificationsFromKind(C::NotificationMechanic::Delivery);
}

void UseOffers(C::IapConfig& asset) {
    auto& offers = asset.GetConfigData()->OffersDataSet;
    (void)offers.BaseOffersDictionary();
    (void)offers.OffersLevelsDictionary();
    (void)offers.OffersTiersDecayDictionary();
    (void)offers.CrystalTierIntervals();
}

template <typename A>
void UseTiers(A& asset) {
    for (std::int32_t tier = -1; tier <= asset.TiersCount(); ++tier) {
        try {
            (void)asset.GetShopItemValue(tier);
        } catch (const std::out_of_range&) {
        }
    }
}

void UseShop(Quarvel::Game::UpgradeShop& shop) {
    for (const auto& item : shop.Items()) {
        (void)shop.GetItem(item->Name);
        for (const auto& [attribute, values] : item->upgrades) UseTiers(*values);
    }
    for (std::int32_t step = -1; step <= 3; ++step) (void)shop.recommendations.GetTier(step);
}

// A value asset named by its "kind", as the shop loads its values.
void LoadValueAsset(const std::string& path) {
    std::shared_ptr<C::AUpgradeableAsset> asset;
    try {
        asset = C::LoadUpgradeableAsset(path);
    } catch (const Engine::ResourceError&) {
        return;
    }
    if (asset) UseTiers(*asset);
}

// The upgrades table is read from the store's JSON as the authoring merge reads it.
void LoadUpgradesTable(const std::string& path) {
    std::shared_ptr<const nlohmann::json> json;
    try {
        json = Resources::LoadJson(path);
    } catch (const Engine::ResourceError&) {
        return;
    }
    if (!json) return;
    C::UpgradesDataSet table;
    try {
        C::Json::Read(*json, table, "");
        for (const auto& [name, city] : table.CitiesDictionary()) (void)city->UpgradesDictionary();
    } catch (const std::exception&) {
    }
}

// The store answers a bad asset with ResourceError only; what uses the asset may throw its own
// errors (a definitions error, a duplicate key), which end the game state's set-up.
template <typename A, typename Use>
std::function<void(const std::string&)> Asset(Use use) {
    return [use](const std::string& path) {
        std::shared_ptr<A> asset;
        try {
            asset = Resources::Load<A>(path);
        } catch (const Engine::ResourceError&) {
            return;
        }
        if (!asset) return;
        try {
            use(*asset);
        } catch (const std::exception&) {
        }
    };
}
template <typename A>
std::function<void(const std::string&)> Asset() {
    return Asset<A>([](A&) {});
}

struct Kind {
    const char* Path;
    std::function<void(const std::string&)> Load;
};

// Seeds begin with the kind's letter: 'A' the level list, 'B' the locks, and so on.
const Kind Kinds[] = {
    {"Configs/LevelsListAsset", Asset<C::LevelsListAsset>(UseLevels)},
    {"Configs/LocksDefsAsset",
     Asset<C::LocksDefsAsset>([](C::LocksDefsAsset& a) { (void)Quarvel::Core::State::LocksInfo::FromConfigData(*a.GetConfigData()); })},
    {"Configs/RegionsConfigAsset", Asset<C::RegionsConfigAsset>(UseRegions)},
    {"Configs/NotificationsListAsset", Asset<C::NotificationsListAsset>(UsePushTable)},
    {"Configs/ServicesConfigAsset", Asset<C::ServicesConfigAsset>([](C::ServicesConfigAsset& a) { (void)a.GetConfigData()->AppsFlyerAppID(); })},
    {"Configs/IapConfig", Asset<C::IapConfig>(UseOffers)},
    {"Configs/OffersVisual", Asset<C::OffersVisual>()},
    {"Configs/Decks/ClientsDeck", Asset<C::IDDeckAsset>()},
    {"Configs/Decks/OrdersDeck", Asset<C::OrderDeckAsset>()},
    {"Configs/Fuzz/Slots", Asset<C::UpgradeableSlotsAsset>([](auto& a) { UseTiers(a); })},
    {"Configs/Fuzz/TimeSec", Asset<C::UpgradeableTimeSecAsset>([](auto& a) { UseTiers(a); })},
    {"Configs/Fuzz/Reward", Asset<C::UpgradeableRewardAsset>([](auto& a) { UseTiers(a); })},
    {"Configs/Fuzz/TimeConfig", Asset<C::UpgradeableTimeConfigAsset>([](auto& a) { UseTiers(a); })},
    {"Configs/Fuzz/Velocity", Asset<C::UpgradeableIsoVelocityAsset>([](auto& a) { UseTiers(a); })},
    {"Configs/Fuzz/RewardIcons", Asset<C::RewardIconsAsset>([](C::RewardIconsAsset& a) { (void)a.Values(); })},
    {"Configs/Fuzz/UpgradesTable", LoadUpgradesTable},
    {"Configs/UpgradeShop", Asset<Quarvel::Game::UpgradeShop>(UseShop)},
    {"Configs/BackendConfig", Asset<com::brasmo::backend::BackendConfig>()},
    {"Configs/Upgrades/SodaStationSlots", LoadValueAsset},
};
constexpr std::size_t KindCount = sizeof(Kinds) / sizeof(Kinds[0]);

std::filesystem::path g_assets;

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuarvelFuzz::Quiet();
    g_assets = QuarvelFuzz::ScratchFolder("configs");
    std::filesystem::copy(std::filesystem::path(QUARVEL_ASSETS_DIR) / "Configs", g_assets / "Configs", std::filesystem::copy_options::recursive);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 16) return 0;
    const auto [index, text] = QuarvelFuzz::Select(QuarvelFuzz::Text(data, size), KindCount);
    const Kind& kind = Kinds[index];
    const auto file = g_assets / (std::string(kind.Path) + ".json");
    const bool shipped = std::filesystem::exists(file);
    const std::string original = shipped ? ReadAll(file) : std::string();
    WriteAll(file, text);
    QuarvelFuzz::FreshApplication().AssetsPath = g_assets;
    kind.Load(kind.Path);
    Engine::Application::Shutdown();
    if (shipped) WriteAll(file, original);
    else std::filesystem::remove(file);
    return 0;
}

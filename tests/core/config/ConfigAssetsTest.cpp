/*
 * Checks how config assets are read from JSON resources and turned into the records that the game
 * uses. The tests write small files through the fixture, load them with the assets' own load
 * functions and compare the fields, the shared decks and the defaults. Others load missing or
 * malformed files and check that the error tells where the fault lies. One test works without
 * files: it hands rows to SetConfigData and checks what is corrected, filled in or refused.
 */
#include "ConfigTestSupport.h"

#include "core/config/IapConfig.h"
#include "core/config/LevelsListAsset.h"
#include "core/config/LocksDefsAsset.h"
#include "core/config/NotificationsListAsset.h"
#include "core/config/OffersVisual.h"
#include "core/config/RegionsConfigAsset.h"
#include "core/config/RewardIconsAsset.h"
#include "core/config/ServicesConfigAsset.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Quarvel::Configs;
using Quarvel::State::Common::LevelId;

class ConfigAssets : public QuarvelTest::ConfigAssetsTest {};

// One load that must fail: a label for the trace, the call itself and the full text expected from
// the exception.
struct MissingCase {
    const char* Name;
    std::function<void()> Load;
    const char* Message;
};

TEST_F(ConfigAssets, LoadDefaultOfAMissingAssetThrowsItsMessage) {
    // The expected path is the type name under `Configs/`, so renaming an asset type or moving its
    // file changes the message too.
    const MissingCase cases[] = {
        {"levels", [] { LevelsListAsset::LoadDefault(); }, "Resource LevelsListAsset not found at path `Configs/LevelsListAsset`"},
        {"locks", [] { LocksDefsAsset::LoadDefault(); }, "Resource LocksDefsAsset not found at path `Configs/LocksDefsAsset`"},
        {"regions", [] { RegionsConfigAsset::LoadDefault(); }, "Resource RegionsConfigAsset not found at path `Configs/RegionsConfigAsset`"},
        {"push", [] { NotificationsListAsset::LoadDefault(); }, "Resource NotificationsListAsset not found at path `Configs/NotificationsListAsset`"},
        {"services", [] { ServicesConfigAsset::LoadDefault(); }, "Resource ServicesConfigAsset not found at path `Configs/ServicesConfigAsset`"},
        {"iap", [] { IapConfig::LoadDefault(); }, "Resource IapConfig not found at path `Configs/IapConfig`"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The exception is caught by hand because EXPECT_THROW would check the type but not the
        // text.
        try {
            c.Load();
            ADD_FAILURE() << "no exception";
        } catch (const ResourceNotFoundException& e) {
            EXPECT_EQ(e.what(), std::string(c.Message));
        }
    }
}

TEST_F(ConfigAssets, MissingOffersVisualIsLoggedAndGivesNothing) {
    Engine::ScopedLogCapture log;
    // Unlike the LoadDefault functions above, this loader does not throw for a missing asset. It
    // logs an error and returns null, so callers have to test the result.
    EXPECT_EQ(OffersVisual::Load(), nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "OffersVisual doesn't found at path: 'Configs/OffersVisual'!"));
}

TEST_F(ConfigAssets, BadAssetsNameTheAssetFieldAndValue) {
    // Fragments are pieces that the error text must contain, in whatever order, so the wording
    // around them can change freely.
    struct Case {
        const char* Path;
        const char* Json;
        std::vector<const char*> Fragments;
    };
    // Several cases put a good entry before the bad one, so the error has to point at the right
    // one. MainMenu is valid and Rocket is no LockId, hence `locks.Rocket`; indexes count from 0,
    // so the second level without goals is `levels[1].Goals`. A deck path that leads nowhere fails
    // the load of the list that refers to it.
    const Case cases[] = {
        {"Configs/LocksDefsAsset",
         R"({"locks": {"MainMenu": {"region": 0, "location": 0, "level": 1}, "Rocket": "0-0-1"}})",
         {"Configs/LocksDefsAsset", "locks.Rocket", "LockId"}},
        {"Configs/LocksDefsAsset", R"({"locks": )", {"Configs/LocksDefsAsset"}},
        {"Configs/LevelsListAsset", R"({"levels": [{"Id": 1, "Goals": {"Id": 1}}, {"Id": 2}]})", {"levels[1].Goals", "missing"}},
        {"Configs/LevelsListAsset", R"({"levels": [{"Id": "one", "Goals": {"Id": 1}}]})", {"levels[0].Id", "\"one\""}},
        {"Configs/LevelsListAsset", R"({"levels": [], "ClientsDeck": "Configs/Decks/Nowhere"})", {"ClientsDeck", "Configs/Decks/Nowhere"}},
        {"Configs/RegionsConfigAsset",
         R"({"configData": {"regions": [{"name": "r", "locations": [{"name": "l"}]}]}})",
         {"configData.regions[0].locations[0].lastProgressLevel", "missing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Json);
        // The cases reuse the same few paths, so the cache is emptied to make each load read the
        // file written for it.
        Engine::Resources::ClearCache();
        Write(std::string(c.Path) + ".json", c.Json);
        try {
            if (std::string(c.Path) == "Configs/LocksDefsAsset") LocksDefsAsset::LoadDefault();
            else if (std::string(c.Path) == "Configs/LevelsListAsset") LevelsListAsset::LoadDefault();
            else RegionsConfigAsset::LoadDefault();
            ADD_FAILURE() << "no exception";
        } catch (const Engine::ResourceError& e) {
            for (const char* fragment : c.Fragments) EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
        }
    }
}

TEST_F(ConfigAssets, LevelRowsShareDecksAndDefaults) {
    // Both levels name the same orders file, and the clients file serves as two decks of the list.
    // This lets the test check sharing by comparing pointers.
    Write("Configs/Decks/Clients.json", R"({"ids": ["cat", "dog"]})");
    Write("Configs/Decks/Orders.json", R"({"foods": ["SODA", "hotdog"]})");
    Write("Configs/LevelsListAsset.json", R"({
        "levels": [
            {"Id": 1, "Goals": {"Id": 1, "CallsCount": 3}, "OrdersDeck": "Configs/Decks/Orders",
             "TutorialOrders": [{"ClientId": "cat", "OrderItems": ["FRIES"]}], "OrderDelayMinMax": [2, 4]},
            {"Id": 2, "LevelId": "0-1-4", "Goals": {"Id": 2}, "OrdersDeck": "Configs/Decks/Orders"}
        ],
        "lastUpdateUtc": 1700000000, "ClientsDeck": "Configs/Decks/Clients", "PlacementDeck": "Configs/Decks/Clients"})");
    auto asset = LevelsListAsset::LoadDefault();
    // A second load returns the same object, so a change made to a loaded asset is seen by whoever
    // loads it later.
    EXPECT_EQ(asset, LevelsListAsset::LoadDefault());
    ASSERT_EQ(asset->levels.size(), 2U);
    const auto& first = *asset->levels[0];
    // The first row gives no LevelId, and loading leaves it Unknown. It is SetConfigData that
    // derives one from the Id.
    EXPECT_EQ(first.LevelId, LevelId::Unknown);
    // This pair is absent from the file and keeps its default, while OrderDelayMinMax is read from
    // a two-element array.
    EXPECT_EQ(first.FirstCallMinMax, Engine::Vector2(0.0F, 1.0F));
    EXPECT_EQ(first.OrderDelayMinMax, Engine::Vector2(2.0F, 4.0F));
    EXPECT_EQ(first.TutorialOrders.at(0).OrderItems, std::vector<Quarvel::Game::FoodType>{Quarvel::Game::FoodType::FRIES});
    EXPECT_EQ(asset->levels[1]->LevelId, LevelId(0, 1, 4));
    // Equal pointers: one path gives one deck object, however many rows refer to it.
    EXPECT_EQ(first.OrdersDeck, asset->levels[1]->OrdersDeck);
    EXPECT_EQ(asset->ClientsDeck, asset->PlacementDeck);
    EXPECT_EQ(asset->ClientsDeck->ids, (std::vector<std::string>{"cat", "dog"}));
    // Food names are read without regard to case, so `hotdog` in the deck becomes HOTDOG.
    EXPECT_EQ(first.OrdersDeck->foods.at(1), Quarvel::Game::FoodType::HOTDOG);
    EXPECT_EQ(asset->lastUpdateUtc, 1700000000);

    // Each call gives a new record holding the same rows.
    auto a = asset->GetConfigData();
    auto b = asset->GetConfigData();
    EXPECT_NE(a, b);
    // Levels holds shared pointers, so this compares identity. A row edited through one record
    // changes in the asset and in the other record as well.
    EXPECT_EQ(a->Levels, b->Levels);
    EXPECT_EQ(a->Levels[0], asset->levels[0]);
}

std::shared_ptr<LevelConfigData> Row(std::int32_t id, std::int32_t calls, std::int32_t single, std::int32_t dbl) {
    auto row = std::make_shared<LevelConfigData>();
    row->Id = id;
    // Goals starts out empty and needs a value before its fields can be set.
    row->Goals = GoalConfigData{};
    row->Goals->CallsCount = calls;
    row->SingleOrders = single;
    row->DoubleOrders = dbl;
    return row;
}

TEST_F(ConfigAssets, SetConfigDataCapsGoalsFillsIdsAndStampsTheTime) {
    LevelsListConfigData data;
    // Calls are capped at SingleOrders + DoubleOrders. The first row asks for 12 with 5 + 6 = 11
    // and is cut to 11; the second has 5 + 7 = 12, which just fits; the third has zero on both
    // sides. That makes exactly one error.
    data.Levels = {Row(7, 12, 5, 6), Row(8, 12, 5, 7), Row(9, 0, 0, 0)};
    data.Levels[1]->LevelId = LevelId(1, 2, 3);
    LevelsListAsset asset;
    Engine::ScopedLogCapture log;
    asset.SetConfigData(data);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "Level #0 goal ClientsCount=12 > (5+6). Change to 11"));
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1U);
    EXPECT_EQ(asset.levels[0]->Goals->CallsCount, 11);
    EXPECT_EQ(asset.levels[1]->Goals->CallsCount, 12);
    // A missing LevelId comes from the Id less one: 7 gives (0, 0, 6). The second row brought its
    // own and keeps it.
    EXPECT_EQ(asset.levels[0]->LevelId, LevelId(0, 0, 6));
    EXPECT_EQ(asset.levels[1]->LevelId, LevelId(1, 2, 3));
    EXPECT_EQ(asset.lastUpdateUtc, 1767225600);

    // A row without goals is refused with its index, not dereferenced.
    data.Levels[2]->Goals.reset();
    EXPECT_THROW(asset.SetConfigData(data), std::invalid_argument);
}

TEST_F(ConfigAssets, LocksServicesIconsAndVisuals) {
    // A level may be written as text, `0-0-1`, or as an object with named parts. Both give region,
    // location and level in that order.
    Write("Configs/LocksDefsAsset.json", R"({"locks": {"MainMenu": "0-0-1", "Drone": {"region": 0, "location": 1, "level": 5}}})");
    // The last value is a single space, which counts as not set, so its accessor falls back to the
    // application identifier.
    Write("Configs/ServicesConfigAsset.json", R"({"services": {"configName": "dev", "adNetworkAppKey": "k1", "appsFlyerAppID": " "}})");
    Write("Icons/Rewards.json", R"({"icons": {"Coin": "icon_coin", "HARD_CURRENCY": "icon_crystal"}})");
    Write("Configs/OffersVisual.json", R"({
        "offersWindows": {"default": "UserInterface/Blueprints/OfferWindow"}, "offersWidgets": {"default": "W"},
        "crystalsConsumablesIcons": {"Big": "cb", "Little": "cl"},
        "boostersConsumablesIcons": {"Drone": {"Big": "db", "Little": "dl"}},
        "offersImages": {"QZ_BEST_SET": {"Main": "best"}}})");

    const auto locks = LocksDefsAsset::LoadDefault()->GetConfigData();
    EXPECT_EQ(*locks->Locks.Find(Quarvel::Core::State::LockId::MainMenu), LevelId(0, 0, 1));
    EXPECT_EQ(*locks->Locks.Find(Quarvel::Core::State::LockId::Drone), LevelId(0, 1, 5));
    // A lock that the file does not list gives a null pointer, not a default level, so callers
    // must check before dereferencing.
    EXPECT_EQ(locks->Locks.Find(Quarvel::Core::State::LockId::Ads), nullptr);

    const auto services = ServicesConfigAsset::LoadDefault()->GetConfigData();
    EXPECT_EQ(services->AdNetworkAppKey(), "k1");
    EXPECT_EQ(services->AppsFlyerAppID(), ServicesConfigData::ApplicationIdentifier());
    // The accessor looks at the field at the time of the call, so a value assigned after loading
    // takes effect at once.
    services->appsFlyerAppID = "af";
    EXPECT_EQ(services->AppsFlyerAppID(), "af");

    const auto icons = Engine::Resources::Load<RewardIconsAsset>("Icons/Rewards");
    ASSERT_TRUE(icons);
    EXPECT_EQ(icons->Count(), 2U);
    EXPECT_EQ((*icons)[Quarvel::Core::State::RewardType::Coin], "icon_coin");
    EXPECT_FALSE(icons->ContainsKey(Quarvel::Core::State::RewardType::Drone));
    std::string icon;
    EXPECT_TRUE(icons->TryGetValue(Quarvel::Core::State::RewardType::HARD_CURRENCY, icon));
    EXPECT_EQ(icon, "icon_crystal");
    EXPECT_EQ(icons->Keys().front(), Quarvel::Core::State::RewardType::Coin);

    const auto visual = OffersVisual::Load();
    ASSERT_TRUE(visual);
    EXPECT_EQ(*visual->offersWindows.Find("default"), "UserInterface/Blueprints/OfferWindow");
    EXPECT_EQ(visual->boostersConsumablesIcons.Find(Quarvel::Core::State::RewardType::Drone)->Little, "dl");
    // The file gives only Main for this set; an image field that is left out does not make the
    // load fail.
    EXPECT_EQ(visual->offersImages.Find(Quarvel::Core::State::OffersIcons::QZ_BEST_SET)->Shine, "");
}

} // namespace

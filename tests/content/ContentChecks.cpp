/*
 * Checks the content of an assets folder and returns the problems as lines of text. CheckContent
 * points the application at the folder, loads the configs through one Checker and hands the loaded
 * objects to the check functions. These add to the same list and mostly carry on after a problem,
 * so a single run reports as much as it can. A config that didn't load arrives as null, already
 * reported, and the checks that need it are skipped or shortened. Several checks compare two
 * configs, so a problem may be mended in either of them.
 */
#include "content/ContentChecks.h"

#include "core/config/LevelConfigData.h"
#include "core/config/LevelsListAsset.h"
#include "core/config/LocksDefsAsset.h"
#include "core/config/RegionsConfigAsset.h"
#include "core/config/RewardIconsAsset.h"
#include "core/config/ServicesConfigAsset.h"
#include "core/config/defs/DefsHolder.h"
#include "core/config/defs/LevelsDefs.h"
#include "core/config/sheets/GoogleSheetData.h"
#include "core/config/sheets/SheetParsers.h"
#include "core/utils/EnumTraits.h"
#include "engine/Application.h"
#include "engine/iso/IsoMapLoader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteLibrary.h"
#include "game/UpgradeAttribute.h"
#include "game/upgrades/UpgradeShop.h"
#include "meta/BoosterName.h"
#include "meta/LockId.h"
#include "meta/RewardsController.h"
#include "meta/upgrades/UpgradeType.h"
#include "services/gdpr/BackendConfig.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <utility>

namespace QuarvelTest {

namespace {

using Quarvel::Core::Utils::EnumTraits;
namespace Configs = Quarvel::Configs;
namespace Defs = Quarvel::Core::Defs;
namespace State = Quarvel::Core::State;

// These serve both as the paths to load from and as the asset name in front of each problem.
constexpr const char* DefsAsset = "Configs/Defs";
constexpr const char* LevelsAsset = "Configs/LevelsListAsset";
constexpr const char* LocksAsset = "Configs/LocksDefsAsset";
constexpr const char* RegionsAsset = "Configs/RegionsConfigAsset";
constexpr const char* EnglishAsset = "Localization/English";
constexpr const char* GermanAsset = "Localization/German";
constexpr const char* UpgradeShopAsset = "Configs/UpgradeShop";

// Names of elements directly under the XML root. Only their presence is tested, so an empty
// section passes.
constexpr const char* Sections[] = {"customer_order_defs", "boosters",      "stations",         "couriers", "lives",
                                    "start_balance",       "player_return", "progress_rewards", "ads",      "daily_bonus"};

// Collects the problems of one CheckContent run. The checks take it by reference, so the lines
// come out in the order in which the checks ran.
class Checker {
public:
    std::vector<std::string> Problems;

    void Fail(const std::string& asset, const std::string& what) { Problems.push_back(asset + ": " + what); }

    // Runs a load; its exception becomes a problem of the asset and the result stays empty.
    template <typename T>
    std::shared_ptr<T> Load(const std::string& asset, const std::function<std::shared_ptr<T>()>& load) {
        // A load that returns null without throwing is reported as missing. A null result
        // therefore means that a problem has been added already, and callers need only test the
        // pointer.
        try {
            auto result = load();
            if (!result) Fail(asset, "missing");
            return result;
        } catch (const std::exception& e) {
            Fail(asset, e.what());
            return nullptr;
        }
    }
};

// Gives the EnumTraits spelling of a value. Shop items are looked up and term keys are built with
// it too, so the spelling matters beyond the messages.
template <typename E>
std::string Name(E value) {
    return EnumTraits<E>::ToString(value);
}

// Reads the XML text itself and not the parsed definitions, so it also works when the holder
// failed to load.
void CheckSectionsPresent(Checker& check) {
    const auto text = Engine::Resources::LoadText(DefsAsset);
    if (!text) return; // reported by the holder's load
    pugi::xml_document document;
    // Stops on text that doesn't parse, since a half-read document would make sections look
    // missing that are there.
    if (!document.load_string(text->c_str())) return;
    const pugi::xml_node root = document.child("root");
    for (const char* section : Sections)
        if (!root.child(section)) check.Fail(DefsAsset, fmt::format("section \"{0}\" is missing", section));
}

// Compares the enums with the definitions and then the definitions with one another. The loops run
// over the enum members, so a newly added objective or booster fails here until the definitions
// cover it.
void CheckDefs(Checker& check, const Quarvel::Core::DefsHolder& defs) {
    for (const auto& member : EnumTraits<Defs::ObjectiveType>::Members())
        if (!defs.CustomerOrderDefs.ScoreByGoal.Contains(member.Value))
            check.Fail(DefsAsset, fmt::format("objective {0} has no score multiplier", member.Name));

    for (const auto& member : EnumTraits<State::BoosterName>::Members()) {
        // None means no booster and needs no definition; the loop further down demands the
        // reverse, that no definition carries it.
        if (member.Value == State::BoosterName::None) continue;
        bool found = false;
        for (const auto& booster : defs.BoostersDefs.Boosteres()) found = found || booster.Name == member.Value;
        if (!found) check.Fail(DefsAsset, fmt::format("booster {0} has no definition", member.Name));
    }
    for (const auto& booster : defs.BoostersDefs.Boosteres())
        if (booster.Name == State::BoosterName::None) check.Fail(DefsAsset, "a booster names no booster (None)");

    const auto& stations = defs.StationsDefs;
    for (const auto& [food, station] : stations.FoodStations()) {
        // Stations without a service type are passed over. The courier's speed is thus checked
        // only when some station is serviced, and with none a speed of 0 is accepted.
        if (!station.ServiceType) continue;
        if (stations.CargoStation.CargoType != *station.ServiceType)
            check.Fail(DefsAsset, fmt::format("food station {0} is serviced with {1} but the cargo station supplies {2}", Name(food),
                                              Name(*station.ServiceType), Name(stations.CargoStation.CargoType)));
        // The negated comparison also catches a NaN speed, which "Speed <= 0" would let through.
        if (!(defs.CourierDefs.CargoCourier.Speed > 0.0F))
            check.Fail(DefsAsset, fmt::format("cargo courier speed {0} must be above 0 for the serviced station {1}",
                                              defs.CourierDefs.CargoCourier.Speed, Name(food)));
    }
    // Only too few tiers fail: 4 are reported, 5 or more pass.
    if (defs.DailyBonusDefs.Tiers().size() < 5)
        check.Fail(DefsAsset, fmt::format("daily bonus has {0} tiers, the game shows 5", defs.DailyBonusDefs.Tiers().size()));
}

// Chests are keyed by a level index written as text. When the level list didn't load, levelsCount
// is 0 and each authored chest with a proper index is reported as lying beyond the levels.
void CheckChests(Checker& check, const Quarvel::Core::DefsHolder& defs, std::size_t levelsCount) {
    // The chest ids the text itself defines come before the repeated ones.
    const auto& dict = defs.ProgressRewardInfo.RewardsDict();
    // The generated entries are the number of source ids times RepeatCount, and they fill the end
    // of the dictionary. If 2 ids were repeated 10 times, a dictionary of 26 entries would hold 6
    // authored ones, at positions 0 to 5. A dictionary smaller than the generated part is checked
    // whole, which also keeps the unsigned subtraction from wrapping.
    constexpr std::size_t repeated = State::ProgressRewardInfo::RepeatedSourceIds.size() * State::ProgressRewardInfo::RepeatCount;
    const std::size_t authored = dict.Size() >= repeated ? dict.Size() - repeated : dict.Size();
    for (std::size_t i = 0; i < authored; ++i) {
        const auto& [id, reward] = dict.EntryAt(i);
        // Stays -1 when stoll throws because the id is no number or too large, so such ids are
        // reported by the test below.
        std::int64_t index = -1;
        try {
            index = std::stoll(id);
        } catch (const std::exception&) {
        }
        // Writing the number back must give the same text. stoll alone would accept "7x" and "07"
        // as 7, but "7" differs from both, so they are reported.
        if (index < 0 || std::to_string(index) != id) {
            check.Fail(DefsAsset, fmt::format("chapter chest id '{0}' is no level index", id));
            continue;
        }
        if (reward.Rewards().empty()) check.Fail(DefsAsset, fmt::format("chapter chest {0} has no reward", id));
        // Indices count from 0: with 20 levels, chest 19 is the last valid one and 20 is reported.
        if (static_cast<std::size_t>(index) >= levelsCount)
            check.Fail(DefsAsset, fmt::format("chapter chest {0} lies beyond the {1} defined levels", id, levelsCount));
    }
}

// Every authored reward must pay something; its kind was checked when it was read (an unknown
// kind stops the load), so each one reaches a controller at play.
void CheckRewards(Checker& check, const Quarvel::Core::DefsHolder& defs) {
    // A start balance of 0 is valid in both currencies.
    if (defs.StartBalance.SoftCurrency < 0 || defs.StartBalance.HardCurrency < 0)
        check.Fail(DefsAsset, fmt::format("start balance {0} is below 0", defs.StartBalance.ToString()));
    // Shared by all reward lists. A count of 0 fails like a negative one, while an empty list
    // passes here; CheckChests reports authored chests that have no reward.
    const auto checkList = [&](const std::string& where, const std::vector<State::RewardInfo>& rewards) {
        for (const auto& reward : rewards)
            if (reward.RewardCount <= 0)
                check.Fail(DefsAsset, fmt::format("{0}: reward {1} has the count {2}", where, Name(reward.RewardType), reward.RewardCount));
    };
    // Walks the whole dictionary, so the repeated chests are checked here too, unlike in
    // CheckChests.
    for (const auto& [id, chest] : defs.ProgressRewardInfo.RewardsDict()) checkList("chapter chest " + id, chest.Rewards());
    for (const auto& tier : defs.DailyBonusDefs.Tiers()) checkList("daily bonus " + Name(tier.BonusTierName), tier.BaseReward.Rewards());
    for (const auto& player : defs.PlayerReturn.Players()) {
        checkList("returning player " + Name(player.PlayerType) + " base reward", player.BaseReward.Rewards());
        checkList("returning player " + Name(player.PlayerType) + " main reward", player.MainReward.Rewards());
    }
    // The single replacement reward is wrapped in a list of one to go through the same check.
    checkList("returning player reward replacement", {defs.PlayerReturn.RewardReplacement});
}

// Builds the level definitions from the config data, then checks the decks and each level. If the
// build throws, the check ends, as the rest reads the built levels. A null defs drops only the
// test that each food has a station.
void CheckLevels(Checker& check, Configs::LevelsListAsset& list, const Quarvel::Core::DefsHolder* defs) {
    std::shared_ptr<Defs::LevelsDefs> levels;
    try {
        levels = Defs::LevelsDefs::FromConfigData(*list.GetConfigData());
    } catch (const std::exception& e) {
        check.Fail(LevelsAsset, e.what());
        return;
    }
    if (levels->Levels().empty()) check.Fail(LevelsAsset, "no level");
    if (levels->RepeatableLevels().empty()) check.Fail(LevelsAsset, "no repeatable level: players past the last level have nothing to play");
    if (!list.ClientsDeck || list.ClientsDeck->ids.empty()) check.Fail(LevelsAsset, "the clients deck is missing or empty");
    if (!list.PlacementDeck || list.PlacementDeck->ids.empty()) check.Fail(LevelsAsset, "the placement deck is missing or empty");
    for (const auto& [deck, name] : {std::pair{list.ClientsDeck, "clients"}, std::pair{list.PlacementDeck, "placement"}}) {
        // A null deck was reported just above.
        if (!deck) continue;
        if (std::find(deck->ids.begin(), deck->ids.end(), std::string()) != deck->ids.end())
            check.Fail(LevelsAsset, fmt::format("the {0} deck deals an empty id", name));
    }

    for (const auto& level : levels->Levels()) {
        const auto& row = level.LevelConfigData();
        // All orders of the level, fixed and generated together, are the upper limit for the
        // recycle count and the three goals. With 2 tutorial orders and 5 generated ones the total
        // is 7, so a goal of 7 passes and 8 is reported.
        const std::int32_t orders = static_cast<std::int32_t>(level.TutorialOrders.size()) + level.GeneratedOrders();
        const auto fail = [&](const std::string& what) { check.Fail(LevelsAsset, fmt::format("level {0}: {1}", row.Id, what)); };
        if (row.RecycleCount > orders) fail(fmt::format("RecycleCount {0} exceeds its orders {1}", row.RecycleCount, orders));
        if (orders <= 0) fail("no orders");
        if (level.LoseTimer.Span <= 0) fail(fmt::format("LoseTimerSec {0} must be above 0", row.LoseTimerSec));
        if (level.Goals.ClientsCount > orders) fail(fmt::format("CallsCount {0} exceeds its orders {1}", level.Goals.ClientsCount, orders));
        if (level.Goals.LikesCount > orders) fail(fmt::format("LikesCount {0} exceeds its orders {1}", level.Goals.LikesCount, orders));
        if (level.Goals.EmojiCount > orders) fail(fmt::format("SmilesCount {0} exceeds its orders {1}", level.Goals.EmojiCount, orders));
        if (row.OrdersDeck &&
            std::find(row.OrdersDeck->foods.begin(), row.OrdersDeck->foods.end(), Quarvel::Game::FoodType::NONE) != row.OrdersDeck->foods.end())
            fail(fmt::format("the order deck '{0}' deals the food NONE", row.OrdersDeck->ResourcePath()));
        // Counts the tutorial orders by size, to be held against the level's SingleOrders and
        // DoubleOrders. With SingleOrders 3, four one-food tutorial orders are reported. Orders of
        // three foods enter neither count.
        std::int32_t tutorialSingles = 0;
        std::int32_t tutorialDoubles = 0;
        for (std::size_t i = 0; i < level.TutorialOrders.size(); ++i) {
            const auto& order = level.TutorialOrders[i];
            tutorialSingles += order.OrderItems.size() == 1 ? 1 : 0;
            tutorialDoubles += order.OrderItems.size() == 2 ? 1 : 0;
            if (order.ClientId.empty() || order.PreferredPlaceId.empty()) fail(fmt::format("tutorial order {0} has no client or no place", i + 1));
            // Only the upper limit is tested here; an order without any food is reported by the
            // next test.
            if (order.OrderItems.size() > 3)
                fail(fmt::format("tutorial order {0} has {1} foods; a plate holds 1 to 3", i + 1, order.OrderItems.size()));
            if (order.OrderItems.empty() ||
                std::find(order.OrderItems.begin(), order.OrderItems.end(), Quarvel::Game::FoodType::NONE) != order.OrderItems.end())
                fail(fmt::format("tutorial order {0} has no food or the food NONE", i + 1));
        }
        // The generator counts the tutorial orders in; beyond the counts they would be orders the counts never foresaw.
        if (tutorialSingles > row.SingleOrders)
            fail(fmt::format("{0} one-food tutorial orders exceed SingleOrders {1}", tutorialSingles, row.SingleOrders));
        if (tutorialDoubles > row.DoubleOrders)
            fail(fmt::format("{0} two-food tutorial orders exceed DoubleOrders {1}", tutorialDoubles, row.DoubleOrders));
        // Food stations come from the definitions, so without them the level is finished here.
        if (!defs) continue;
        // Merges the foods of the tutorial orders and of the order deck, so a food without a
        // station is reported once per level however often it is dealt.
        std::set<Quarvel::Game::FoodType> foods;
        for (const auto& order : level.TutorialOrders) foods.insert(order.OrderItems.begin(), order.OrderItems.end());
        if (row.OrdersDeck) foods.insert(row.OrdersDeck->foods.begin(), row.OrdersDeck->foods.end());
        for (auto food : foods)
            if (!defs->StationsDefs.FoodStations().Contains(food)) fail(fmt::format("food {0} has no food station", Name(food)));
    }
}

// First demands a level for each lock, then a valid place for each of those levels. The second
// part needs the regions and is left out when they are null.
void CheckLocks(Checker& check, const Configs::LocksConfigData& locks, const Configs::RegionsConfigData* regions) {
    for (const auto& member : EnumTraits<State::LockId>::Members()) {
        // Invalid stands for no lock, so no opening level is expected for it.
        if (member.Value == State::LockId::Invalid) continue;
        if (!locks.Locks.Contains(member.Value)) check.Fail(LocksAsset, fmt::format("lock {0} has no level", member.Name));
    }
    if (!regions) return;
    // Every opening level is a level of a configured location.
    for (const auto& [lock, level] : locks.Locks) {
        const auto& all = regions->Regions();
        // The order of the conditions matters: each index is proved to be in range before a later
        // condition uses it to reach into the regions or the locations. All three count from 0, so
        // in a location of 20 levels the level 19 is accepted and 20 is not.
        const bool known =
            level.Region >= 0 && static_cast<std::size_t>(level.Region) < all.size() && level.Location >= 0 &&
            static_cast<std::size_t>(level.Location) < all[static_cast<std::size_t>(level.Region)].Locations().size() && level.Level >= 0 &&
            level.Level < all[static_cast<std::size_t>(level.Region)].Locations()[static_cast<std::size_t>(level.Location)].LevelsCount();
        if (!known)
            check.Fail(LocksAsset, fmt::format("lock {0} opens at {1}-{2}-{3}, which is no level of a configured location",
                                               EnumTraits<State::LockId>::ToString(lock), level.Region, level.Location, level.Level));
    }
}

void CheckRegions(Checker& check, const Configs::RegionsConfigData& regions, std::size_t levelsCount) {
    if (regions.Regions().empty()) check.Fail(RegionsAsset, "no region");
    // Works by position, because the last progress level below must repeat the position of the
    // region and location that hold it.
    for (std::size_t r = 0; r < regions.Regions().size(); ++r) {
        const auto& region = regions.Regions()[r];
        if (region.Locations().empty()) check.Fail(RegionsAsset, fmt::format("region '{0}' has no location", region.Name()));
        for (std::size_t l = 0; l < region.Locations().size(); ++l) {
            const auto& location = region.Locations()[l];
            const auto fail = [&](const std::string& what) { check.Fail(RegionsAsset, fmt::format("location '{0}': {1}", location.Name(), what)); };
            if (location.Chapters().empty()) fail("no chapter");
            const auto& last = location.LastProgressLevel();
            // In the second location of the first region the value must read 0-1-x, with x below
            // both the location's own count and the size of the whole level list. A location
            // copied to another place without changing these numbers is reported. If the level
            // list didn't load, levelsCount is 0 and the last test fails for each location.
            if (last.Region != static_cast<std::int32_t>(r) || last.Location != static_cast<std::int32_t>(l) || last.Level < 0 ||
                last.Level >= location.LevelsCount() || static_cast<std::size_t>(last.Level) >= levelsCount)
                fail(fmt::format("last progress level {0}-{1}-{2} is not one of its {3} levels", last.Region, last.Location, last.Level,
                                 location.LevelsCount()));
        }
    }
}

// Positions count from 0 and ids from 1, so the level at #4 must have id 5. A level inserted in
// the middle makes each later one fail until it is renumbered.
void CheckLevelOrder(Checker& check, const Configs::LevelsListAsset& list) {
    for (std::size_t i = 0; i < list.levels.size(); ++i) {
        const std::int32_t expected = static_cast<std::int32_t>(i) + 1;
        if (list.levels[i]->Id != expected)
            check.Fail(LevelsAsset, fmt::format("the level at #{0} has id {1}; level ids run 1..N in order, so it should be {2}", i,
                                                list.levels[i]->Id, expected));
    }
}

// Every place id of the decks and the fixed orders is an order place of every map, drawn with a
// sprite that exists; every client id has its sprite "Clients/<id>".
void CheckPlacesAndClients(Checker& check, const Configs::LevelsListAsset& list, const std::filesystem::path& root) {
    // This is a library of its own, not the shared instance, and LoadAll has to run before the
    // first Contains.
    Engine::SpriteLibrary sprites;
    sprites.LoadAll();
    std::vector<Engine::Iso::IsoMap> maps;
    std::error_code error;
    // With an error_code a folder that can't be opened gives an empty range instead of an
    // exception, so it ends as "no map" below.
    for (const auto& entry : std::filesystem::directory_iterator(root / "Maps", error)) {
        if (entry.path().extension() != ".json") continue;
        const std::string asset = "Maps/" + entry.path().stem().string();
        try {
            maps.push_back(Engine::Iso::IsoMapLoader::Load(entry.path()));
            // Source is set to the asset name so that later problems name the map in the same way
            // as a failed load does.
            maps.back().Source = asset;
        } catch (const std::exception& e) {
            // A map that can't be read is reported and left out; the ids are still checked against
            // the others.
            check.Fail(asset, e.what());
        }
    }
    if (maps.empty()) check.Fail("Maps", "no map");
    for (const auto& map : maps) {
        for (const auto& object : map.Objects) {
            // Objects of other kinds are not checked for their sprite.
            if (object.Kind == "order_place" && !sprites.Contains(object.Sprite))
                check.Fail(map.Source, fmt::format("order place '{0}' has no sprite '{1}'", object.Name, object.Sprite));
        }
    }
    // An id must be an order place on each map, not just on one: with two maps, an id drawn on
    // only the first gives one problem, naming the second. The kind counts as well, so an object
    // of that name with another kind fails. Without any map the loop reports nothing, as "no map"
    // was added already.
    const auto place = [&](const std::string& asset, const std::string& where, const std::string& id) {
        for (const auto& map : maps) {
            const auto* object = map.FindObject(id);
            if (!object || object->Kind != "order_place")
                check.Fail(asset, fmt::format("{0}place '{1}' is no order place of {2}", where, id, map.Source));
        }
    };
    // The text in front names the level and order for fixed orders and is empty for deck ids,
    // whose problem carries the deck's own path.
    const auto client = [&](const std::string& asset, const std::string& where, const std::string& id) {
        if (!sprites.Contains("Clients/" + id)) check.Fail(asset, fmt::format("{0}client '{1}' has no sprite 'Clients/{1}'", where, id));
    };
    if (list.PlacementDeck)
        for (const auto& id : list.PlacementDeck->ids) place(list.PlacementDeck->ResourcePath(), "", id);
    if (list.ClientsDeck)
        for (const auto& id : list.ClientsDeck->ids) client(list.ClientsDeck->ResourcePath(), "", id);
    // Fixed orders can name places and clients that the decks don't hold, so they are checked
    // separately. The message counts the orders from 1.
    for (const auto& level : list.levels) {
        for (std::size_t i = 0; i < level->TutorialOrders.size(); ++i) {
            const auto& order = level->TutorialOrders[i];
            const std::string where = fmt::format("level {0}, fixed order {1}: ", level->Id, i + 1);
            place(LevelsAsset, where, order.PlaceId);
            client(LevelsAsset, where, order.ClientId);
        }
    }
}

// Each location's chapters hold its levels, and the locations of the regions hold the list.
void CheckRegionSizes(Checker& check, const Configs::RegionsConfigData& regions, std::size_t levelsCount) {
    // Two sums are compared: a location's chapters against its levelsCount, and all the
    // levelsCount values against the level list. Locations of 20 and 15 levels need a list of 35.
    std::size_t total = 0;
    for (const auto& region : regions.Regions()) {
        for (const auto& location : region.Locations()) {
            std::size_t chapters = 0;
            for (const auto& chapter : location.Chapters()) chapters += chapter.Levels.size();
            // A negative levelsCount becomes a huge unsigned number in this cast, so it never
            // equals the chapters' sum and is reported.
            if (chapters != static_cast<std::size_t>(location.LevelsCount()))
                check.Fail(RegionsAsset, fmt::format("location '{0}': its chapters hold {1} levels, its levelsCount says {2}", location.Name(),
                                                     chapters, location.LevelsCount()));
            // Negative counts enter the total as 0, since casting them would wrap the sum.
            total += static_cast<std::size_t>(std::max(0, location.LevelsCount()));
        }
    }
    if (total != levelsCount) check.Fail(RegionsAsset, fmt::format("the locations hold {0} levels, the level list {1}", total, levelsCount));
}

// A goal shows only once its feature is open: no level before the lock's level has it.
void CheckGoalsAfterLocks(Checker& check, const Configs::LevelsListAsset& list, const Configs::LocksConfigData& locks) {
    // Ties a goal to the lock that opens it. Count is a pointer to member, so a single loop can
    // read a different field of the goal data for each entry; Field is that field's name for the
    // message.
    struct Goal {
        State::LockId Lock;
        const char* Field;
        std::int32_t Configs::GoalConfigData::*Count;
    };
    const Goal goals[] = {{State::LockId::Likes, "LikesCount", &Configs::GoalConfigData::LikesCount},
                          {State::LockId::Emoji, "SmilesCount", &Configs::GoalConfigData::SmilesCount},
                          {State::LockId::ClientsGoal, "CallsCount", &Configs::GoalConfigData::CallsCount}};
    for (const auto& goal : goals) {
        const auto* lock = locks.Locks.Find(goal.Lock);
        if (!lock) continue; // reported as a missing lock
        for (const auto& level : list.levels) {
            // A level without goals, or with a count of 0 for this one, doesn't show the goal and
            // may come at any point.
            if (!level->Goals || (*level->Goals).*goal.Count <= 0) continue;
            // With a lock that opens at level index 5, the goal is reported at index 4 and
            // accepted from 5 on.
            if (level->LevelId.Level < lock->Level)
                check.Fail(LevelsAsset, fmt::format("level {0}: {1} {2} comes before its feature {3} opens at level index {4}", level->Id, goal.Field,
                                                    (*level->Goals).*goal.Count, Name(goal.Lock), lock->Level));
        }
    }
}

// The shipped list is what the importer makes of the authored sheets.
void CheckImportedFromSource(Checker& check, const Configs::LevelsListAsset& list, const std::filesystem::path& root) {
    // Imports the sheets anew into a second list and compares it with the loaded one. An edit made
    // to only one of the two, the sheets or the list, shows up here.
    const auto folder = root / "Source" / "Levels";
    try {
        const auto sheet = Configs::GoogleSheets::GoogleSheetData::FromCsvFolder(folder);
        Configs::LevelsListAsset imported;
        imported.SetConfigData(Configs::GoogleSheets::LevelsListParser().Parse(sheet->sheets));
        // The sizes must agree first, because the loop below uses one index for both lists.
        if (imported.levels.size() != list.levels.size()) {
            check.Fail(LevelsAsset, fmt::format("holds {0} levels, a fresh import of Source/Levels {1}", list.levels.size(), imported.levels.size()));
            return;
        }
        for (std::size_t i = 0; i < list.levels.size(); ++i) {
            // Compares the level data itself. The pointers would always differ, as the import
            // creates its own objects.
            if (!(*list.levels[i] == *imported.levels[i]))
                check.Fail(LevelsAsset, fmt::format("level {0} differs from a fresh import of Source/Levels: run quarvel_import --levels-csv",
                                                    list.levels[i]->Id));
        }
    } catch (const std::exception& e) {
        // Sheets that can't be read or parsed are reported against their folder, not against the
        // level list.
        check.Fail("Source/Levels", e.what());
    }
}

// The English and German tables hold the same terms, each with the same parameters, and every
// parameter is written {[NAME]}, the form the parameter filling replaces.
void CheckTermTables(Checker& check) {
    // The table's "terms", or null (reported).
    const auto load = [&](const char* asset) -> std::shared_ptr<const nlohmann::json> {
        try {
            auto json = Engine::Resources::LoadJson(asset);
            // The returned pointer refers to "terms" but shares ownership of the whole document,
            // so the table stays valid after the local pointer is gone.
            if (json && json->contains("terms") && json->at("terms").is_object())
                return std::shared_ptr<const nlohmann::json>(json, &json->at("terms"));
            check.Fail(asset, "no \"terms\" object");
        } catch (const std::exception& e) {
            check.Fail(asset, e.what());
        }
        return nullptr;
    };
    const auto english = load(EnglishAsset);
    const auto german = load(GermanAsset);
    // With one table missing there is nothing to compare, and the load has reported it.
    if (!english || !german) return;
    // Finds each opening brace with the text up to the closing one. The closing brace is optional,
    // so an unfinished "{[NAME" is found too and then fails the stricter pattern below.
    static const std::regex braces(R"(\{[^{}]*\}?)");
    // Capitals, digits, spaces and underscores are allowed inside: "{[USER ID]}" passes, while
    // "{NAME}" and "{[name]}" are reported.
    static const std::regex parameter(R"(\{\[[A-Z0-9 _]+\]\})");
    const auto parameters = [&](const char* asset, const std::string& term, const nlohmann::json& value) {
        // Being a set, it ignores order and repetition: a translation may move a parameter or use
        // it twice without counting as different.
        std::set<std::string> names;
        if (!value.is_string()) {
            check.Fail(asset, fmt::format("term \"{0}\" is not a text", term));
            return names;
        }
        const std::string text = value.get<std::string>();
        for (auto it = std::sregex_iterator(text.begin(), text.end(), braces); it != std::sregex_iterator(); ++it) {
            const std::string found = it->str();
            if (std::regex_match(found, parameter)) {
                names.insert(found);
            } else {
                check.Fail(asset, fmt::format("term \"{0}\": parameter {1} is not written {{[NAME]}}", term, found));
            }
        }
        return names;
    };
    // Looks for each term of the first table in the other one. A missing term is reported against
    // the table that lacks it.
    const auto compare = [&](const char* asset, const nlohmann::json& terms, const char* otherAsset, const nlohmann::json& other) {
        for (const auto& [term, value] : terms.items()) {
            if (!other.contains(term)) {
                check.Fail(otherAsset, fmt::format("term \"{0}\" of {1} is missing", term, asset));
                continue;
            }
            // This compares pointers and not text, so it works only while callers pass the
            // EnglishAsset constant itself.
            if (asset != EnglishAsset) continue; // the pair is compared once
            const auto mine = parameters(asset, term, value);
            const auto theirs = parameters(otherAsset, term, other.at(term));
            if (mine != theirs) check.Fail(otherAsset, fmt::format("term \"{0}\" has other parameters than in {1}", term, asset));
        }
    };
    // The first call finds terms that German lacks and compares the parameters; the second only
    // finds terms that English lacks.
    compare(EnglishAsset, *english, GermanAsset, *german);
    compare(GermanAsset, *german, EnglishAsset, *english);
}

// Every value gameplay reads, with the class of value asset it needs.
template <typename Asset>
bool Is(const Configs::AUpgradeableAsset& asset) {
    // On a pointer, dynamic_cast gives null for a wrong class instead of throwing, so this is a
    // plain yes or no. Classes derived from Asset count as fitting.
    return dynamic_cast<const Asset*>(&asset) != nullptr;
}

// One demand on the shop: the item of this Type must hold a value for Attribute whose class passes
// Fits. Kind is that class's name for the message and must be kept in step with Fits by hand.
struct RequiredValue {
    Quarvel::Meta::UpgradeType Type;
    Quarvel::Game::UpgradeAttribute Attribute;
    bool (*Fits)(const Configs::AUpgradeableAsset&);
    const char* Kind;
};

void CheckUpgradeShop(Checker& check, const Quarvel::Game::UpgradeShop& shop) {
    using Quarvel::Game::UpgradeAttribute;
    using Quarvel::Meta::UpgradeType;
    // The shop's own findings come first; the rest tests what the shop must hold for each upgrade
    // and whether its tiers make sense.
    for (const auto& problem : shop.FindProblems()) check.Fail(UpgradeShopAsset, problem);

    // Items are looked up by the enum member's name, so an item spelled differently counts as
    // missing.
    for (const auto& member : EnumTraits<UpgradeType>::Members())
        if (!shop.GetItem(std::string(member.Name))) check.Fail(UpgradeShopAsset, fmt::format("upgrade {0} has no item", member.Name));

    // The table lists only what must be there; an item may hold further attributes without a
    // problem. When gameplay starts to read another value, it needs a row here to be checked.
    static const RequiredValue required[] = {
        {UpgradeType::SodaStation, UpgradeAttribute::Slots, &Is<Configs::UpgradeableSlotsAsset>, "UpgradeableSlotsAsset"},
        {UpgradeType::SodaStation, UpgradeAttribute::ProductionTime, &Is<Configs::UpgradeableTimeSecAsset>, "UpgradeableTimeSecAsset"},
        {UpgradeType::HotdogStation, UpgradeAttribute::ProductionTime, &Is<Configs::UpgradeableTimeSecAsset>, "UpgradeableTimeSecAsset"},
        {UpgradeType::Recycling, UpgradeAttribute::OperationTime, &Is<Configs::UpgradeableTimeSecAsset>, "UpgradeableTimeSecAsset"},
        {UpgradeType::Recycling, UpgradeAttribute::CoinsIncome, &Is<Configs::UpgradeableRewardAsset>, "UpgradeableRewardAsset"},
        {UpgradeType::SodaReward, UpgradeAttribute::CoinsIncome, &Is<Configs::UpgradeableRewardAsset>, "UpgradeableRewardAsset"},
        {UpgradeType::HotdogReward, UpgradeAttribute::CoinsIncome, &Is<Configs::UpgradeableRewardAsset>, "UpgradeableRewardAsset"},
        {UpgradeType::FriesReward, UpgradeAttribute::CoinsIncome, &Is<Configs::UpgradeableRewardAsset>, "UpgradeableRewardAsset"},
        {UpgradeType::ScooterImprovement, UpgradeAttribute::MaxSpeed, &Is<Configs::UpgradeableIsoVelocityAsset>, "UpgradeableIsoVelocityAsset"},
        {UpgradeType::CallCenter, UpgradeAttribute::CoinsIncome, &Is<Configs::UpgradeableRewardAsset>, "UpgradeableRewardAsset"},
        {UpgradeType::CallCenter, UpgradeAttribute::PatienceBonus, &Is<Configs::UpgradeableTimeConfigAsset>, "UpgradeableTimeConfigAsset"},
    };
    for (const auto& value : required) {
        const auto* item = shop.GetItem(Name(value.Type));
        // The loop over the upgrade types has already reported a missing item.
        if (!item) continue;
        const auto* asset = item->upgrades.Find(value.Attribute);
        // Find gives a pointer to the stored asset pointer, so an absent attribute and one that
        // holds null both count as having no value.
        if (!asset || !*asset) check.Fail(UpgradeShopAsset, fmt::format("item {0} has no {1} value", Name(value.Type), Name(value.Attribute)));
        else if (!value.Fits(**asset))
            check.Fail(UpgradeShopAsset, fmt::format("item {0}, {1}: value asset '{2}' must be an {3}", Name(value.Type), Name(value.Attribute),
                                                     (*asset)->ResourcePath(), value.Kind));
    }

    // The clients' patience: a band may last 0 s (it passes at once), never less.
    if (const auto* item = shop.GetItem(Name(UpgradeType::CallCenter))) {
        const auto* asset = item->upgrades.Find(UpgradeAttribute::PatienceBonus);
        // Becomes null when the value is absent or of another class. The table above reports both
        // cases, so the loop below simply doesn't run.
        const auto* patience = asset && *asset ? dynamic_cast<const Configs::UpgradeableTimeConfigAsset*>(asset->get()) : nullptr;
        for (std::size_t tier = 0; patience && tier < patience->tiers.size(); ++tier) {
            const auto& bands = patience->tiers[tier];
            if (bands.fast < 0.0F || bands.medium < 0.0F || bands.slow < 0.0F)
                check.Fail(UpgradeShopAsset, fmt::format("item CallCenter, tier {0}: a patience band is negative ({1})", tier, bands.ToString()));
        }
    }

    // A tier the player pays for must change what the player sees.
    for (const auto& item : shop.Items()) {
        // Starts at 1 because each tier is compared with the one before it: an item with 3 tiers
        // compares 1 with 0 and 2 with 1.
        for (std::int32_t tier = 1; tier < item->TiersCount(); ++tier) {
            // One attribute that changes is enough for the tier. The comparison uses
            // GetShopItemValue, so a difference that this value doesn't reflect isn't counted as a
            // change.
            bool changes = false;
            for (const auto& [attribute, asset] : item->upgrades)
                changes = changes || (asset && asset->GetShopItemValue(tier) != asset->GetShopItemValue(tier - 1));
            if (!changes) check.Fail(UpgradeShopAsset, fmt::format("item {0}: tier {1} changes no value", item->Name, tier));
        }
    }

    // A price or a delivery time of 0 is valid (free, delivered at once); below 0 is not.
    for (const auto& item : shop.Items()) {
        for (std::size_t tier = 0; tier < item->tiers.size(); ++tier) {
            const auto& data = item->tiers[tier];
            if (data.PriceCoins < 0 || data.PriceCryst < 0)
                check.Fail(UpgradeShopAsset, fmt::format("item {0}, tier {1}: a negative price ({2} coins, {3} crystals)", item->Name, tier,
                                                         data.PriceCoins, data.PriceCryst));
            if (data.DeliveryTime < 0)
                check.Fail(UpgradeShopAsset,
                           fmt::format("item {0}, tier {1}: a negative delivery time ({2} minutes)", item->Name, tier, data.DeliveryTime));
        }
    }

    // Each step holds an item's name, and GetTier gives the tier which that step asks for. Tiers
    // count from 0, so an item with 3 tiers can be recommended up to tier 2.
    const auto& steps = shop.recommendations.values;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        const auto* item = shop.GetItem(steps[step]);
        const std::int32_t tier = shop.recommendations.GetTier(static_cast<std::int32_t>(step));
        if (!item) check.Fail(UpgradeShopAsset, fmt::format("recommendation {0} names no item: '{1}'", step, steps[step]));
        else if (tier >= item->TiersCount())
            check.Fail(UpgradeShopAsset,
                       fmt::format("recommendation {0} asks for tier {1} of {2}, which has {3}", step, tier, steps[step], item->TiersCount()));
    }
}

// Builds the keys of needed texts from enum names and definitions and looks them up in the English
// table. German needs no such pass, because CheckTermTables demands the same terms in both. A new
// enum member fails here until its texts are written.
void CheckTerms(Checker& check, const Quarvel::Core::DefsHolder* defs) {
    const auto json = [&]() -> std::shared_ptr<const nlohmann::json> {
        try {
            return Engine::Resources::LoadJson(EnglishAsset);
        } catch (const std::exception& e) {
            check.Fail(EnglishAsset, e.what());
            return nullptr;
        }
    }();
    if (!json) {
        check.Fail(EnglishAsset, "missing");
        return;
    }
    if (!json->contains("terms") || !json->at("terms").is_object()) {
        check.Fail(EnglishAsset, "no \"terms\" object");
        return;
    }
    // Refers into the loaded document, which json keeps alive until the function ends.
    const auto& terms = json->at("terms");
    const auto need = [&](const std::string& term) {
        // Only the key is tested; CheckTermTables looks at the values.
        if (!terms.contains(term)) check.Fail(EnglishAsset, fmt::format("term \"{0}\" is missing", term));
    };
    for (const char* unit : {"Timer/D", "Timer/H", "Timer/M"}) need(unit);
    // The key comes from the rewards controller itself, so a change of its naming is followed here
    // without an edit.
    for (const auto& member : EnumTraits<State::RewardType>::Members()) need(Quarvel::Core::State::RewardsController::GetTooltipTerm(member.Value));
    for (const auto& member : EnumTraits<Defs::ObjectiveType>::Members()) need("Goals/" + std::string(member.Name));
    // The journal's and the delivery window's texts of every upgrade and characteristic.
    for (const auto& member : EnumTraits<Quarvel::Meta::UpgradeType>::Members())
        for (const char* what : {"Name", "Body", "DeliveryDescription"}) need(fmt::format("CitysUpgrades/UpgradeShop/{0}/{1}", member.Name, what));
    // The attribute Slots needs "Windows/Journal/Specs/Slots/Desc" and, under the same prefix,
    // "Val/Left" and "Val/Right". None is no attribute and has no texts.
    for (const auto& member : EnumTraits<Quarvel::Game::UpgradeAttribute>::Members())
        if (member.Value != Quarvel::Game::UpgradeAttribute::None)
            for (const char* what : {"Desc", "Val/Left", "Val/Right"}) need(fmt::format("Windows/Journal/Specs/{0}/{1}", member.Name, what));
    // The booster texts follow the boosters that are defined, not the enum, so they can be checked
    // only with loaded definitions.
    if (!defs) return;
    for (const auto& booster : defs->BoostersDefs.Boosteres()) {
        need("Boosters/" + Name(booster.Name) + "/Name");
        need("Boosters/" + Name(booster.Name) + "/Description");
    }
}

// The services' settings: the consent backend's entry exists; every address given is usable.
void CheckServices(Checker& check) {
    using com::brasmo::backend::BackendConfig;
    auto backend =
        check.Load<BackendConfig>(BackendConfig::ResourcePath, [] { return Engine::Resources::Load<BackendConfig>(BackendConfig::ResourcePath); });
    if (backend) {
        const auto* release = backend->GetServerConfig("Release");
        // The entry must exist, but its address may be empty: the loop below tests only addresses
        // that are filled in.
        if (!release) check.Fail(BackendConfig::ResourcePath, "no \"Release\" server config");
        for (const auto& server : backend->_serverConfigs) {
            if (!server.URL().empty() && server.URL().rfind("https://", 0) != 0) {
                check.Fail(BackendConfig::ResourcePath, fmt::format("the {0} backend is not an https address", server.BuildType()));
            }
        }
        if (!backend->SiteUrl().empty() && backend->SiteUrl().rfind("https://", 0) != 0)
            check.Fail(BackendConfig::ResourcePath, "the site is not an https address");
    }
    auto services = check.Load<Configs::ServicesConfigAsset>(Configs::ServicesConfigAsset::DefaultResourcePath,
                                                             [] { return Configs::ServicesConfigAsset::LoadDefault(); });
    if (services) {
        const auto& test = services->GetConfigData()->connectionTestUrl;
        // Unlike the addresses above, this one may use either http or https; empty is accepted as
        // well.
        if (!test.empty() && test.rfind("http://", 0) != 0 && test.rfind("https://", 0) != 0) {
            check.Fail(Configs::ServicesConfigAsset::DefaultResourcePath, "the connection test address is not an http address");
        }
    }
}

} // namespace

// The reward slots show a picture for every reward kind.
void CheckRewardIcons(Checker& check) {
    // This check sits outside the unnamed namespace and so has external linkage, unlike the ones
    // above.
    constexpr const char* IconsAsset = "Configs/RewardIconsAsset";
    auto icons = check.Load<Configs::RewardIconsAsset>(IconsAsset, [] {
        auto asset = Engine::Resources::Load<Configs::RewardIconsAsset>(IconsAsset);
        // The exception is caught by Checker::Load and becomes the problem's text, in place of the
        // plain "missing" that a null would give.
        if (!asset) throw std::runtime_error("Resource RewardIconsAsset not found");
        return asset;
    });
    if (!icons) return;
    // Uses the shared sprite library, so its sprites stay loaded after the check.
    auto& sprites = Engine::SpriteLibrary::Instance();
    sprites.LoadAll();
    for (const auto& member : EnumTraits<State::RewardType>::Members()) {
        std::string sprite;
        // The sprite name is looked up only after TryGetValue has succeeded, so a reward without
        // an icon gives one problem and not two.
        if (!icons->TryGetValue(member.Value, sprite)) check.Fail(IconsAsset, fmt::format("reward {0} has no icon", member.Name));
        else if (!sprites.Contains(sprite)) check.Fail(IconsAsset, fmt::format("reward {0} shows the unknown sprite '{1}'", member.Name, sprite));
    }
}

// Runs all checks on the given folder; an empty result means that no problem was found. The
// application's assets path is changed and not put back, so a caller that needs the former one
// must restore it.
std::vector<std::string> CheckContent(const std::filesystem::path& assetsRoot) {
    Engine::Application::Instance().AssetsPath = assetsRoot;
    // The cache is cleared after the path is set and before the first load, so that nothing loaded
    // earlier from another folder is checked in place of this one's files.
    Engine::Resources::ClearCache();
    Checker check;

    auto defs = check.Load<Quarvel::Core::DefsHolder>(DefsAsset, [] { return Quarvel::Core::DefsHolder::CreateFromAssets(); });
    // Runs whether or not the definitions loaded, since it reads the text itself.
    CheckSectionsPresent(check);
    auto levels = check.Load<Configs::LevelsListAsset>(LevelsAsset, [] { return Configs::LevelsListAsset::LoadDefault(); });
    auto locks = check.Load<Configs::LocksDefsAsset>(LocksAsset, [] { return Configs::LocksDefsAsset::LoadDefault(); });
    auto regions = check.Load<Configs::RegionsConfigAsset>(RegionsAsset, [] { return Configs::RegionsConfigAsset::LoadDefault(); });

    // Taken as 0 when the level list is missing. The chest and region checks still run then and
    // report their levels as out of range, in addition to the failed load.
    const std::size_t levelsCount = levels ? levels->levels.size() : 0;
    if (defs) {
        CheckDefs(check, *defs);
        CheckChests(check, *defs, levelsCount);
        CheckRewards(check, *defs);
    }
    if (levels) {
        // Passes null when the definitions are missing; the level checks that don't need them
        // still run.
        CheckLevels(check, *levels, defs.get());
        CheckLevelOrder(check, *levels);
        CheckPlacesAndClients(check, *levels, assetsRoot);
        CheckImportedFromSource(check, *levels, assetsRoot);
        // Needs both configs, so it runs only when the locks have loaded too.
        if (locks) CheckGoalsAfterLocks(check, *levels, *locks->GetConfigData());
    }
    // Null regions limit this check to whether each lock has a level.
    if (locks) CheckLocks(check, *locks->GetConfigData(), regions ? regions->GetConfigData().get() : nullptr);
    if (regions) {
        CheckRegions(check, *regions->GetConfigData(), levelsCount);
        CheckRegionSizes(check, *regions->GetConfigData(), levelsCount);
    }
    // From here on the checks load their own assets, so they run even when all the configs above
    // have failed.
    CheckTerms(check, defs.get());
    CheckTermTables(check);
    if (auto shop = check.Load<Quarvel::Game::UpgradeShop>(UpgradeShopAsset, [] { return Quarvel::Game::UpgradeShop::LoadDefault(); }))
        CheckUpgradeShop(check, *shop);
    CheckServices(check);
    CheckRewardIcons(check);
    return check.Problems;
}

} // namespace QuarvelTest

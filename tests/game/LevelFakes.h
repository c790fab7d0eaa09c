#pragma once

#include "core/config/DeckAssets.h"
#include "core/config/LevelConfigData.h"
#include "core/config/defs/LevelsDefs.h"
#include "engine/Time.h"
#include "events/EventManager.h"
#include "game/level/LevelServices.h"
#include "support/TestWorld.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace QuarvelTest {
// Inline: the names stay short in the tests and cannot collide with other folders' fakes.
inline namespace LevelFakes {

namespace Game = Quarvel::Game;
namespace Defs = Quarvel::Core::Defs;
namespace Configs = Quarvel::Configs;
using Quarvel::Core::State::BoosterName;
using Quarvel::Core::State::LockId;
using Quarvel::Game::FoodType;

class FakeProgress final : public Game::IProgressState {
public:
    std::int32_t GetCurrentLevelIndex() const override { return Index; }
    std::int32_t Index = 0;
};

class FakeLocks final : public Game::IFeatureLocks {
public:
    bool IsLocked(LockId lock) const override { return Locked.contains(lock); }
    std::set<LockId> Locked;
};

class FakeBoosters final : public Game::IBoosterState {
public:
    bool IsBoosterActive(BoosterName booster) const override { return Active.contains(booster); }
    std::set<BoosterName> Active;
};

class FakeTutorials final : public Game::ITutorialState {
public:
    bool IsTutorialActive() const override { return Active; }
    bool Active = false;
};

class FakeOrdersBook final : public Game::IOrdersBook {
public:
    // Returned by reference, so orders a test adds later are seen on the next read.
    const std::vector<Defs::OrderInfo>& AllOrders() const override { return Orders; }
    std::int32_t ServedClients() const override { return Served; }
    std::int32_t LikesCount() const override { return Likes; }
    std::int32_t PositiveEmojiCount() const override { return Emojis; }
    // Only the client id is recorded; Orders and Served stay as they are.
    void SkipOrder(const Defs::OrderInfo& order) override { Skipped.push_back(order.ClientId); }

    std::vector<Defs::OrderInfo> Orders;
    std::int32_t Served = 0;
    std::int32_t Likes = 0;
    std::int32_t Emojis = 0;
    std::vector<std::string> Skipped;
};

// Order places by id and the clients put on them. A client is a token object standing for its
// view; Leave drops it as a finished order would.
class FakeOrderClients final : public Game::IOrderClients {
public:
    // Comparing sizes is enough as long as Occupied holds only ids that are also in Places.
    bool HasFreePlace() const override { return Occupied.size() < Places.size(); }
    // An unknown preferred id throws even while other places are free. A taken one falls back to
    // the first free id in the set's sorted order, without a random draw: with A, B, C and A
    // taken, asking for A gives B.
    std::string FindFreeOrderPlace(const std::string& preferred) override {
        if (!Places.contains(preferred)) throw std::runtime_error("placeId = '" + preferred + "' not found");
        if (!Occupied.contains(preferred)) return preferred;
        for (const auto& place : Places)
            if (!Occupied.contains(place)) return place;
        throw std::runtime_error("Can't find free ClientOrderPlace");
    }
    bool HasCharacter(const std::string& clientId) const override { return Characters.contains(clientId); }
    // Takes the place as given, without checking that it exists or is free. The place stays
    // occupied until a test erases it from Occupied.
    std::shared_ptr<Game::MapClientView> CreateClient(const Defs::OrderInfo& order, const std::string& placeId) override {
        Occupied.insert(placeId);
        auto token = std::make_shared<Visit>(Visit{order.ClientId, placeId, Engine::Time::TimeSinceStart()});
        // Visits keeps its own share of the token, so a visit can be examined even after the
        // caller has let go of the returned pointer.
        Visits.push_back(token);
        // The aliasing constructor shares ownership of the Visit while the stored pointer has the
        // view's type. The pointer serves as an identity only: no MapClientView lives at that
        // address, so it must not be dereferenced.
        return {token, static_cast<Game::MapClientView*>(static_cast<void*>(token.get()))};
    }

    struct Visit {
        std::string ClientId;
        std::string PlaceId;
        double At = 0.0; // scaled seconds
    };
    // The view pointer that the client's events carry.
    static Game::MapClientView* ViewOf(const std::shared_ptr<Visit>& visit) {
        // The same cast as in CreateClient, so the two pointers compare equal for one visit.
        return static_cast<Game::MapClientView*>(static_cast<void*>(visit.get()));
    }

    std::set<std::string> Places;
    std::set<std::string> Occupied;
    std::set<std::string> Characters;
    std::vector<std::shared_ptr<Visit>> Visits;
};

// Coins per food: SODA 10, HOTDOG 20, FRIES 30 in FAST; half of it in MEDIUM, a tenth in SLOW.
class FakeFoodRewards final : public Game::IFoodRewards {
public:
    std::int32_t GetCurrentRewardForFood(FoodType food, Game::TimerType band) const override {
        // A food outside these three is worth 0 in each band.
        const std::int32_t base = food == FoodType::SODA ? 10 : food == FoodType::HOTDOG ? 20 : food == FoodType::FRIES ? 30 : 0;
        // Integer division: FRIES pays 30, 15 and 3, SODA 10, 5 and 1. A band that is neither FAST
        // nor MEDIUM counts as a tenth.
        return band == Game::TimerType::FAST ? base : band == Game::TimerType::MEDIUM ? base / 2 : base / 10;
    }
};

class FakeCouriers final : public Game::ICourierTasks {
public:
    // Accepts each request and only records it; no food is brought. The client is kept as a raw
    // pointer, so an entry may be followed only while that client lives.
    bool TryAddBringFoodTask(Game::IClient& client) override {
        Tasks.push_back({"bring", &client});
        return true;
    }
    bool TryAddCollectGarbageTask(Game::IClient& client) override {
        Tasks.push_back({"garbage", &client});
        return true;
    }
    std::vector<std::pair<std::string, Game::IClient*>> Tasks;
};

class FakeCallCenter final : public Game::ICallCenter {
public:
    Game::TimeConfig GetCallTimeConfig() const override { return Patience; }
    Game::RewardConfig GetCoinsIncome() const override { return Coins; }
    // Seconds for FAST, MEDIUM and SLOW in that order, and the last value lets the patience run
    // out.
    Game::TimeConfig Patience{10.0F, 5.0F, 3.0F, false};
    Game::RewardConfig Coins{5, 3, 1};
};

// A test world whose level services are fakes.
class LevelTestWorld : public TestWorld {
protected:
    // A derived fixture calls this before it builds controllers, so that they find the fakes in
    // place.
    void SetUp() override {
        TestWorld::SetUp();
        auto& services = Game::LevelServices::Current();
        services.Progress = Progress;
        services.Locks = Locks;
        services.Boosters = Boosters;
        services.Tutorials = Tutorials;
        services.Orders = Orders;
        services.Clients = Clients;
        services.FoodRewards = FoodRewards;
        services.Couriers = Couriers;
        services.CallCenter = CallCenter;
    }

    // GoogleTest constructs a new fixture for each test, so no recorded call or setting carries
    // over to the next one.
    std::shared_ptr<FakeProgress> Progress = std::make_shared<FakeProgress>();
    std::shared_ptr<FakeLocks> Locks = std::make_shared<FakeLocks>();
    std::shared_ptr<FakeBoosters> Boosters = std::make_shared<FakeBoosters>();
    std::shared_ptr<FakeTutorials> Tutorials = std::make_shared<FakeTutorials>();
    std::shared_ptr<FakeOrdersBook> Orders = std::make_shared<FakeOrdersBook>();
    std::shared_ptr<FakeOrderClients> Clients = std::make_shared<FakeOrderClients>();
    std::shared_ptr<FakeFoodRewards> FoodRewards = std::make_shared<FakeFoodRewards>();
    std::shared_ptr<FakeCouriers> Couriers = std::make_shared<FakeCouriers>();
    std::shared_ptr<FakeCallCenter> CallCenter = std::make_shared<FakeCallCenter>();
};

// Calls f with every event of T until the bus goes away.
template <typename T, typename F>
void Listen(F f) {
    // There is no owner to unsubscribe by, so whatever f captures by reference must outlive the
    // last event of T.
    Ostrel::Events::EventManager::Subscribe<T>(nullptr, Ostrel::Events::EventManager::Action<T>::FromCallable(std::move(f)));
}

// Inline, like the helpers below, because several test files may include this header.
inline std::shared_ptr<Configs::IDDeckAsset> IdDeck(const std::string& name, std::vector<std::string> ids) {
    auto deck = std::make_shared<Configs::IDDeckAsset>("Test/" + name);
    deck->ids = std::move(ids);
    return deck;
}

inline std::shared_ptr<Configs::OrderDeckAsset> FoodDeck(const std::string& name, std::vector<FoodType> foods) {
    auto deck = std::make_shared<Configs::OrderDeckAsset>("Test/" + name);
    deck->foods = std::move(foods);
    return deck;
}

// The ids are fixed: a test that looks for this place in FakeOrderClients must add place_1 to
// Places first, or FindFreeOrderPlace throws.
inline Configs::OrderConfigData TutorialOrder(std::vector<FoodType> foods, float dishesSec = 0.0F) {
    Configs::OrderConfigData order;
    order.ClientId = "client_01";
    order.PlaceId = "place_1";
    order.TimeBeforeCallSec = 4.0F;
    order.DirtyDishesTimeSec = dishesSec;
    order.OrderItems = std::move(foods);
    return order;
}

} // namespace LevelFakes
} // namespace QuarvelTest

#pragma once

#include "core/config/defs/OrderInfo.h"
#include "game/FoodType.h"
#include "game/TimeConfig.h"
#include "game/TimerType.h"
#include "meta/BoosterName.h"
#include "meta/LockId.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AsyncOperation;
}

namespace Quarvel::Game {

class IClient;
class MapClientView;

// The controllers the level reaches outside its own folder, each behind the few operations it
// uses. LevelServices::Current() hands out the object that answers: an adapter to the
// controller where it exists, a stand-in where it does not yet (see LevelServices.cpp); tests
// put their fakes in.

// The player's progress: which level index is current.
class IProgressState {
public:
    virtual ~IProgressState() = default;
    virtual std::int32_t GetCurrentLevelIndex() const = 0;
};

// The feature locks.
class IFeatureLocks {
public:
    virtual ~IFeatureLocks() = default;
    virtual bool IsLocked(Core::State::LockId lock) const = 0;
    bool IsUnlocked(Core::State::LockId lock) const { return !IsLocked(lock); }
};

// The boosters that are active in the running level.
class IBoosterState {
public:
    virtual ~IBoosterState() = default;
    virtual bool IsBoosterActive(Core::State::BoosterName booster) const = 0;
};

// Whether a tutorial runs.
class ITutorialState {
public:
    virtual ~ITutorialState() = default;
    virtual bool IsTutorialActive() const = 0;
};

// The level's book of orders and its counters.
class IOrdersBook {
public:
    virtual ~IOrdersBook() = default;
    virtual const std::vector<Core::Defs::OrderInfo>& AllOrders() const = 0;
    virtual std::int32_t ServedClients() const = 0;
    virtual std::int32_t LikesCount() const = 0;
    virtual std::int32_t PositiveEmojiCount() const = 0;
    // An order that cannot be brought onto the map: it leaves the level's counts without
    // counting as failed.
    virtual void SkipOrder(const Core::Defs::OrderInfo& order) = 0;
};

// The order places and the clients on the map.
class IOrderClients {
public:
    virtual ~IOrderClients() = default;
    virtual bool HasFreePlace() const = 0;
    // The id of the place a new client goes to; throws for a preferred id that names no place.
    virtual std::string FindFreeOrderPlace(const std::string& preferredPlaceId) = 0;
    // Whether the scene has a character for the client id.
    virtual bool HasCharacter(const std::string& clientId) const = 0;
    // Creates the client's character and view at the place and starts its visit.
    virtual std::shared_ptr<MapClientView> CreateClient(const Core::Defs::OrderInfo& order, const std::string& placeId) = 0;
};

// The stations' rewards per food and band.
class IFoodRewards {
public:
    virtual ~IFoodRewards() = default;
    // 0 for a food without a reward.
    virtual std::int32_t GetCurrentRewardForFood(FoodType food, TimerType band) const = 0;
};

// The food courier's task queue.
class ICourierTasks {
public:
    virtual ~ICourierTasks() = default;
    virtual bool TryAddBringFoodTask(IClient& client) = 0;
    virtual bool TryAddCollectGarbageTask(IClient& client) = 0;
};

// The call centre's upgrade values: the clients' patience and the coins of answers and reviews.
class ICallCenter {
public:
    virtual ~ICallCenter() = default;
    virtual TimeConfig GetCallTimeConfig() const = 0;
    virtual RewardConfig GetCoinsIncome() const = 0;
};

// The loading screen that covers a scene load.
class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;
    virtual void Show(std::shared_ptr<Engine::AsyncOperation> load) = 0;
};

struct LevelServices {
    std::shared_ptr<IProgressState> Progress;
    std::shared_ptr<IFeatureLocks> Locks;
    std::shared_ptr<IBoosterState> Boosters;
    std::shared_ptr<ITutorialState> Tutorials;
    // The scene's orders controller.
    std::shared_ptr<IOrdersBook> Orders;
    // Null while no level scene has its places.
    std::shared_ptr<IOrderClients> Clients;
    std::shared_ptr<ILoadingScreen> Loading;
    std::shared_ptr<IFoodRewards> FoodRewards;
    std::shared_ptr<ICourierTasks> Couriers;
    std::shared_ptr<ICallCenter> CallCenter;

    // The process's services; made from the defaults on first use and again after the engine's reset.
    static LevelServices& Current();
    // The adapters to the controllers, and stand-ins for those that do not exist yet.
    static LevelServices Defaults();
};

} // namespace Quarvel::Game

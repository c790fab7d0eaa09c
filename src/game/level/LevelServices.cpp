/*
 * Supplies the level code with its outside services, as one process-wide set of small adapter
 * objects. Current builds the set from Defaults on first use and hands out a reference that
 * callers may also use to replace single services. The adapters to controllers hold no pointer to
 * them but look up the instance on every call, so one set keeps working while controllers come and
 * go. When the instance is absent, they answer with a neutral value such as 0, false or an empty
 * list.
 */
#include "game/level/LevelServices.h"

#include "engine/Application.h"
#include "game/couriers/CourierController.h"
#include "game/orders/OrdersController.h"
#include "game/stations/StationsController.h"
#include "meta/ProgressController.h"
#include "meta/upgrades/UpgradeValues.h"
#include "tutorials/TutorialsController.h"

#include <optional>

namespace Quarvel::Game {

namespace {

// The progress controller; the first level while there is none.
class ControllerProgress final : public IProgressState {
public:
    std::int32_t GetCurrentLevelIndex() const override {
        const auto* progress = Core::State::ProgressController::Instance();
        return progress ? progress->GetCurrentLevelIndex() : 0;
    }
};

// Until feature locks exist, every feature is open.
class NoLocks final : public IFeatureLocks {
public:
    // With this in place every objective counts towards the score, and AutoStartLevel depends on
    // its own flag alone.
    bool IsLocked(Core::State::LockId /*lock*/) const override { return false; }
};

class NoBoosters final : public IBoosterState {
public:
    // LevelScoreController::AddScore therefore adds the plain amount while this is the service in
    // use.
    bool IsBoosterActive(Core::State::BoosterName /*booster*/) const override { return false; }
};

// The tutorials controller's running tutorial; none without a game state.
class ControllerTutorials final : public ITutorialState {
public:
    bool IsTutorialActive() const override { return Tutorials::TutorialsController::IsTutorialActive(); }
};

// Lets the scene load run on its own.
class NoLoadingScreen final : public ILoadingScreen {
public:
    void Show(std::shared_ptr<Engine::AsyncOperation> /*load*/) override {}
};

// The scene's stations; a food earns nothing while there are none.
class StationsFoodRewards final : public IFoodRewards {
public:
    std::int32_t GetCurrentRewardForFood(FoodType food, TimerType band) const override {
        const auto* stations = StationsController::Instance();
        return stations ? stations->GetCurrentRewardForFood(food, band) : 0;
    }
};

// The call centre's values of the tier the player owns.
class UpgradedCallCenter final : public ICallCenter {
public:
    TimeConfig GetCallTimeConfig() const override {
        return Meta::UpgradeValues::GetUpgradableValue<TimeConfig>(Meta::UpgradeType::CallCenter, UpgradeAttribute::PatienceBonus);
    }
    RewardConfig GetCoinsIncome() const override {
        return Meta::UpgradeValues::GetUpgradableValue<RewardConfig>(Meta::UpgradeType::CallCenter, UpgradeAttribute::CoinsIncome);
    }
};

// The scene's courier controller; taps queue nothing while there is none.
class ControllerCourierTasks final : public ICourierTasks {
public:
    bool TryAddBringFoodTask(IClient& client) override {
        auto* couriers = CourierController::Instance();
        // False covers both a missing controller and a task the controller turned down; the caller
        // cannot tell them apart.
        return couriers && couriers->TryAddBringFoodTask(client);
    }
    bool TryAddCollectGarbageTask(IClient& client) override {
        auto* couriers = CourierController::Instance();
        return couriers && couriers->TryAddCollectGarbageTask(client);
    }
};

// The scene's orders controller; an empty book while there is none.
class ControllerOrdersBook final : public IOrdersBook {
public:
    const std::vector<Core::Defs::OrderInfo>& AllOrders() const override {
        // Static because the method returns a reference: a local vector would be gone before the
        // caller could read it.
        static const std::vector<Core::Defs::OrderInfo> none;
        const auto* orders = OrdersController::Instance();
        return orders ? orders->AllOrders() : none;
    }
    std::int32_t ServedClients() const override { return Read(&OrdersController::ServedClients); }
    std::int32_t LikesCount() const override { return Read(&OrdersController::LikesCount); }
    std::int32_t PositiveEmojiCount() const override { return Read(&OrdersController::PositiveEmojiCount); }
    void SkipOrder(const Core::Defs::OrderInfo& order) override {
        if (auto* orders = OrdersController::Instance()) orders->OnOrderSkipped(order);
    }

private:
    // Takes a pointer to a data member, so the three counters share a single null check.
    static std::int32_t Read(std::int32_t OrdersController::*count) {
        const auto* orders = OrdersController::Instance();
        return orders ? orders->*count : 0;
    }
};

// Holds the one set of services, empty until Current fills it. The hook is registered by a static
// initialiser, so it is added once however often this runs. It empties the slot on the engine's
// reset, and the next Current call builds new defaults, dropping any replaced services.
std::optional<LevelServices>& Slot() {
    static std::optional<LevelServices> services;
    static const bool hooked = [] {
        Engine::Application::AddResetHook([] { services.reset(); });
        return true;
    }();
    (void)hooked;
    return services;
}

} // namespace

LevelServices LevelServices::Defaults() {
    // Clients is not assigned here and stays null, so users of the defaults must check it before
    // calling.
    LevelServices services;
    services.Progress = std::make_shared<ControllerProgress>();
    services.Locks = std::make_shared<NoLocks>();
    services.Boosters = std::make_shared<NoBoosters>();
    services.Tutorials = std::make_shared<ControllerTutorials>();
    services.Orders = std::make_shared<ControllerOrdersBook>();
    services.Loading = std::make_shared<NoLoadingScreen>();
    services.FoodRewards = std::make_shared<StationsFoodRewards>();
    services.Couriers = std::make_shared<ControllerCourierTasks>();
    services.CallCenter = std::make_shared<UpgradedCallCenter>();
    return services;
}

// The reference leads into the slot and is invalid once the reset hook has run; fetch it again for
// each use rather than storing it.
LevelServices& LevelServices::Current() {
    auto& slot = Slot();
    if (!slot) slot = Defaults();
    return *slot;
}

} // namespace Quarvel::Game

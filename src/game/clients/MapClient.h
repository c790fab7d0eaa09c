#pragma once

#include "game/clients/IClient.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quarvel::Game {

// The model of one client's order on the map: what is still expected, the order's state, the
// client's band and the emojis it earned so far.
class MapClient final : public IClient, public std::enable_shared_from_this<MapClient> {
public:
    // The first member is spelled with the Cyrillic capital Es (U+0421), as the game names it.
    enum class OrderState : std::int32_t {
        СALLING = 0,
        RESPOND = 1,
        ACCEPTED = 2,
        COMPLETED = 3,
        GARBAGE = 4,
        EXPIRED = 5,
        FULLY_FINISHED = 6,
    };
    enum class EmojiType : std::int32_t { POSITIVE = 0, NEGATIVE = 1, NONE = 2 };

    explicit MapClient(Core::Defs::OrderInfo orderInfo, std::shared_ptr<ICourierTarget> courierTarget = nullptr);

    // With the amount paid, when the last expected food arrives.
    Engine::Signal<std::int32_t> OrderSucessComplete;
    Engine::Signal<> GarbageSucessReceived;
    Engine::Signal<const std::vector<FoodType>&> ChangedExpectedFoods;
    Engine::Signal<> OnAddLike;
    // A positive emoji released at the review; the client's view flies it to its goal.
    Engine::Signal<> OnAddEmoji;

    const Core::Defs::OrderInfo& Info() const override { return orderInfo; }
    bool IsOver() const override { return curOrderState == OrderState::COMPLETED || curOrderState == OrderState::EXPIRED; }
    bool CanReceiveFoods() const override { return curOrderState == OrderState::ACCEPTED; }
    bool CanGiveDishes() const override { return curOrderState == OrderState::GARBAGE; }
    const std::vector<FoodType>& Order() const override { return expectedFoods; }
    std::shared_ptr<ICourierTarget> CourierTarget() const override { return courierTarget; }
    using IClient::PutFoods;
    std::vector<FoodType> PutFoods(const std::vector<FoodType>& items) override;
    std::optional<DirtyDishes> TryTakeGargabe() override;

    // Every expected food at once (the drone).
    std::vector<FoodType> PutAllExpectedFoods();
    void FireClick();
    void SwitchState(OrderState state) { curOrderState = state; }
    OrderState State() const { return curOrderState; }
    Game::TimerType GetTimerType() const { return timerType; }
    void SetTimerType(Game::TimerType band) { timerType = band; }
    // Registers the client with the clients controller; its foods can now be brought.
    void RegisterClientAfterCalling();
    void OnOrderFail() { curOrderState = OrderState::EXPIRED; }
    // One emoji for the step just done, and a like for a FAST one while likes are open.
    void TryCollectObjectives();
    // POSITIVE when every step was FAST, else NONE.
    EmojiType ReleaseEmoji() const;
    const std::vector<EmojiType>& Emojis() const { return emojis; }

private:
    Core::Defs::OrderInfo orderInfo;
    std::vector<FoodType> expectedFoods;
    OrderState curOrderState = OrderState::СALLING;
    std::vector<EmojiType> emojis;
    std::shared_ptr<ICourierTarget> courierTarget;
    Game::TimerType timerType = Game::TimerType::FAST;
};

} // namespace Quarvel::Game

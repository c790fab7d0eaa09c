#pragma once

#include <cstdint>

// Events of the lobby and of a level: start and end, the level's counters, the stages of each
// client on the map and the food courier's task queue. Fields that point at a level definition
// or a client on the map refer to objects their owners keep alive; the records own nothing.

namespace Quarvel::Core::Defs {
class LevelInfo;
}

namespace Quarvel::Game {
class MapClientView;
}

namespace Quarvel::Events {

struct Lobby_WillStart {};

struct Lobby_DidStart {};

struct Level_WillStart {
    const Core::Defs::LevelInfo* LevelInfo = nullptr;

    Level_WillStart() = default;
    explicit Level_WillStart(const Core::Defs::LevelInfo* levelInfo) : LevelInfo(levelInfo) {}
};

struct Level_DidStart {
    const Core::Defs::LevelInfo* LevelInfo = nullptr;

    Level_DidStart() = default;
    explicit Level_DidStart(const Core::Defs::LevelInfo* levelInfo) : LevelInfo(levelInfo) {}
};

struct Level_WillEnd {
    bool Win = false;
    const Core::Defs::LevelInfo* LevelInfo = nullptr;

    Level_WillEnd() = default;
    Level_WillEnd(bool win, const Core::Defs::LevelInfo* levelInfo) : Win(win), LevelInfo(levelInfo) {}
};

// LevelIndex was read when the end sequence began, before a win moved the progress on.
struct Level_End {
    bool Win = false;
    std::int32_t LevelIndex = 0;

    Level_End() = default;
    Level_End(bool win, std::int32_t index) : Win(win), LevelIndex(index) {}
};

struct LevelScoreChange {
    std::int32_t NewScore = 0;

    LevelScoreChange() = default;
    explicit LevelScoreChange(std::int32_t newScore) : NewScore(newScore) {}
};

struct LevelLikesChange {
    std::int32_t NewScore = 0;

    LevelLikesChange() = default;
    explicit LevelLikesChange(std::int32_t newScore) : NewScore(newScore) {}
};

struct LevelEmojiChange {
    std::int32_t NewScore = 0;

    LevelEmojiChange() = default;
    explicit LevelEmojiChange(std::int32_t newScore) : NewScore(newScore) {}
};

struct CallsLeftCountChange {
    std::int32_t CallsLeft = 0;

    CallsLeftCountChange() = default;
    explicit CallsLeftCountChange(std::int32_t ordersCount) : CallsLeft(ordersCount) {}
};

struct OnOrderFullyFinished {};

struct OrdersAppearanceFinished {};

// The stages of one client's visit; Client is the client on the map.
struct ClientEvent {
    Game::MapClientView* Client = nullptr;

    ClientEvent() = default;
    explicit ClientEvent(Game::MapClientView* client) : Client(client) {}
};

struct StartCall : ClientEvent {
    using ClientEvent::ClientEvent;
};

struct AnswerOnCall : ClientEvent {
    using ClientEvent::ClientEvent;
};

struct EndCall {};

struct OrderClick {};

struct OrderAllFoodsDelivered : ClientEvent {
    using ClientEvent::ClientEvent;
};

struct OrderDishes : ClientEvent {
    using ClientEvent::ClientEvent;
};

struct OrderDishesCollected : ClientEvent {
    using ClientEvent::ClientEvent;
};

struct OrderReview : ClientEvent {
    using ClientEvent::ClientEvent;
};

struct OrderEnded : ClientEvent {
    using ClientEvent::ClientEvent;
};

struct CourierTasksChange {};

} // namespace Quarvel::Events

#pragma once

#include "core/StateController.h"
#include "core/config/defs/LevelsDefs.h"
#include "game/BusSubscription.h"
#include "game/FoodType.h"
#include "game/RandomSource.h"
#include "game/orders/OrderDecks.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quarvel::Events {
struct Level_WillStart;
struct Level_WillEnd;
struct Lobby_WillStart;
struct Lobby_DidStart;
} // namespace Quarvel::Events

namespace Quarvel::Game {

// State controller "level": which level is played (the defined levels in order, then the
// repeatable ones in one shuffled order), the scene's flags, and the reload of the lobby/level
// scene. Saves nothing. Owns the run-time state of the order decks, so every level of the
// process deals from the same decks.
class LevelController final : public Core::StateController<LevelController> {
public:
    using LevelInfo = Core::Defs::LevelInfo;

    explicit LevelController(Core::GameState& owner);

    void Init() override;
    void Reset() override;

    const LevelInfo& GetActiveLevelInfo();
    const LevelInfo& GetLevelInfo(std::int32_t index);
    // Throws Core::Defs::DefsException when no defined level is repeatable.
    const LevelInfo& GetRepeatingLevelInfo(std::int32_t index);
    bool CurLevelIsHard();

    // Scans of the current level's orders; false while the scene has none.
    bool HasAnyOrderWithDirtyDishes() const;
    bool HasAnyOrderWithFood(FoodType foodType) const;

    // The flag of the last RestartLobby, or true while the main menu is locked.
    bool AutoStartLevel() const;
    bool StartLevelWindowConfirm() const { return startLevelWindowConfirm; }
    void SetStartLevelWindowConfirm(bool value) { startLevelWindowConfirm = value; }
    bool IsPlayingLevel() const { return isPlayingLevel; }
    void SetIsPlayingLevel(bool value) { isPlayingLevel = value; }
    bool IsStartingLobby() const { return isStartingLobby; }
    void SetIsStartingLobby(bool value) { isStartingLobby = value; }

    // Reloads the lobby/level scene behind the loading screen.
    void RestartLobby(bool autoStartLevel);

    // The level's generated orders, dealt from the shared decks.
    std::vector<Core::Defs::OrderInfo> GenerateOrders(const LevelInfo& level);
    OrderDecks& Decks() { return decks; }
    // The source of the order generation's draws; the engine's seeded generator by default.
    void SetRandomSource(std::shared_ptr<IRandomSource> source);

private:
    void OnLevelWillStart(const Events::Level_WillStart& e);
    void OnLevelWillEnd(const Events::Level_WillEnd& e);
    void OnLobbyWillStart(const Events::Lobby_WillStart& e);
    void OnLobbyDidStart(const Events::Lobby_DidStart& e);

    std::vector<const LevelInfo*> shuffledLevels;
    bool shuffled = false;
    bool autoStartLevel = false;
    bool startLevelWindowConfirm = false;
    bool isPlayingLevel = false;
    bool isStartingLobby = false;
    OrderDecks decks;
    std::shared_ptr<IRandomSource> random;
    BusSubscriptions subscriptions;
};

} // namespace Quarvel::Game

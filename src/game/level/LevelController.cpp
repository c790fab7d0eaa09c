/*
 * Picks the level to play, tracks through bus events whether a level is running or the lobby is
 * starting, and reloads the shared scene. Level lookups go from the progress index to the defined
 * levels and, outside their range, to a shuffled list of repeatable ones. The outside state it
 * asks for comes from LevelServices at the moment of each call, so no service is kept between
 * scenes.
 */
#include "game/level/LevelController.h"

#include "core/config/LevelsListAsset.h"
#include "core/config/defs/DefsController.h"
#include "core/utils/RandUtils.h"
#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "events/LevelEvents.h"
#include "game/level/LevelServices.h"
#include "game/orders/OrderGenerator.h"

#include <algorithm>
#include <stdexcept>

namespace Quarvel::Game {

namespace {

const Core::Defs::LevelsDefs& Levels() {
    auto* defs = Core::DefsController::Instance();
    if (!defs) throw std::logic_error("LevelController. No level definitions: the \"defs\" controller is missing");
    return defs->LevelsDefs();
}

// The lobby and the levels are one scene.
constexpr int LobbySceneIndex = 1;

} // namespace

// The source is set from the start and SetRandomSource replaces null with a default, so
// GenerateOrders can dereference it unchecked.
LevelController::LevelController(Core::GameState& owner) : StateController<LevelController>(owner), random(std::make_shared<EngineRandomSource>()) {}

void LevelController::Init() {
    // Clearing first keeps a second Init from leaving each handler subscribed twice.
    subscriptions.Clear();
    subscriptions.Add<Events::Level_WillStart>(this, &LevelController::OnLevelWillStart);
    subscriptions.Add<Events::Level_WillEnd>(this, &LevelController::OnLevelWillEnd);
    subscriptions.Add<Events::Lobby_WillStart>(this, &LevelController::OnLobbyWillStart);
    subscriptions.Add<Events::Lobby_DidStart>(this, &LevelController::OnLobbyDidStart);
}

void LevelController::Reset() {
    subscriptions.Clear();
    StateController<LevelController>::Reset();
}

const LevelController::LevelInfo& LevelController::GetActiveLevelInfo() {
    return GetLevelInfo(LevelServices::Current().Progress->GetCurrentLevelIndex());
}

const LevelController::LevelInfo& LevelController::GetLevelInfo(std::int32_t index) {
    const auto& levels = Levels().Levels();
    // With 10 defined levels, index 9 is the last one taken from here; index 10, and also a
    // negative index, goes on to the repeatable levels unchanged.
    if (index >= 0 && static_cast<std::size_t>(index) < levels.size()) return levels[static_cast<std::size_t>(index)];
    return GetRepeatingLevelInfo(index);
}

const LevelController::LevelInfo& LevelController::GetRepeatingLevelInfo(std::int32_t index) {
    // Shuffled once per controller, so an index keeps giving the same level. The list holds
    // pointers, so the levels they point to must outlive it. The flag is set last: if reading the
    // levels throws, the next call tries again. The shuffle does not draw from the source set by
    // SetRandomSource.
    if (!shuffled) {
        shuffledLevels = Levels().RepeatableLevels();
        Utils::RandUtils::ShuffleList(shuffledLevels);
        shuffled = true;
    }
    return Core::Defs::LevelsDefs::PickRepeatable(shuffledLevels, index);
}

bool LevelController::CurLevelIsHard() { return GetActiveLevelInfo().IsHard; }

bool LevelController::HasAnyOrderWithDirtyDishes() const {
    const auto& orders = LevelServices::Current().Orders;
    if (!orders) return false;
    const auto& all = orders->AllOrders();
    return std::any_of(all.begin(), all.end(), [](const auto& order) { return order.DirtyDishesTime.Span > 0; });
}

bool LevelController::HasAnyOrderWithFood(FoodType foodType) const {
    const auto& orders = LevelServices::Current().Orders;
    if (!orders) return false;
    const auto& all = orders->AllOrders();
    return std::any_of(all.begin(), all.end(), [foodType](const auto& order) {
        return std::find(order.OrderItems.begin(), order.OrderItems.end(), foodType) != order.OrderItems.end();
    });
}

bool LevelController::AutoStartLevel() const { return autoStartLevel || LevelServices::Current().Locks->IsLocked(Core::State::LockId::MainMenu); }

void LevelController::RestartLobby(bool autoStart) {
    // Stored before the load begins, so the reloaded scene can read it through AutoStartLevel.
    autoStartLevel = autoStart;
    auto load = Engine::Application::Instance().Scenes().LoadSceneAsync(LobbySceneIndex);
    LevelServices::Current().Loading->Show(std::move(load));
}

std::vector<Core::Defs::OrderInfo> LevelController::GenerateOrders(const LevelInfo& level) {
    const auto& list = Core::DefsController::LevelsListAsset;
    // The generator lives for this call only; the decks are a member, which lets their state carry
    // over from one level to the next.
    OrderGenerator generator(decks, *random, list ? list->ClientsDeck : nullptr, list ? list->PlacementDeck : nullptr);
    return generator.GenerateOrders(level);
}

void LevelController::SetRandomSource(std::shared_ptr<IRandomSource> source) {
    random = source ? std::move(source) : std::make_shared<EngineRandomSource>();
}

void LevelController::OnLevelWillStart(const Events::Level_WillStart& /*e*/) {
    // The four handlers each write both flags, so after any of these events at most one of them is
    // true.
    isPlayingLevel = true;
    isStartingLobby = false;
}

void LevelController::OnLevelWillEnd(const Events::Level_WillEnd& /*e*/) {
    isPlayingLevel = false;
    isStartingLobby = false;
}

void LevelController::OnLobbyWillStart(const Events::Lobby_WillStart& /*e*/) {
    isPlayingLevel = false;
    isStartingLobby = true;
}

void LevelController::OnLobbyDidStart(const Events::Lobby_DidStart& /*e*/) {
    isPlayingLevel = false;
    isStartingLobby = false;
}

} // namespace Quarvel::Game

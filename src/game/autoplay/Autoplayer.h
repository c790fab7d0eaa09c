#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/BusSubscription.h"
#include "game/FoodType.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Quarvel::Events {
struct StartCall;
struct AnswerOnCall;
struct OrderDishes;
struct OrderDishesCollected;
struct OrderReview;
struct OrderEnded;
struct Level_WillStart;
struct Level_WillEnd;
struct Level_End;
struct Lobby_DidStart;
} // namespace Quarvel::Events

namespace Quarvel::Game {

class CourierController;
class MapClientView;

// Plays levels the way a person does, through the same input: taps at screen points go through
// the interface's raycast and then to the map's clickable objects. It answers calls, sends the
// courier to stations and clients, collects dishes and reviews, presses the play button in the
// lobby and the buttons of the windows that come up. It lives across scene loads.
class Autoplayer final : public Engine::Component {
public:
    // One played level, as reported when it has ended.
    struct Result {
        std::int32_t Level = 0; // counted from 1
        bool Won = false;
        std::int32_t Score = 0;
        std::int32_t Coins = 0;
        std::int32_t Lives = 0;
        std::string ToString() const;
    };

    // Levels to play; the autoplayer is done once that many have ended.
    int LevelsToPlay = 1;
    // Frames between two decisions (a person's pace of tapping).
    int FramesPerTap = 6;
    // Once the level's score reaches this, no more map taps: a level played badly on purpose.
    std::optional<std::int32_t> StopAfterScore;
    // Foods of each kind the level uses that the courier keeps at hand for clients to come.
    int PrestockPerFood = 2;
    // Pressed on the retry window after a loss (else it is closed into the lobby).
    bool RetryAfterLoss = true;
    // Called with each result as it comes.
    std::function<void(const Result&)> OnResult;

    // Makes the autoplayer on an object of its own that survives scene loads.
    static std::shared_ptr<Autoplayer> Create(int levelsToPlay);

    bool Finished() const { return static_cast<int>(results.size()) >= LevelsToPlay; }
    const std::vector<Result>& Results() const { return results; }
    // Every tap made, as "what: where" (for tests and the trace).
    const std::vector<std::string>& Taps() const { return taps; }

    // The screen point at which a tap reaches the object's clickable, if one does.
    static std::optional<Engine::Vector2> TapPointOf(const Engine::GameObject& object);
    // The names of window buttons pressed to move on, in the order they are looked for.
    static const std::vector<std::string>& WindowButtonNames();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Client {
        std::weak_ptr<MapClientView> View;
        bool Calling = false;
        bool Reviewing = false;
        // Eaten, and the dirty dishes wait to be collected.
        bool DishesWaiting = false;
        int DishesTapFrame = -100000;
        int BringTapFrame = -100000;
        int FoodsAtTrip = -1;
        int BringCandidateFrame = -100000;
    };

    void OnStartCall(const Events::StartCall& e);
    void OnAnswerOnCall(const Events::AnswerOnCall& e);
    void OnOrderDishes(const Events::OrderDishes& e);
    void OnOrderDishesCollected(const Events::OrderDishesCollected& e);
    void OnOrderReview(const Events::OrderReview& e);
    void OnOrderEnded(const Events::OrderEnded& e);
    void OnLevelWillStart(const Events::Level_WillStart& e);
    void OnLevelWillEnd(const Events::Level_WillEnd& e);
    void OnLevelEnd(const Events::Level_End& e);
    void OnLobbyDidStart(const Events::Lobby_DidStart& e);

    bool TryWindowTap();
    bool TryLobbyTap();
    bool TryMapTap();
    bool TryThrowSpareFood();
    bool TapObject(const Engine::GameObject& object, const std::string& what);
    bool TapWidget(const Engine::GameObject& widget, const std::string& what);
    void Tap(Engine::Vector2 point, const std::string& what);
    Client* Find(const MapClientView* view);
    bool HasTrip(const Client& client, const CourierController& couriers) const;
    void Forget();

    std::vector<Client> clients;
    // Foods of a kind in the bag when their collect was tapped.
    std::map<FoodType, int> collectBaseline;
    std::vector<Result> results;
    std::vector<std::string> taps;
    std::optional<Result> current;
    bool playing = false;
    bool inLobby = false;
    int frame = 0;
    int nextDecision = 0;
    int windowSince = -1;
    const void* lastWindow = nullptr;
    int lobbyTapFrame = -1000;
    BusSubscriptions subscriptions;
};

} // namespace Quarvel::Game

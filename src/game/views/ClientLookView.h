#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/BusSubscription.h"
#include "game/FoodType.h"
#include "game/TimerType.h"
#include "game/clients/MapClient.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Iso {
class IsoSprite;
}
namespace Engine::UI {
class Image;
}

namespace Quarvel::Events {
struct ClientEvent;
struct AnswerOnCall;
struct OrderAllFoodsDelivered;
struct OrderDishes;
struct OrderDishesCollected;
struct OrderReview;
struct OrderEnded;
} // namespace Quarvel::Events

namespace Quarvel::Game {

class ClientIconOrderPlate;
class ClientIconTimer;
class MoneyReward;
class MapClientView;

// What a player sees of one client: the character on its place with a face for its patience
// (content, waiting, angry), and over it the bubble of its stage (the ringing phone, the order
// plate, the dishes, the review) with the patience clock. It only reads the client.
class ClientLookView : public Engine::Component {
public:
    enum class Mood { Happy, Waiting, Angry };
    // The visit as the player sees it.
    enum class Stage { Calling, Ordering, Eating, Dishes, Writing, Review, Gone };

    // Builds the look on the client's object and its overlay under the given interface parent.
    static std::shared_ptr<ClientLookView> Attach(MapClientView& view, Engine::GameObject& overlayParent);

    static Mood MoodOf(TimerType band);
    static const char* MoodSprite(Mood mood);
    // The bubble's picture for a stage; empty when the stage shows none.
    static std::string BubbleSprite(Stage stage);
    // The picture inside the bubble of a stage without a plate; empty for none.
    static std::string StageIcon(Stage stage);
    // Stages with a patience clock.
    static bool IsTimed(Stage stage);
    // The share of a band left after some seconds of it; a band of no length is over.
    static float Remaining(float elapsed, float bandSeconds);

    const std::shared_ptr<ClientIconOrderPlate>& Plate() const { return plate; }
    const std::shared_ptr<ClientIconTimer>& Timer() const { return timer; }
    Mood CurrentMood() const { return mood; }
    const std::string& CurrentBubble() const { return bubbleSprite; }
    Stage CurrentStage() const { return stage; }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Refresh();
    void SetStage(Stage next);
    bool IsMine(const Events::ClientEvent& event) const;
    void OnAnswerOnCall(const Events::AnswerOnCall& event);
    void OnAllFoodsDelivered(const Events::OrderAllFoodsDelivered& event);
    void OnOrderDishes(const Events::OrderDishes& event);
    void OnDishesCollected(const Events::OrderDishesCollected& event);
    void OnOrderReview(const Events::OrderReview& event);
    void OnOrderEnded(const Events::OrderEnded& event);
    void OnPaid(std::int32_t amount);
    void OnLike();
    void OnEmoji();
    // The middle of the character on the screen; none off the map's world.
    std::optional<Engine::Vector2> CharacterOnScreen() const;

    BusSubscriptions subscriptions;
    Stage stage = Stage::Calling;

    std::weak_ptr<MapClientView> view;
    std::shared_ptr<Engine::Iso::IsoSprite> character;
    std::shared_ptr<Engine::Iso::IsoSprite> face;
    std::shared_ptr<Engine::GameObject> overlay;
    std::shared_ptr<Engine::UI::Image> bubble;
    std::shared_ptr<Engine::UI::Image> stageIcon;
    std::shared_ptr<Engine::GameObject> moneyObject;
    std::shared_ptr<MoneyReward> money;
    std::shared_ptr<ClientIconOrderPlate> plate;
    std::shared_ptr<ClientIconTimer> timer;
    std::vector<FoodType> shownFoods;
    TimerType shownBand = TimerType::FAST;
    float bandElapsed = 0.0F;
    float sinceRefresh = 0.0F;
    Mood mood = Mood::Happy;
    std::string bubbleSprite;
};

} // namespace Quarvel::Game

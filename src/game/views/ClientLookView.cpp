#include "game/views/ClientLookView.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoSprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/LevelEvents.h"
#include "game/TimeConfig.h"
#include "game/clients/MapClientView.h"
#include "game/level/LevelServices.h"
#include "game/views/ClientIconOrderPlate.h"
#include "game/views/ClientIconTimer.h"
#include "game/views/FloatMaterialProperty.h"
#include "game/views/LevelGoalsHolder.h"
#include "game/views/MapAnchor.h"
#include "game/views/MoneyReward.h"
#include "game/views/ViewSprites.h"

#include <algorithm>

namespace Quarvel::Game {

namespace {

std::shared_ptr<Engine::GameObject> Child(const char* name, Engine::GameObject& parent, Engine::Vector2 position, Engine::Vector2 size) {
    auto object = Engine::GameObject::Create(name, &parent);
    auto rect = Engine::UI::RectTransform::Of(*object);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

std::shared_ptr<Engine::UI::Image> ImageOn(Engine::GameObject& object, const std::string& sprite) {
    auto image = object.AddComponent<Engine::UI::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false); // taps go through to the client on the map
    return image;
}

} // namespace

ClientLookView::Mood ClientLookView::MoodOf(TimerType band) {
    switch (band) {
    case TimerType::FAST:
        return Mood::Happy;
    case TimerType::MEDIUM:
        return Mood::Waiting;
    case TimerType::SLOW:
        return Mood::Angry;
    }
    return Mood::Waiting;
}

const char* ClientLookView::MoodSprite(Mood mood) {
    switch (mood) {
    case Mood::Happy:
        return ViewSprites::MoodHappy;
    case Mood::Waiting:
        return ViewSprites::MoodWaiting;
    case Mood::Angry:
        return ViewSprites::MoodAngry;
    }
    return ViewSprites::MoodWaiting;
}

std::string ClientLookView::BubbleSprite(Stage stage) {
    switch (stage) {
    case Stage::Calling:
        return ViewSprites::BubbleCall;
    case Stage::Ordering:
        return ViewSprites::BubblePlate;
    case Stage::Dishes:
        return ViewSprites::BubbleDishes;
    case Stage::Review:
        return ViewSprites::BubbleReview;
    case Stage::Eating:
    case Stage::Writing:
    case Stage::Gone:
        return {};
    }
    return {};
}

std::string ClientLookView::StageIcon(Stage stage) {
    switch (stage) {
    case Stage::Calling:
        return ViewSprites::Phone;
    case Stage::Dishes:
        return ViewSprites::FoodIcon(FoodType::RECYCLE);
    case Stage::Review:
        return ViewSprites::GoalEmoji;
    default:
        return {};
    }
}

bool ClientLookView::IsTimed(Stage stage) {
    return stage == Stage::Calling || stage == Stage::Ordering || stage == Stage::Dishes || stage == Stage::Review;
}

float ClientLookView::Remaining(float elapsed, float bandSeconds) {
    if (!(bandSeconds > 0.0F)) return 0.0F;
    return std::clamp(1.0F - elapsed / bandSeconds, 0.0F, 1.0F);
}

std::shared_ptr<ClientLookView> ClientLookView::Attach(MapClientView& view, Engine::GameObject& overlayParent) {
    auto* object = view.GetGameObject();
    auto look = object->AddComponent<ClientLookView>();
    look->view = view.SharedFromThis<MapClientView>();

    auto body = Engine::GameObject::Create("Look", object);
    body->AddComponent<Engine::Iso::IsoObject>()->SetSize({0.8F, 0.8F, 1.2F});
    if (auto* place = Engine::Iso::IsoObject::Of(object))
        body->GetComponent<Engine::Iso::IsoObject>()->SetPosition(place->Position() + Engine::Vector3{0.1F, 0.1F, 0.0F});
    look->character = body->AddComponent<Engine::Iso::IsoSprite>();
    look->character->Sprite = ViewSprites::ClientCharacter(view.OrderInfo().ClientId);
    look->character->Size = {110.0F, 150.0F};
    look->character->SortingOrder = 1;
    look->face = body->AddComponent<Engine::Iso::IsoSprite>();
    look->face->Size = {80.0F, 80.0F};
    look->face->Offset = {0.0F, 120.0F};
    look->face->SortingOrder = 2;

    look->overlay = Engine::GameObject::Create("ClientOverlay " + view.OrderInfo().ClientId, &overlayParent);
    Engine::UI::RectTransform::Of(*look->overlay)->SetSizeDelta({120.0F, 60.0F});
    auto anchor = look->overlay->AddComponent<MapAnchor>();
    anchor->target = body->GetComponent<Engine::Iso::IsoObject>();
    anchor->Offset = {0.0F, 260.0F};

    auto bubbleObject = Child("Bubble", *look->overlay, {0.0F, 0.0F}, {120.0F, 52.0F});
    look->bubble = ImageOn(*bubbleObject, ViewSprites::BubbleCall);
    auto iconObject = Child("StageIcon", *bubbleObject, {-12.0F, 0.0F}, {36.0F, 36.0F});
    look->stageIcon = ImageOn(*iconObject, ViewSprites::Phone);
    auto plateObject = Child("Plate", *bubbleObject, {-12.0F, 0.0F}, {96.0F, 40.0F});
    look->plate = plateObject->AddComponent<ClientIconOrderPlate>();
    look->plate->icons = ViewSprites::FoodIcons();
    for (int i = 0; i < 3; ++i) {
        auto slot = Child("Food", *plateObject, {0.0F, 0.0F}, {30.0F, 30.0F});
        look->plate->orderSprites.push_back(ImageOn(*slot, ViewSprites::FoodIcon(FoodType::SODA)));
    }
    look->plate->positions = {{{0.0F, 0.0F}}, {{-17.0F, 0.0F}, {17.0F, 0.0F}}, {{-32.0F, 0.0F}, {0.0F, 0.0F}, {32.0F, 0.0F}}};

    auto timerObject = Child("Timer", *bubbleObject, {46.0F, 0.0F}, {30.0F, 30.0F});
    ImageOn(*timerObject, ViewSprites::TimerBack);
    auto fillObject = Child("Fill", *timerObject, {0.0F, 0.0F}, {30.0F, 30.0F});
    auto fillImage = ImageOn(*fillObject, ViewSprites::TimerFill);
    fillImage->SetType(Engine::UI::ImageType::Filled);
    fillImage->SetFillMethod(Engine::UI::FillMethod::Radial360);
    fillImage->SetFillAmount(0.0F);
    look->timer = timerObject->AddComponent<ClientIconTimer>();
    look->timer->timerOverImage = fillImage;
    look->timer->floatMaterialProperty = fillObject->AddComponent<FloatMaterialProperty>();
    const auto colors = [](Engine::Color main) {
        TimerColors result;
        result.timerMainColor = main;
        return result;
    };
    look->timer->timerColorSettings = {{TimerType::FAST, colors({0.30F, 0.75F, 0.31F, 1.0F})},
                                       {TimerType::MEDIUM, colors({0.98F, 0.75F, 0.18F, 1.0F})},
                                       {TimerType::SLOW, colors({0.90F, 0.22F, 0.21F, 1.0F})}};

    look->moneyObject = Engine::GameObject::Create("ClientMoney " + view.OrderInfo().ClientId, &overlayParent);
    Engine::UI::RectTransform::Of(*look->moneyObject)->SetSizeDelta({140.0F, 50.0F});
    auto moneyAnchor = look->moneyObject->AddComponent<MapAnchor>();
    moneyAnchor->target = anchor->target;
    moneyAnchor->Offset = {0.0F, 420.0F};
    look->money = look->moneyObject->AddComponent<MoneyReward>();
    auto moneyText = Child("Text", *look->moneyObject, {0.0F, 0.0F}, {140.0F, 50.0F})->AddComponent<Engine::UI::Text>();
    moneyText->SetFontSize(34);
    moneyText->SetColor({0.98F, 0.80F, 0.20F, 0.0F});
    moneyText->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    moneyText->SetRaycastTarget(false);
    look->money->valueText = moneyText;
    if (const auto& client = view.Client()) {
        client->OrderSucessComplete.Add({look.get(), &ClientLookView::OnPaid});
        client->OnAddLike.Add({look.get(), &ClientLookView::OnLike});
        client->OnAddEmoji.Add({look.get(), &ClientLookView::OnEmoji});
    }
    look->subscriptions.Add(look.get(), &ClientLookView::OnAnswerOnCall);
    look->subscriptions.Add(look.get(), &ClientLookView::OnAllFoodsDelivered);
    look->subscriptions.Add(look.get(), &ClientLookView::OnOrderDishes);
    look->subscriptions.Add(look.get(), &ClientLookView::OnDishesCollected);
    look->subscriptions.Add(look.get(), &ClientLookView::OnOrderReview);
    look->subscriptions.Add(look.get(), &ClientLookView::OnOrderEnded);
    const auto& client = view.Client();
    look->SetStage(client && client->State() == MapClient::OrderState::СALLING ? Stage::Calling : Stage::Ordering);
    return look;
}

void ClientLookView::OnDestroy() {
    subscriptions.Clear();
    if (auto mine = view.lock(); mine && mine->Client()) {
        mine->Client()->OrderSucessComplete.Remove({this, &ClientLookView::OnPaid});
        mine->Client()->OnAddLike.Remove({this, &ClientLookView::OnLike});
        mine->Client()->OnAddEmoji.Remove({this, &ClientLookView::OnEmoji});
    }
    if (overlay && !overlay->IsDestroyed()) Engine::Object::Destroy(overlay.get());
    // The coins of the last step still show after the client has gone.
    if (moneyObject && !moneyObject->IsDestroyed()) Engine::Object::Destroy(moneyObject.get());
}

void ClientLookView::OnPaid(std::int32_t amount) {
    if (money) money->Play(amount);
}

std::optional<Engine::Vector2> ClientLookView::CharacterOnScreen() const {
    if (character) {
        if (auto* iso = Engine::Iso::IsoObject::Of(character->GetGameObject())) return iso->ScreenCenter();
    }
    return std::nullopt;
}

void ClientLookView::OnLike() {
    // The like flies from the client itself.
    auto goals = LevelGoalsHolder::Instance();
    const auto from = CharacterOnScreen();
    if (goals && from) goals->StartFlyIcon(Core::Defs::ObjectiveType::LIKES, *from, 1);
}

void ClientLookView::OnEmoji() {
    // The happy face flies from the review bubble that was tapped.
    auto goals = LevelGoalsHolder::Instance();
    if (!goals) return;
    std::optional<Engine::Vector2> from;
    if (bubble && bubble->GetGameObject()->ActiveInHierarchy()) {
        const auto at = Engine::UI::RectTransform::Of(*bubble->GetGameObject())->Position();
        from = Engine::Vector2{at.x, at.y};
    } else {
        from = CharacterOnScreen();
    }
    if (from) goals->StartFlyIcon(Core::Defs::ObjectiveType::EMOJI, *from, 1);
}

bool ClientLookView::IsMine(const Events::ClientEvent& event) const {
    auto mine = view.lock();
    return mine && event.Client == mine.get();
}

void ClientLookView::OnAnswerOnCall(const Events::AnswerOnCall& e) {
    if (IsMine(e)) SetStage(Stage::Ordering);
}
void ClientLookView::OnAllFoodsDelivered(const Events::OrderAllFoodsDelivered& e) {
    if (IsMine(e)) SetStage(Stage::Eating);
}
void ClientLookView::OnOrderDishes(const Events::OrderDishes& e) {
    if (IsMine(e)) SetStage(Stage::Dishes);
}
void ClientLookView::OnDishesCollected(const Events::OrderDishesCollected& e) {
    if (IsMine(e)) SetStage(Stage::Writing);
}
void ClientLookView::OnOrderReview(const Events::OrderReview& e) {
    if (IsMine(e)) SetStage(Stage::Review);
}
void ClientLookView::OnOrderEnded(const Events::OrderEnded& e) {
    if (IsMine(e)) SetStage(Stage::Gone);
}

void ClientLookView::SetStage(Stage next) {
    stage = next;
    bandElapsed = 0.0F;
    bubbleSprite = BubbleSprite(stage);
    if (overlay) overlay->SetActive(!bubbleSprite.empty());
    if (bubble && !bubbleSprite.empty()) bubble->SetSprite(bubbleSprite);
    if (plate) plate->GetGameObject()->SetActive(stage == Stage::Ordering);
    if (stageIcon) {
        const auto icon = StageIcon(stage);
        stageIcon->GetGameObject()->SetActive(!icon.empty());
        if (!icon.empty()) stageIcon->SetSprite(icon);
    }
    if (timer) {
        timer->GetGameObject()->SetActive(IsTimed(stage));
        if (timer->floatMaterialProperty) timer->floatMaterialProperty->SetValue(0.0F);
        if (!IsTimed(stage)) timer->OnTimerStop();
    }
    if (face) face->Sprite = stage == Stage::Gone ? std::string() : face->Sprite;
    Refresh();
}

void ClientLookView::LateUpdate() {
    const float dt = Engine::Time::DeltaTime();
    bandElapsed += dt;
    sinceRefresh += dt;
    // As often as the patience timers tick.
    if (sinceRefresh < 0.1F) return;
    sinceRefresh = 0.0F;
    Refresh();
}

void ClientLookView::Refresh() {
    auto mine = view.lock();
    if (!mine || !mine->Client()) return;
    const auto& client = *mine->Client();
    const auto band = client.GetTimerType();
    if (band != shownBand) {
        shownBand = band;
        bandElapsed = 0.0F;
    }
    mood = MoodOf(band);
    if (face) face->Sprite = stage == Stage::Gone ? std::string() : std::string(MoodSprite(mood));
    if (character) character->GetGameObject()->SetActive(stage != Stage::Gone);
    if (plate && stage == Stage::Ordering && client.Order() != shownFoods) {
        shownFoods = client.Order();
        if (shownFoods.size() <= plate->orderSprites.size()) plate->SetOrder(shownFoods);
    }
    if (timer && IsTimed(stage)) {
        const auto& callCenter = LevelServices::Current().CallCenter;
        const float seconds = callCenter ? TimeConfigUtils::GetValue(callCenter->GetCallTimeConfig(), band) : 0.0F;
        timer->UpdateTimerView(band, Remaining(bandElapsed, seconds));
    }
}

} // namespace Quarvel::Game

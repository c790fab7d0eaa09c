/*
 * Creates the level's views in code and attaches them to the map's objects. Build makes the
 * overlay, the HUD and the drone, then subscribes to the bus. Dressing comes later: Start and each
 * level start go through the scene's stations, couriers, trucks and clients, and a starting call
 * brings its own client. Once keeps an object from being dressed twice, so these passes may
 * overlap. Views that float over the map sit on the overlay canvas and follow their target through
 * MapAnchor, while the HUD sits on the interface canvas and is hidden by opacity, not by
 * deactivation.
 */
#include "game/views/LevelViewsBuilder.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoSprite.h"
#include "engine/iso/IsoWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenCanvas.h"
#include "engine/ui/Text.h"
#include "events/LevelEvents.h"
#include "game/boosters/BoosterFader.h"
#include "game/boosters/DroneAnimation.h"
#include "game/clients/MapClientView.h"
#include "game/couriers/CargoCourier.h"
#include "game/couriers/FoodCourier.h"
#include "game/stations/AStation.h"
#include "game/stations/FoodStation.h"
#include "game/stations/GarbageStation.h"
#include "game/views/AmountProgressView.h"
#include "game/views/AnimationHelpers.h"
#include "game/views/ClientLookView.h"
#include "game/views/CourierBagSlotView.h"
#include "game/views/CourierThinkBubble.h"
#include "game/views/FloatMaterialProperty.h"
#include "game/views/FoodCourierVisuals.h"
#include "game/views/HintsManager.h"
#include "game/views/LevelCallsCount.h"
#include "game/views/LevelGoalWidgets.h"
#include "game/views/LevelGoalsHolder.h"
#include "game/views/MapAnchor.h"
#include "game/views/MoneyReward.h"
#include "game/views/MoveSequenceMarkers.h"
#include "game/views/StationAnimations.h"
#include "game/views/StationFoodViews.h"
#include "game/views/StationHintView.h"
#include "game/views/StationTimerIcon.h"
#include "game/views/TelephonistView.h"
#include "game/views/TruckAnimation.h"
#include "game/views/ViewSprites.h"

namespace Quarvel::Game {

namespace {

using Engine::GameObject;
using Engine::Vector2;
namespace UI = Engine::UI;

std::shared_ptr<GameObject> Node(const std::string& name, GameObject& parent, Vector2 position, Vector2 size) {
    auto object = GameObject::Create(name, &parent);
    auto rect = UI::RectTransform::Of(*object);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

// Taps pass through a picture unless the caller asks otherwise; here only the booster fader and
// the bag slots do.
std::shared_ptr<UI::Image> Picture(GameObject& object, const std::string& sprite, bool takesTaps = false) {
    auto image = object.AddComponent<UI::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(takesTaps);
    return image;
}

std::shared_ptr<UI::Text> Label(GameObject& parent, Vector2 position, Vector2 size, int fontSize, Engine::Color color = Engine::Color::Black()) {
    // The text gets a child object of its own, so the parent can carry a picture as well.
    auto object = Node("Text", parent, position, size);
    auto text = object->AddComponent<UI::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(UI::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

// Old value, change and new value in a row, hidden until an upgrade plays them.
std::shared_ptr<ValesUpgradeAnimation> UpgradeTexts(GameObject& parent, Vector2 position) {
    auto row = Node("Upgrade", parent, position, {240.0F, 50.0F});
    auto animation = row->AddComponent<ValesUpgradeAnimation>();
    const Engine::Color ink{0.10F, 0.35F, 0.10F, 1.0F};
    // Three labels 80 wide, centred at -80, 0 and 80, fill the 240 of the row without overlapping.
    animation->oldText = Label(*row, {-80.0F, 0.0F}, {80.0F, 50.0F}, 30, ink);
    animation->cangeText = Label(*row, {0.0F, 0.0F}, {80.0F, 50.0F}, 30, ink);
    animation->resultText = Label(*row, {80.0F, 0.0F}, {80.0F, 50.0F}, 30, ink);
    return animation;
}

// A canvas in screen pixels: what follows the map must use the map's own units.
std::shared_ptr<GameObject> PixelCanvas(const char* name, int sortingOrder) {
    auto canvas = GameObject::Create(name);
    UI::RectTransform::Of(*canvas);
    canvas->AddComponent<UI::Canvas>()->SetSortingOrder(sortingOrder);
    return canvas;
}

// The level's interface canvas; the window manager builds windows on the same one.
std::shared_ptr<GameObject> InterfaceCanvas() {
    // Whichever side comes first makes the canvas. One that is found but already destroyed isn't
    // reused.
    if (auto found = Engine::Application::Instance().Scenes().FindGameObject(LevelViewsBuilder::UICanvasName); found && !found->IsDestroyed())
        return found;
    return UI::CreateScreenCanvas(LevelViewsBuilder::UICanvasName, 10);
}

void Stretch(GameObject& object) {
    auto rect = UI::RectTransform::Of(object);
    // Anchors in opposite corners with zero offsets make the object fill its parent and follow its
    // size.
    rect->SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
    rect->SetOffsetMin({0.0F, 0.0F});
    rect->SetOffsetMax({0.0F, 0.0F});
}

void TopAnchored(GameObject& object) {
    auto rect = UI::RectTransform::Of(object);
    // The position given to Node then counts from the middle of the parent's top edge, so a y of
    // -80 lies 80 below it.
    rect->SetAnchors({0.5F, 1.0F}, {0.5F, 1.0F});
}

template <typename T>
std::shared_ptr<T> GoalWidget(GameObject& parent, const char* sprite, float x) {
    // T must have the goalImage, balanceText and progress members of LevelGoalWidget. The returned
    // widget has all three set, but it starts only when it is enabled inside a level.
    auto object = Node("Goal", parent, {x, 0.0F}, {230.0F, 110.0F});
    Picture(*object, ViewSprites::HudPanel);
    auto widget = object->AddComponent<T>();
    auto icon = Node("Icon", *object, {-72.0F, 8.0F}, {70.0F, 70.0F});
    widget->goalImage = Picture(*icon, sprite);
    widget->balanceText = Label(*object, {34.0F, 14.0F}, {150.0F, 60.0F}, 38);
    auto barObject = Node("Bar", *object, {0.0F, -34.0F}, {200.0F, 18.0F});
    Picture(*barObject, ViewSprites::BarBack);
    auto fill = Node("Fill", *barObject, {0.0F, 0.0F}, {200.0F, 18.0F});
    auto fillImage = Picture(*fill, ViewSprites::BarFill);
    fillImage->SetType(UI::ImageType::Filled);
    fillImage->SetFillMethod(UI::FillMethod::Horizontal);
    // Empty at first, because for a goal of 0 RefreshView sends the bar no value and it must not
    // look filled.
    fillImage->SetFillAmount(0.0F);
    auto glow = Node("Glow", *barObject, {0.0F, 0.0F}, {200.0F, 18.0F});
    auto glowImage = Picture(*glow, ViewSprites::BarGlow);
    glowImage->SetType(UI::ImageType::Filled);
    glowImage->SetFillMethod(UI::FillMethod::Horizontal);
    glowImage->SetAlpha(0.0F);
    auto progress = barObject->AddComponent<AmountProgressView>();
    progress->bar = fillImage;
    progress->bar_over = glowImage;
    widget->progress = progress;
    return widget;
}

} // namespace

// The subscriptions come last, so a handler finds the overlay and the HUD already built. Stations,
// couriers and clients are left to Start and the events.
std::shared_ptr<LevelViewsBuilder> LevelViewsBuilder::Build(GameObject& map) {
    RegisterViewBehaviours();
    auto builder = map.AddComponent<LevelViewsBuilder>();
    builder->BuildOverlay();
    builder->BuildHud();
    builder->BuildDrone();
    builder->subscriptions.Add(builder.get(), &LevelViewsBuilder::OnStartCall);
    builder->subscriptions.Add(builder.get(), &LevelViewsBuilder::OnLevelWillStart);
    builder->subscriptions.Add(builder.get(), &LevelViewsBuilder::OnLobbyWillStart);
    return builder;
}

// Covers what is already in the scene before any level start event; the later passes skip it.
void LevelViewsBuilder::Start() { DressScene(); }

void LevelViewsBuilder::OnDestroy() { subscriptions.Clear(); }

// The world may sit on the map object itself or below it. The result can be null, and BuildDrone
// then uses the map object as parent.
std::shared_ptr<Engine::Iso::IsoWorld> LevelViewsBuilder::World() const {
    if (auto world = GetComponent<Engine::Iso::IsoWorld>()) return world;
    return GetGameObject()->GetComponentInChildren<Engine::Iso::IsoWorld>(true);
}

// True the first time an object is seen, false afterwards. The list holds weak references, so it
// doesn't keep objects alive, and expired entries are dropped on each call, so it doesn't grow
// from level to level.
bool LevelViewsBuilder::Once(const std::shared_ptr<Engine::Object>& object) {
    std::erase_if(dressed, [](const std::weak_ptr<Engine::Object>& entry) { return entry.expired(); });
    for (const auto& entry : dressed)
        if (entry.lock() == object) return false;
    dressed.push_back(object);
    return true;
}

void LevelViewsBuilder::BuildOverlay() {
    // Order 1 puts the overlay under the fader at 9 and the interface canvas, which is created at
    // 10.
    overlay = PixelCanvas(OverlayCanvasName, 1);
    auto markers = GameObject::Create("TaskMarkers", overlay.get())->AddComponent<MoveSequenceMarkers>();
    markers->world = World();
    // The first two levels of every location point the way.
    auto fingerObject = Node("HintFinger", *overlay, {0.0F, 0.0F}, {56.0F, 70.0F});
    Picture(*fingerObject, ViewSprites::Finger);
    auto finger = fingerObject->AddComponent<HintFingerView>();
    // No target is set here, since the object to point at is passed to the finger's Play.
    fingerObject->AddComponent<MapAnchor>()->Offset = {0.0F, 330.0F};
    auto hintsObject = GameObject::Create("Hints", overlay.get());
    // Switched off while the component is added and filled in, so that it wakes with its finger
    // and level list set. The goals, the phone, the drone, the station roots and the think bubble
    // are built in the same order: off, fill, on.
    hintsObject->SetActive(false);
    auto hints = hintsObject->AddComponent<HintsManager>();
    hints->finger = finger;
    hints->activeOnLevels = {0, 1};
    hintsObject->SetActive(true);
}

void LevelViewsBuilder::BuildHud() {
    auto canvas = InterfaceCanvas();
    hud = GameObject::Create(HudName, canvas.get());
    Stretch(*hud);
    // Out of sight in the lobby, shown at the start of a level.
    hudGroup = hud->AddComponent<UI::CanvasGroup>();
    // ShowHud does nothing without hudGroup, so the group has to be made first. The HUD object
    // itself stays active, which lets the components below it wake now and hear the level start
    // event.
    ShowHud(false);
    // Under every window of the canvas.
    hud->SetSiblingIndex(0);

    auto goalsObject = Node("Goals", *hud, {0.0F, -80.0F}, {1000.0F, 110.0F});
    TopAnchored(*goalsObject);
    // The holder's Init walks goalsDict to hide the widgets, so the four entries must be in place
    // before it wakes.
    goalsObject->SetActive(false);
    auto holder = goalsObject->AddComponent<LevelGoalsHolder>();
    holder->flyingIconParent = hud;
    // Panels 230 wide at a step of 250 leave gaps of 20 and reach from -490 to 490, inside the
    // row's 1000.
    holder->goalsDict[Core::Defs::ObjectiveType::SCORE] = GoalWidget<LevelScoreWidget>(*goalsObject, ViewSprites::GoalScore, -375.0F);
    holder->goalsDict[Core::Defs::ObjectiveType::LIKES] = GoalWidget<LevelLikesWidget>(*goalsObject, ViewSprites::GoalLikes, -125.0F);
    holder->goalsDict[Core::Defs::ObjectiveType::EMOJI] = GoalWidget<LevelEmojiWidget>(*goalsObject, ViewSprites::GoalEmoji, 125.0F);
    holder->goalsDict[Core::Defs::ObjectiveType::CLIENTS] = GoalWidget<LevelClientsWidget>(*goalsObject, ViewSprites::GoalClients, 375.0F);
    goalsObject->SetActive(true);

    // The switchboard: calls still to come and the clock of the call being taken.
    // Below the pause button, which sits in the top right corner.
    auto phone = Node("CallsLeft", *hud, {420.0F, -380.0F}, {170.0F, 90.0F});
    TopAnchored(*phone);
    Picture(*phone, ViewSprites::HudPanel);
    auto phoneIcon = Node("Phone", *phone, {-42.0F, 0.0F}, {64.0F, 64.0F});
    Picture(*phoneIcon, ViewSprites::Phone);
    auto clock = Node("Clock", *phoneIcon, {0.0F, 0.0F}, {64.0F, 64.0F});
    auto clockImage = Picture(*clock, ViewSprites::TimerFill);
    clockImage->SetType(UI::ImageType::Filled);
    clockImage->SetFillMethod(UI::FillMethod::Radial360);
    clockImage->SetFillAmount(0.0F);
    clockImage->SetAlpha(0.6F);
    // LevelCallsCount blanks its text on waking, so countText has to be set before the phone is
    // switched on again.
    phone->SetActive(false);
    auto calls = phone->AddComponent<LevelCallsCount>();
    calls->countText = Label(*phone, {36.0F, 0.0F}, {90.0F, 70.0F}, 44);
    phone->AddComponent<TelephonistView>()->fillTimer = clockImage;
    phone->SetActive(true);

    // The courier's bag, filled in when the courier is dressed.
    bagRow = Node("Bag", *hud, {0.0F, 110.0F}, {600.0F, 150.0F});
    // Anchored to the middle of the bottom edge, so the y of 110 counts upwards from there.
    UI::RectTransform::Of(*bagRow)->SetAnchors({0.5F, 0.0F}, {0.5F, 0.0F});
}

void LevelViewsBuilder::BuildDrone() {
    auto world = World();
    // Under the iso world if there is one, otherwise directly under the map.
    auto droneObject = GameObject::Create("Drone", world ? world->GetGameObject() : GetGameObject());
    droneObject->SetActive(false);
    auto iso = droneObject->AddComponent<Engine::Iso::IsoObject>();
    iso->SetSize({0.8F, 0.8F, 0.6F});
    iso->SortingLayer = "Default";
    iso->SortingOrder = 100; // over the block while it flies
    auto sprite = droneObject->AddComponent<Engine::Iso::IsoSprite>();
    sprite->Sprite = ViewSprites::Drone;
    sprite->Size = {180.0F, 120.0F};
    auto anim = droneObject->AddComponent<DroneAnimation>();
    anim->startPoint = {1.0F, 21.0F, 2.5F};
    anim->flyUpOffset = {0.0F, 0.0F};
    anim->flySpeed = 9.0F;
    droneObject->SetActive(true);

    // Order 9 lies between the overlay and the interface canvas, so the fader darkens the station
    // signs and client views but leaves the HUD and the windows clear.
    auto canvas = PixelCanvas(FaderCanvasName, 9);
    auto faderObject = GameObject::Create("BoosterFader", canvas.get());
    Stretch(*faderObject);
    // Takes taps over the whole screen, so while it is up they stop here and don't go on to the
    // canvas below.
    auto image = Picture(*faderObject, ViewSprites::Fader, true);
    image->SetColor({0.0F, 0.0F, 0.0F, 0.55F});
    faderObject->AddComponent<BoosterFader>();
}

void LevelViewsBuilder::OnStartCall(const Events::StartCall& event) {
    // A client can turn up after the level's dressing pass, so its call is the moment to dress it.
    // The pointer in the event may be null or already destroyed.
    if (event.Client && !event.Client->IsDestroyed()) DressClient(*event.Client);
}

void LevelViewsBuilder::OnLevelWillStart(const Events::Level_WillStart& /*event*/) {
    ShowHud(true);
    // A new level may bring new objects; those dressed earlier are filtered out by Once.
    DressScene();
}

void LevelViewsBuilder::OnLobbyWillStart(const Events::Lobby_WillStart& /*event*/) { ShowHud(false); }

void LevelViewsBuilder::ShowHud(bool shown) {
    if (!hudGroup) return;
    // The three settings change together, because a group that is only transparent would still
    // catch taps meant for the map.
    hudGroup->SetAlpha(shown ? 1.0F : 0.0F);
    hudGroup->SetInteractable(shown);
    hudGroup->SetBlocksRaycasts(shown);
}

void LevelViewsBuilder::DressClient(MapClientView& view) {
    // The overlay is tested before Once. In the other order a client met without an overlay would
    // be marked as dressed and skipped from then on. DressStation and DressFoodCourier rely on the
    // same order.
    if (!overlay || !Once(view.SharedFromThis<MapClientView>())) return;
    ClientLookView::Attach(view, *overlay);
}

// May run repeatedly: each Dress method returns at once for an object that Once has already
// recorded.
void LevelViewsBuilder::DressScene() {
    auto& scenes = Engine::Application::Instance().Scenes();
    for (const auto& station : scenes.FindObjectsOfType<AStation>(true)) DressStation(*station);
    for (const auto& courier : scenes.FindObjectsOfType<FoodCourier>(true)) DressFoodCourier(*courier);
    for (const auto& truck : scenes.FindObjectsOfType<CargoCourier>(true)) DressTruck(*truck);
    for (const auto& view : scenes.FindObjectsOfType<MapClientView>(true)) DressClient(*view);
}

// Hangs the station's views on one root that follows it over the map. A food station also gets its
// sign and ready marks, a garbage station its money text. The hint, the money reward and the
// upgrade animation are made only where the station has none, so ones already assigned are kept.
void LevelViewsBuilder::DressStation(AStation& station) {
    if (!overlay || !Once(station.SharedFromThis<AStation>())) return;
    auto shared = station.SharedFromThis<AStation>();
    auto* iso = Engine::Iso::IsoObject::Of(station.GetGameObject());
    auto root = Node("Station " + station.GetGameObject()->Name(), *overlay, {0.0F, 0.0F}, {90.0F, 90.0F});
    root->SetActive(false);
    auto anchor = root->AddComponent<MapAnchor>();
    // Without an iso object the root is still built, but its anchor gets no target.
    if (iso) anchor->target = iso->SharedFromThis<Engine::Iso::IsoObject>();
    anchor->Offset = {0.0F, 40.0F};

    // Null for a station that makes no food, which then gets no sign and no ready marks.
    auto food = std::dynamic_pointer_cast<FoodStation>(shared);
    if (food) {
        // What the station makes, so a soda stand reads apart from a hot-dog stand.
        auto sign = Node("Sign", *root, {0.0F, 0.0F}, {46.0F, 46.0F});
        Picture(*sign, ViewSprites::FoodIcon(food->foodType));
        auto ready = Node("Ready", *root, {0.0F, -36.0F}, {90.0F, 26.0F});
        auto readyView = ready->AddComponent<StationShowReadyFood>();
        readyView->owner = food;
        auto single = Node("One", *ready, {0.0F, 0.0F}, {24.0F, 24.0F});
        Picture(*single, ViewSprites::StationReady);
        readyView->singleFood = single;
        for (int i = 0; i < 4; ++i) {
            // The four marks stand at -33, -11, 11 and 33, a step equal to their width, so they
            // touch and stay centred.
            auto each = Node("Many", *ready, {-33.0F + 22.0F * static_cast<float>(i), 0.0F}, {22.0F, 22.0F});
            Picture(*each, ViewSprites::StationReady);
            readyView->multipleFoods.push_back(each);
        }
    }
    if (!station.hint) {
        auto ringObject = Node("Hint", *root, {0.0F, 0.0F}, {110.0F, 110.0F});
        auto hint = ringObject->AddComponent<StationHintView>();
        hint->ring = Picture(*ringObject, ViewSprites::HintRing);
        station.hint = hint;
    }
    if (auto garbage = std::dynamic_pointer_cast<GarbageStation>(shared); garbage && !garbage->moneyFx) {
        auto money = Node("Money", *root, {0.0F, 50.0F}, {140.0F, 50.0F});
        auto reward = money->AddComponent<MoneyReward>();
        reward->valueText = Label(*money, {0.0F, 0.0F}, {140.0F, 50.0F}, 34, {0.98F, 0.80F, 0.20F, 1.0F});
        // Alpha 0 keeps the label out of sight when the root is switched on.
        reward->valueText->SetAlpha(0.0F);
        garbage->moneyFx = reward;
    }
    if (!station.upgradeAnimation) station.upgradeAnimation = UpgradeTexts(*root, {0.0F, 90.0F});
    auto clockObject = Node("Clock", *root, {40.0F, 20.0F}, {40.0F, 40.0F});
    // The face is a child apart from the object that carries the timer, so it can be switched off
    // without stopping the timer component.
    auto visual = Node("Face", *clockObject, {0.0F, 0.0F}, {40.0F, 40.0F});
    Picture(*visual, ViewSprites::TimerBack);
    auto fill = Node("Fill", *visual, {0.0F, 0.0F}, {40.0F, 40.0F});
    auto fillImage = Picture(*fill, ViewSprites::StationTimer);
    fillImage->SetType(UI::ImageType::Filled);
    fillImage->SetFillMethod(UI::FillMethod::Radial360);
    fillImage->SetFillAmount(0.0F);
    auto timer = clockObject->AddComponent<StationTimerIcon>();
    // The owner, face and fill are set while the root is still off, so the timer has them when it
    // wakes.
    timer->owner = shared;
    timer->visual = visual;
    timer->fillAmount = fill->AddComponent<FloatMaterialProperty>();
    root->SetActive(true);
}

// Gives the courier a sprite, a think bubble, upgrade texts and the three slots of its bag. The
// bubble and the texts float on the overlay and follow the courier, while the slots go into the
// HUD's bag row, so BuildHud must have run before for the bag to show.
void LevelViewsBuilder::DressFoodCourier(FoodCourier& courier) {
    if (!overlay || !Once(courier.SharedFromThis<FoodCourier>())) return;
    auto* object = courier.GetGameObject();
    // A sprite already on the courier or below it is kept, and the default one is added only when
    // there is none.
    if (!object->GetComponentInChildren<Engine::Iso::IsoSprite>(true)) {
        auto sprite = object->AddComponent<Engine::Iso::IsoSprite>();
        sprite->Sprite = ViewSprites::Courier;
        sprite->Size = {120.0F, 120.0F};
    }
    auto visuals = object->AddComponent<FoodCourierVisuals>();
    auto bubbleObject = Node("ThinkBubble", *overlay, {0.0F, 0.0F}, {64.0F, 56.0F});
    bubbleObject->SetActive(false);
    auto anchor = bubbleObject->AddComponent<MapAnchor>();
    if (auto* iso = Engine::Iso::IsoObject::Of(object)) anchor->target = iso->SharedFromThis<Engine::Iso::IsoObject>();
    anchor->Offset = {0.0F, 190.0F};
    Picture(*bubbleObject, ViewSprites::ThinkBubble);
    auto bubble = bubbleObject->AddComponent<CourierThinkBubble>();
    for (const auto foodType : {FoodType::SODA, FoodType::HOTDOG, FoodType::FRIES, FoodType::RECYCLE}) {
        // The icons lie on top of each other at one spot; foodIcons lets the bubble find the one
        // for a kind of food.
        auto icon = Node("Food", *bubbleObject, {0.0F, 4.0F}, {36.0F, 36.0F});
        Picture(*icon, ViewSprites::FoodIcon(foodType));
        bubble->foodIcons[foodType] = icon;
    }
    bubbleObject->SetActive(true);
    // Switched on to let the bubble wake with its icons set, then hidden at once so it doesn't
    // show before it is needed.
    bubble->Hide();
    visuals->thinkBubble = bubble;
    // An object of its own, so the upgrade texts can show while the bubble is hidden. With the
    // bubble 56 high at 190 and the texts 50 high at 260, the first ends at 218 and the second
    // begins at 235.
    auto upgradeObject = Node("CourierUpgrade", *overlay, {0.0F, 0.0F}, {240.0F, 50.0F});
    upgradeObject->AddComponent<MapAnchor>()->target = anchor->target;
    upgradeObject->GetComponent<MapAnchor>()->Offset = {0.0F, 260.0F};
    visuals->upgradeAnimation = UpgradeTexts(*upgradeObject, {0.0F, 0.0F});
    // Handed over only when the bubble and the upgrade texts are in place.
    courier.visuals = visuals;

    // Without the bag row the courier keeps its bubble and texts, and the bag's slots are left as
    // they were.
    if (!bagRow) return;
    std::vector<std::shared_ptr<ICourierBagSlotView>> slots;
    for (int i = 0; i < 3; ++i) {
        // Slots 140 wide at -170, 0 and 170 leave gaps of 30.
        auto slotObject = Node("Slot", *bagRow, {-170.0F + 170.0F * static_cast<float>(i), 0.0F}, {140.0F, 140.0F});
        auto frame = Picture(*slotObject, ViewSprites::BagSlot, true);
        auto iconObject = Node("Food", *slotObject, {0.0F, 0.0F}, {96.0F, 96.0F});
        auto slot = slotObject->AddComponent<CourierBagSlotView>();
        slot->frame = frame;
        slot->icon = Picture(*iconObject, ViewSprites::FoodIcon(FoodType::NONE));
        // The slot begins with the NONE icon, so its image stays off at first.
        slot->icon->SetEnabled(false);
        // Each slot keeps the bag and its own index in it, so courier.bag must be set before the
        // courier is dressed.
        slot->bag = courier.bag;
        slot->index = i;
        slots.push_back(slot);
    }
    // Replaces the whole list, so slots the bag held before are no longer reached through it.
    courier.bag->slots = std::move(slots);
    // A bag sized before it was dressed shows only the slots it has.
    const auto& items = courier.bag->Items();
    // An empty list means the bag has no size yet, so the slots are left alone. With 2 items,
    // slots 0 and 1 are switched on and slot 2 off.
    if (!items.empty()) {
        for (std::size_t i = 0; i < courier.bag->slots.size(); ++i) courier.bag->slots[i]->SetActive(i < items.size());
    }
}

void LevelViewsBuilder::DressTruck(CargoCourier& truck) {
    // No overlay is needed here, as the sprite and the animation sit on the truck itself.
    if (!Once(truck.SharedFromThis<CargoCourier>())) return;
    auto* object = truck.GetGameObject();
    if (!object->GetComponentInChildren<Engine::Iso::IsoSprite>(true)) {
        auto sprite = object->AddComponent<Engine::Iso::IsoSprite>();
        sprite->Sprite = ViewSprites::Truck;
        sprite->Size = {170.0F, 130.0F};
    }
    auto animation = object->AddComponent<TruckAnimation>();
    truck.visuals = animation;
}

} // namespace Quarvel::Game

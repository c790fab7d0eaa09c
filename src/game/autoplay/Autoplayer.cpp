#include "game/autoplay/Autoplayer.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/iso/IsoClickable.h"
#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGraphics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "events/LevelEvents.h"
#include "game/clients/ClientOrderPlace.h"
#include "game/clients/MapClient.h"
#include "game/clients/MapClientView.h"
#include "game/couriers/CourierController.h"
#include "game/couriers/CourierTarget.h"
#include "game/couriers/ICourier.h"
#include "game/couriers/ICourierBag.h"
#include "game/flow/LevelStarter.h"
#include "game/level/LevelController.h"
#include "game/level/LevelScoreController.h"
#include "game/nav/INavAgent.h"
#include "game/orders/OrdersController.h"
#include "game/stations/CargoStation.h"
#include "game/stations/FoodStation.h"
#include "game/stations/GarbageStation.h"
#include "game/views/CourierBagSlotView.h"
#include "meta/BalanceController.h"
#include "meta/LivesController.h"
#include "meta/ProgressController.h"
#include "tutorials/overlay/TutorialTapQuery.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"
#include "ui/widgets/PlayButtonWidget.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace Quarvel::Game {

namespace {

Engine::SceneManager& Scenes() { return Engine::Application::Instance().Scenes(); }

std::int32_t CurrentScore() {
    const auto* score = LevelScoreController::Instance();
    return score ? score->GetCurScore() : 0;
}

// The interface's button under a window or canvas, by name, that a tap would press now.
std::shared_ptr<Engine::GameObject> FindButton(Engine::GameObject& root, const std::string& name) {
    std::shared_ptr<Engine::GameObject> found;
    root.Visit(false, [&](const Engine::GameObject& node) {
        if (found) return false;
        if (node.Name() == name && node.ActiveInHierarchy()) {
            auto self = root.Find(node.Path().substr(root.Path().size() + 1));
            if (self && Engine::UI::FindEventHandler<Engine::UI::IPointerClickHandler>(self.get())) found = self;
        }
        return true;
    });
    return found;
}

} // namespace

std::string Autoplayer::Result::ToString() const {
    return fmt::format("level {0}: {1} score {2} coins {3} lives {4}", Level, Won ? "won" : "lost", Score, Coins, Lives);
}

std::shared_ptr<Autoplayer> Autoplayer::Create(int levelsToPlay) {
    auto object = Engine::GameObject::Create("[Autoplayer]");
    object->DontDestroyOnLoad();
    auto player = object->AddComponent<Autoplayer>();
    player->LevelsToPlay = levelsToPlay;
    return player;
}

const std::vector<std::string>& Autoplayer::WindowButtonNames() {
    // Moving on, never spending: play and continue first, then retry, then closing.
    static const std::vector<std::string> names{"PlayButton", "ContinueButton", "ClaimButton", "CollectButton",
                                                "OkButton",   "TryAgainButton", "CloseButton", "Skipper"};
    return names;
}

void Autoplayer::Awake() {
    subscriptions.Add(this, &Autoplayer::OnStartCall);
    subscriptions.Add(this, &Autoplayer::OnAnswerOnCall);
    subscriptions.Add(this, &Autoplayer::OnOrderDishes);
    subscriptions.Add(this, &Autoplayer::OnOrderDishesCollected);
    subscriptions.Add(this, &Autoplayer::OnOrderReview);
    subscriptions.Add(this, &Autoplayer::OnOrderEnded);
    subscriptions.Add(this, &Autoplayer::OnLevelWillStart);
    subscriptions.Add(this, &Autoplayer::OnLevelWillEnd);
    subscriptions.Add(this, &Autoplayer::OnLevelEnd);
    subscriptions.Add(this, &Autoplayer::OnLobbyDidStart);
}

void Autoplayer::OnDestroy() { subscriptions.Clear(); }

// --- what the bus tells -------------------------------------------------------------------------

Autoplayer::Client* Autoplayer::Find(const MapClientView* view) {
    for (auto& client : clients) {
        if (client.View.lock().get() == view) return &client;
    }
    return nullptr;
}

void Autoplayer::OnStartCall(const Events::StartCall& e) {
    if (!e.Client || Find(e.Client)) return; // an order answered by itself comes answered
    Client client;
    client.View = e.Client->SharedFromThis<MapClientView>();
    client.Calling = true;
    clients.push_back(client);
}

void Autoplayer::OnAnswerOnCall(const Events::AnswerOnCall& e) {
    if (!e.Client) return;
    if (auto* client = Find(e.Client)) {
        client->Calling = false;
        return;
    }
    Client client;
    client.View = e.Client->SharedFromThis<MapClientView>();
    clients.push_back(client);
}

void Autoplayer::OnOrderDishes(const Events::OrderDishes& e) {
    if (auto* client = Find(e.Client)) client->DishesWaiting = true;
}

void Autoplayer::OnOrderDishesCollected(const Events::OrderDishesCollected& e) {
    if (auto* client = Find(e.Client)) client->DishesWaiting = false;
}

void Autoplayer::OnOrderReview(const Events::OrderReview& e) {
    if (auto* client = Find(e.Client)) {
        client->DishesWaiting = false; // collected or left behind
        client->Reviewing = true;
    }
}

void Autoplayer::OnOrderEnded(const Events::OrderEnded& e) {
    std::erase_if(clients, [&](const Client& c) {
        auto view = c.View.lock();
        return !view || view.get() == e.Client;
    });
}

void Autoplayer::OnLevelWillStart(const Events::Level_WillStart&) {
    playing = true;
    inLobby = false;
    clients.clear();
    collectBaseline.clear();
    Result result;
    if (const auto* progress = Core::State::ProgressController::Instance()) result.Level = progress->GetCurrentLevelIndex() + 1;
    current = result;
}

void Autoplayer::OnLevelWillEnd(const Events::Level_WillEnd& e) {
    playing = false;
    clients.clear();
    if (!current) return;
    current->Won = e.Win;
    current->Score = CurrentScore();
}

void Autoplayer::OnLevelEnd(const Events::Level_End&) {
    if (!current) return;
    if (const auto* balance = Core::State::BalanceController::Instance()) current->Coins = balance->GetBalance().SoftCurrency;
    if (const auto* lives = Core::State::LivesController::Instance()) current->Lives = lives->Lives();
    results.push_back(*current);
    current.reset();
    if (OnResult) OnResult(results.back());
}

void Autoplayer::OnLobbyDidStart(const Events::Lobby_DidStart&) {
    inLobby = true;
    lobbyTapFrame = frame; // a look at the lobby before the play button
}

void Autoplayer::Forget() {
    std::erase_if(clients, [](const Client& c) {
        auto view = c.View.lock();
        return !view || view->IsDestroyed() || view->HasEnded();
    });
}

// --- the taps -----------------------------------------------------------------------------------

void Autoplayer::Update() {
    ++frame;
    if (Finished() || frame < nextDecision) return;
    nextDecision = frame + std::max(1, FramesPerTap);
    // A guided step that waits for a tap on the screen takes it first, as a person's would.
    if (auto point = Tutorials::TutorialTapQuery::ScreenTapPoint()) {
        Tap(*point, "tutorial");
        return;
    }
    if (TryWindowTap()) return;
    if (TryLobbyTap()) return;
    TryMapTap();
}

void Autoplayer::Tap(Engine::Vector2 point, const std::string& what) {
    auto& events = Engine::UI::EventSystem::Current();
    events.QueuePointerDown(point);
    events.QueuePointerUp(point);
    taps.push_back(what);
}

bool Autoplayer::TapWidget(const Engine::GameObject& widget, const std::string& what) {
    auto rect = Engine::UI::RectTransform::Of(&widget);
    if (!rect) return false;
    Engine::UI::Canvas::ForceUpdateCanvases();
    const auto centre = rect->WorldCenter();
    // Only a tap that a person's finger would land on the widget with.
    const auto hit = Engine::UI::RaycastTop(centre);
    if (!hit) return false;
    const auto handler = Engine::UI::FindEventHandler<Engine::UI::IPointerClickHandler>(hit->Object.get());
    if (!handler || handler.get() != &widget) return false;
    if (!Engine::UI::CanvasGroup::AllowsInteraction(&widget)) return false;
    for (const auto& selectable : widget.GetComponents<Engine::UI::Selectable>()) {
        if (!selectable->IsInteractable()) return false;
    }
    Tap(centre, what);
    return true;
}

std::optional<Engine::Vector2> Autoplayer::TapPointOf(const Engine::GameObject& object) {
    auto clickable = object.GetComponent<Engine::Iso::IsoClickable>();
    const auto* iso = Engine::Iso::IsoObject::Of(&object);
    const auto* world = Engine::Iso::IsoWorld::Of(&object);
    if (!clickable || !clickable->IsActiveAndEnabled() || !iso || !world) return std::nullopt;
    const auto position = iso->Position();
    const auto size = iso->Size();
    // The middle of the box first, then its footprint's middle and corners pulled inwards.
    const std::array<Engine::Vector3, 6> candidates{
        Engine::Vector3{position.x + size.x * 0.5f, position.y + size.y * 0.5f, size.z * 0.5f},
        Engine::Vector3{position.x + size.x * 0.5f, position.y + size.y * 0.5f, 0.0f},
        Engine::Vector3{position.x + size.x * 0.3f, position.y + size.y * 0.3f, size.z * 0.3f},
        Engine::Vector3{position.x + size.x * 0.7f, position.y + size.y * 0.7f, size.z * 0.7f},
        Engine::Vector3{position.x + size.x * 0.3f, position.y + size.y * 0.7f, size.z * 0.5f},
        Engine::Vector3{position.x + size.x * 0.7f, position.y + size.y * 0.3f, size.z * 0.5f},
    };
    const auto ordered = world->ObjectsInDrawOrder();
    for (const auto& candidate : candidates) {
        const auto point = world->Projection.ToScreen(candidate);
        if (!clickable->HitTest(point) || Engine::UI::RaycastTop(point)) continue;
        // The topmost clickable under the point takes the tap: it has to be this one.
        const Engine::Iso::IsoClickable* top = nullptr;
        for (auto it = ordered.rbegin(); it != ordered.rend() && !top; ++it) {
            auto other = (*it)->GetComponent<Engine::Iso::IsoClickable>();
            if (other && other->IsActiveAndEnabled() && other->HitTest(point)) top = other.get();
        }
        if (top == clickable.get()) return point;
    }
    return std::nullopt;
}

bool Autoplayer::TapObject(const Engine::GameObject& object, const std::string& what) {
    const auto point = TapPointOf(object);
    if (!point) return false;
    Tap(*point, what + ": " + object.Name());
    return true;
}

// A tap on a bag slot throws its food away: the food the bag holds most of, never on a level
// whose goals forbid throwing food.
bool Autoplayer::TryThrowSpareFood() {
    auto starter = LevelStarter::Instance();
    auto* couriers = CourierController::Instance();
    if (!starter || starter->CurLevelInfo.Goals.NoTrash || !couriers || !couriers->FoodCourier()) return false;
    const auto& items = couriers->FoodCourier()->Bag().Items();
    int chosen = -1;
    int most = 0;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const auto& item = items[static_cast<std::size_t>(i)];
        if (!item || !item->CanThrow()) continue;
        const int count = couriers->CountItemsInBag(item->Food);
        if (count > most) {
            most = count;
            chosen = i;
        }
    }
    if (chosen < 0) return false;
    const std::string food(Core::Utils::EnumTraits<FoodType>::ToString(items[static_cast<std::size_t>(chosen)]->Food));
    for (const auto& slot : Scenes().FindObjectsOfType<CourierBagSlotView>()) {
        if (slot->index == chosen && TapWidget(*slot->GetGameObject(), "throw: " + food)) return true;
    }
    return false;
}

// A trip to the client is queued or under way until the foods it waits for change.
bool Autoplayer::HasTrip(const Client& client, const CourierController& couriers) const {
    auto view = client.View.lock();
    if (!view || !view->Client()->CanReceiveFoods()) return false;
    if (couriers.HasBringFoodTask(*view->Client())) return true;
    // A trip under way is no longer in the queue's count; a failed collect empties the queue.
    return !couriers.FoodTasks().empty() && client.FoodsAtTrip == static_cast<int>(view->Client()->Order().size()) &&
           frame - client.BringTapFrame < 60 * 30;
}

bool Autoplayer::TryWindowTap() {
    auto* manager = UI::WindowManager::Existing();
    if (!manager || !manager->HasWindows()) {
        lastWindow = nullptr;
        return false;
    }
    auto window = manager->CurrentWindow();
    if (!window || window->State() != UI::WindowState::Shown) return true; // wait for it to settle
    if (window.get() != lastWindow) {
        lastWindow = window.get();
        windowSince = frame;
    }
    auto names = WindowButtonNames();
    if (!RetryAfterLoss) std::erase(names, std::string("TryAgainButton"));
    // Leaving an offer asks to be sure: leave, as a player who buys nothing does.
    if (window->GetGameObject()->Name().find("OfferRejectWindow") != std::string::npos) names.insert(names.begin(), "YesButton");
    for (const auto& name : names) {
        auto button = FindButton(*window->GetGameObject(), name);
        if (button && TapWidget(*button, "window " + window->GetGameObject()->Name() + ": " + name)) return true;
    }
    // A window without a known button (one that closes by itself, as the objectives do): the
    // back key, as a person would, only after a long while.
    if (frame - windowSince > 600) {
        auto& events = Engine::UI::EventSystem::Current();
        events.QueueBackKeyDown();
        events.QueueBackKeyUp();
        taps.push_back("back key: " + window->GetGameObject()->Name());
        windowSince = frame;
    }
    return true;
}

bool Autoplayer::TryLobbyTap() {
    if (!inLobby || playing) return false;
    auto starter = LevelStarter::Instance();
    if (!starter || starter->IsPlaying) return false;
    if (frame - lobbyTapFrame < 60) return true;
    auto widget = Scenes().FindObjectOfType<UI::PlayButtonWidget>();
    if (widget && widget->btn && TapWidget(*widget->btn->GetGameObject(), "lobby: play")) {
        lobbyTapFrame = frame;
        return true;
    }
    return true;
}

bool Autoplayer::TryMapTap() {
    if (!playing) return false;
    if (StopAfterScore && CurrentScore() >= *StopAfterScore) return false;
    Forget();
    // Reviews and calls take no courier.
    for (auto& client : clients) {
        auto view = client.View.lock();
        if (client.Reviewing && TapObject(*view->OrderPlace()->GetGameObject(), "review")) {
            client.Reviewing = false;
            return true;
        }
    }
    for (auto& client : clients) {
        auto view = client.View.lock();
        if (client.Calling && view->Client()->State() == MapClient::OrderState::СALLING) {
            if (TapObject(*view->OrderPlace()->GetGameObject(), "answer")) return true;
        } else {
            client.Calling = false;
        }
    }

    auto* couriers = CourierController::Instance();
    if (!couriers || !couriers->FoodCourier() || !couriers->CanAddFoodTask()) return false;
    // The truck refills a station that has run out of its semis: the depot, then the station.
    if (auto cargo = Scenes().FindObjectOfType<CargoStation>(); cargo && couriers->CargoCourier()) {
        if (cargo->Status() == StationStatus::WAIT_CLICK && TapObject(*cargo->GetGameObject(), "truck")) return true;
        if (cargo->Status() == StationStatus::WAIT_TARGET) {
            for (const auto& food : Scenes().FindObjectsOfType<FoodStation>()) {
                if (food->Status() == StationStatus::WAIT_SERVICE && TapObject(*food->GetGameObject(), "truck to")) return true;
            }
        }
    }
    // One trip ahead, as a person queues them: foods collected before the client that waits
    // for them, each food once at a time.
    const int moves = couriers->CountFoodMoveTasks();
    if (moves >= 4) return false;
    auto& bag = couriers->FoodCourier()->Bag();
    int free = 0;
    for (const auto& item : bag.Items()) free += item ? 0 : 1;
    // What the bag holds or will hold, less what queued trips to clients will hand over.
    std::map<FoodType, int> spare;
    std::set<FoodType> collecting;
    for (const auto food : {FoodType::SODA, FoodType::HOTDOG, FoodType::FRIES}) {
        spare[food] = couriers->CountItemsInBag(food);
        // A collect stays queued while the courier packs the food: by then the bag holds it.
        const auto baseline = collectBaseline.find(food);
        const bool packed = baseline != collectBaseline.end() && couriers->CountItemsInBag(food) > baseline->second;
        if (couriers->HasCollectFoodTask(food) && !packed) {
            collecting.insert(food);
            ++spare[food];
            --free;
        }
    }
    // Clients with a trip come first: they take what the bag will hold.
    std::map<FoodType, int> missing;
    for (auto& client : clients) {
        if (!HasTrip(client, *couriers)) continue;
        for (const auto food : client.View.lock()->Client()->Order()) {
            if (spare[food] > 0) --spare[food];
            else ++missing[food];
        }
    }
    auto available = [&](FoodType food) { return spare[food] > 0; };

    // Standing idle at a station whose next food is nearly cooked, with room in the bag and
    // more clients wanting it than the bag holds: a person waits for it before setting off.
    const auto stations = Scenes().FindObjectsOfType<FoodStation>();
    if (moves == 0 && free > 0) {
        const auto position = couriers->FoodCourier()->NavAgent().CurPos();
        for (const auto& station : stations) {
            if (station->Status() != StationStatus::PROCESS || station->Timer > 2.5f || !station->FoodTarget()) continue;
            const auto& points = station->FoodTarget()->PositionVariants();
            const bool here =
                std::any_of(points.begin(), points.end(), [&](Engine::Vector2 p) { return Engine::Vector2::Distance(p, position) < 0.5f; });
            if (!here) continue;
            int demand = 0;
            for (auto& client : clients) {
                const auto view = client.View.lock();
                if (view->Client()->IsOver() || view->Client()->CanGiveDishes()) continue;
                const auto& order = view->Client()->Order();
                demand += static_cast<int>(std::count(order.begin(), order.end(), station->foodType));
            }
            // Orders yet to come on the map will want one too.
            const auto* orders = OrdersController::Instance();
            if (orders && orders->RemainingOrdersCount > static_cast<std::int32_t>(clients.size())) ++demand;
            if (demand > couriers->CountItemsInBag(station->foodType)) return false;
        }
    }
    // Foods in the bag, or on their way into it, go to the waiting client nearest the courier.
    Client* nearest = nullptr;
    float nearestDistance = 0.0f;
    const auto courierAt = couriers->FoodCourier()->NavAgent().CurPos();
    for (auto& client : clients) {
        if (moves >= 2) break;
        auto view = client.View.lock();
        const auto& model = *view->Client();
        if (!model.CanReceiveFoods() || HasTrip(client, *couriers)) continue;
        const auto& order = model.Order();
        // The whole order in one trip where the bag can hold it: a part delivery makes a second trip.
        std::map<FoodType, int> wanted;
        for (const auto food : order) ++wanted[food];
        const bool whole = std::all_of(wanted.begin(), wanted.end(), [&](const auto& w) { return spare[w.first] >= w.second; });
        if (!(whole || (free <= 0 && std::any_of(order.begin(), order.end(), available)))) continue;
        // Seen twice in a row: a delivery in progress shows in the bag a moment after the client.
        const bool confirmed = frame - client.BringCandidateFrame <= 2 * std::max(1, FramesPerTap);
        client.BringCandidateFrame = frame;
        if (!confirmed) continue;
        float distance = 1e9f;
        for (const auto point : view->OrderPlace()->CourierPositions()) distance = std::min(distance, Engine::Vector2::Distance(point, courierAt));
        if (!nearest || distance < nearestDistance) {
            nearest = &client;
            nearestDistance = distance;
        }
    }
    if (nearest) {
        auto view = nearest->View.lock();
        if (TapObject(*view->OrderPlace()->GetGameObject(), "bring")) {
            nearest->BringTapFrame = frame;
            nearest->FoodsAtTrip = static_cast<int>(view->Client()->Order().size());
            return true;
        }
    }
    // Dishes in the bag go to the garbage station once it can take them.
    auto garbage = Scenes().FindObjectOfType<GarbageStation>();
    if (garbage && couriers->HasFoodInBag(FoodType::RECYCLE) && !couriers->HasBringRecycleTask(*garbage) &&
        garbage->Status() == StationStatus::READY) {
        if (TapObject(*garbage->GetGameObject(), "bring dishes")) return true;
    }
    // Dishes wait and no client on the map takes a food: the dishes come before stocking up,
    // and a bag full of foods nobody wants would hold them off for good (a running guide brings
    // no client while the map is not empty), so one food goes out of the bag first.
    const bool dishesFirst = std::any_of(clients.begin(), clients.end(), [](const Client& c) { return c.DishesWaiting; }) &&
                             std::none_of(clients.begin(), clients.end(), [](const Client& c) { return c.View.lock()->Client()->CanReceiveFoods(); });
    if (dishesFirst && free <= 0 && moves == 0 && TryThrowSpareFood()) return true;
    if (free <= 0) return false;
    // A ready food that a client on the map will want and that is not at hand yet: first what
    // queued trips lack, then the others' foods.
    bool foodNeeded = false;
    auto collect = [&](FoodType food) {
        if (collecting.contains(food)) return false;
        foodNeeded = true;
        for (const auto& station : stations) {
            if (station->foodType == food && station->ReadyFoodsCount() > 0 && TapObject(*station->GetGameObject(), "collect")) {
                collectBaseline[food] = couriers->CountItemsInBag(food);
                return true;
            }
        }
        return false;
    };
    for (const auto& [food, count] : missing) {
        if (count > 0 && collect(food)) return true;
    }
    if (moves >= 2) return false;
    for (auto& client : clients) {
        auto view = client.View.lock();
        const auto& model = *view->Client();
        if (model.IsOver() || model.CanGiveDishes() || HasTrip(client, *couriers)) continue;
        for (const auto food : model.Order()) {
            if (available(food)) {
                --spare[food]; // kept for this client
                continue;
            }
            if (collect(food)) return true;
        }
    }
    // Room left in the bag: a food the level's orders hold, for the clients still to come.
    if (!foodNeeded && free > 0 && !dishesFirst) {
        if (auto* level = LevelController::Instance()) {
            for (const auto food : {FoodType::SODA, FoodType::HOTDOG, FoodType::FRIES}) {
                if (level->HasAnyOrderWithFood(food) && spare[food] < PrestockPerFood && collect(food)) return true;
            }
        }
    }
    // Dirty dishes, when the bag has room and no client waits for a food.
    if (foodNeeded || free <= 0) return false;
    for (auto& client : clients) {
        const auto view = client.View.lock();
        if (view->Client()->CanReceiveFoods()) return false;
    }
    for (auto& client : clients) {
        auto view = client.View.lock();
        if (!view->Client()->CanGiveDishes() || frame - client.DishesTapFrame < 900) continue;
        if (TapObject(*view->OrderPlace()->GetGameObject(), "dishes")) {
            client.DishesTapFrame = frame;
            return true;
        }
    }
    return false;
}

} // namespace Quarvel::Game

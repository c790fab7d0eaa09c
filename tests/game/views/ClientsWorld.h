/*
 * Gives client tests a level world with the controllers a visit needs, and a helper that puts a
 * client on a new place. SetUp makes the controllers after the base world. Visit keeps every view
 * it makes, and TearDown destroys those still alive before it resets the controllers and ends the
 * base world. A fixture that overrides these two calls this SetUp before its own work and this
 * TearDown after it.
 */
#pragma once

#include "game/LevelFakes.h"

#include "engine/GameObject.h"
#include "engine/iso/IsoObject.h"
#include "game/clients/ClientOrderPlace.h"
#include "game/clients/ClientsController.h"
#include "game/clients/CustomerOrderController.h"
#include "game/clients/MapClient.h"
#include "game/clients/MapClientView.h"
#include "game/level/LevelScoreController.h"
#include "game/orders/OrdersController.h"

#include <memory>
#include <string>
#include <vector>

namespace QuarvelTest {

// The level-scope controllers a client's visit needs, and clients put on places of their own.
class ClientsWorld : public LevelTestWorld {
protected:
    void SetUp() override {
        LevelTestWorld::SetUp();
        timers = std::make_unique<Game::CustomerOrderController>();
        timers->Init();
        clients = std::make_unique<Game::ClientsController>();
        orders = std::make_unique<Game::OrdersController>();
        score = std::make_unique<Game::LevelScoreController>(Game::LevelScoreController::Multipliers{{Defs::ObjectiveType::SCORE, 1}});
    }
    void TearDown() override {
        // A test may already have destroyed a client while its pointer is still in the list, so
        // destroyed views are skipped. The clients go while the controllers still exist.
        for (const auto& view : views)
            if (view && !view->IsDestroyed()) Engine::Object::DestroyImmediate(view->GetGameObject());
        views.clear();
        timers->Reset();
        clients->Reset();
        orders->Reset();
        score->Reset();
        LevelTestWorld::TearDown();
    }

    // A client on a new place under parent (none: a place of its own at x), calling, or answered
    // at once; with a review after its foods (and dishes when dishesSec is above 0).
    std::shared_ptr<Game::MapClientView> Visit(const std::string& placeId, const std::string& clientId, std::vector<FoodType> foods, bool answered,
                                               Engine::GameObject* parent = nullptr, float x = 0.0F, float dishesSec = 0.0F) {
        auto placeObject = Engine::GameObject::Create("Place " + placeId, parent);
        // Under a parent the place gets no position of its own, and x then sets only where the
        // courier stands.
        if (!parent) placeObject->AddComponent<Engine::Iso::IsoObject>()->SetPosition({x, 5.0F, 0.0F});
        // Kept inactive while the component is added and filled in. Activated earlier, the place
        // would register before it had its id and courier position.
        placeObject->SetActive(false);
        auto place = placeObject->AddComponent<Game::ClientOrderPlace>();
        place->placeId = placeId;
        place->courierPositions = {{x, 4.0F}};
        placeObject->SetActive(true); // the place registers itself
        Defs::OrderInfo order;
        order.ClientId = clientId;
        order.PreferredPlaceId = placeId;
        order.AutoAnswering = answered;
        order.OrderItems = std::move(foods);
        order.DirtyDishesTime = Defs::TimeDelta::FromSec(dishesSec);
        order.WritingReviewTime = Defs::TimeDelta::FromSec(3.0F);
        // The client is a child of its place, and Init comes only once the order is complete and
        // the place is registered.
        auto view = Engine::GameObject::Create("Client " + clientId, placeObject.get())->AddComponent<Game::MapClientView>();
        view->Init(order, place);
        views.push_back(view);
        return view;
    }

    std::unique_ptr<Game::CustomerOrderController> timers;
    std::unique_ptr<Game::ClientsController> clients;
    std::unique_ptr<Game::OrdersController> orders;
    std::unique_ptr<Game::LevelScoreController> score;
    std::vector<std::shared_ptr<Game::MapClientView>> views;
};

} // namespace QuarvelTest

#pragma once

#include "WindowTestSupport.h"

#include "core/GameStateTestSupport.h"
#include "core/TimeController.h"
#include "core/config/defs/DefsController.h"
#include "engine/net/Reachability.h"
#include "engine/store/SimulatedStore.h"
#include "meta/purchases/IPurchaseOffers.h"
#include "meta/purchases/PurchasesAdapter_StoreIAP.h"
#include "meta/purchases/PurchasesController.h"
#include "ui/widgets/LobbyCounters.h"
#include "ui/windows/ShopWindow.h"

#include <functional>
#include <memory>

namespace QuarvelTest {

// Windows over a game state loaded on a simulated store, with the shop's openers and the lobby's
// counters.
class StoreWindowWorld : public WindowWorld {
protected:
    using GameState = Quarvel::Core::GameState;
    using OffersSource = std::function<std::shared_ptr<Quarvel::Core::State::IPurchaseOffers>()>;

    void SetUp() override {
        WindowWorld::SetUp();
        Pause.reset();
        State.reset();
        App().DataPath = Folder.Path();
    }

    // The definitions, time and pause, then `rows`, then the purchases over what `offers` answers
    // once those rows are made. Returns when the store has answered and the network is seen.
    void StartOn(std::shared_ptr<Engine::Store::SimulatedStore> store, GameState::Registrations rows, OffersSource offers) {
        namespace S = Quarvel::Core::State;
        Store = std::move(store);
        Engine::Store::StoreService::Set(Store);
        Storage = std::make_shared<MemorySaveStorage>(Log);
        State = std::make_unique<GameState>();
        State->SetSaveStorage(Storage);
        GameState::Registrations all = {
            GameState::Constructed<Quarvel::Core::DefsController>("defs"),
            GameState::Constructed<Quarvel::Core::TimeController>("time"),
            GameState::Constructed<Quarvel::Core::PauseController>("pause"),
        };
        for (auto& row : rows) all.push_back(std::move(row));
        all.push_back({"purchases", [offers = std::move(offers)](GameState& owner) {
                           auto served = offers();
                           auto adapter = std::make_shared<S::PurchasesAdapter_StoreIAP>(served);
                           return std::make_shared<S::PurchasesController>(owner, std::make_shared<S::PurchasesStateProvider>(), served, adapter,
                                                                           nullptr);
                       }});
        State->SetRegistrations(std::move(all));
        Engine::Net::Reachability::SetSource([] { return Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork; });
        State->Reload(false);
        Driver.StepFrames(1); // the store's start-up answers
        State->Update();      // the network is seen reachable
        Quarvel::UI::ShopWindow::RegisterOpeners();
        Quarvel::UI::LobbyCounters::Create();
        Driver.StepFrames(2);
    }

    TempDir Folder;
    Journal Log;
    std::shared_ptr<MemorySaveStorage> Storage;
    std::shared_ptr<Engine::Store::SimulatedStore> Store;
};

} // namespace QuarvelTest

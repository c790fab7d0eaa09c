#pragma once

#include "engine/store/SimulatedStore.h"

namespace Engine::Store {

// The simulated store's own purchase dialog at the desktop, drawn over everything: the product
// and its price, and one button per answer (buy, cancel, decline, pending, fail).
class SimulatedStoreDialog {
public:
    static constexpr const char* ObjectName = "SimulatedStoreDialog";
    static constexpr int SortingOrder = 1000;

    // The decider that shows the dialog for each purchase.
    static SimulatedStore::Decider Decider();
};

} // namespace Engine::Store

#pragma once

#include <functional>

namespace Quarvel::UI {

// Whether the store can sell now; the purchases controller answers once it exists. Until then
// nothing can be bought and the crystal counter's plus button stays hidden.
struct StoreReadiness {
    static void Set(std::function<bool()> isReady);
    static bool IsStoreReady();
};

// Opens the offer of one life (the lives counter tapped at 0 lives); the window that makes the
// offer registers itself. Until then the tap is logged.
struct OneLifeOffer {
    static void Set(std::function<void()> open);
    // False when no offer can be shown.
    static bool TryOpen();
};

} // namespace Quarvel::UI

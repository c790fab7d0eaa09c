#pragma once

#include "ui/AWindow.h"

namespace Quarvel::UI {

// Tells that the store refused the purchase. Its OK and close buttons hide it.
class PurchaseFailedWindow final : public AWindow {
public:
    void Show();
};

} // namespace Quarvel::UI

#pragma once

#include "ui/AWindow.h"

namespace Quarvel::UI {

// Tells that the network or the store cannot be reached now. Its OK and close buttons hide it.
class NoInternetWindow final : public AWindow {
public:
    void Show();
};

} // namespace Quarvel::UI

#pragma once

#include "ui/ICommandCreator.h"
#include "ui/WindowController.h"

#include <memory>

namespace Quarvel::UI {

// A back key that hides its window directly (the shop and the offer windows).
class HideWindowCommand final : public ICommandCreator {
public:
    explicit HideWindowCommand(std::weak_ptr<WindowController> window) : _window(std::move(window)) {}
    Command CreateCommand() override {
        return [window = _window] {
            if (auto w = window.lock()) w->Hide();
        };
    }

private:
    std::weak_ptr<WindowController> _window;
};

} // namespace Quarvel::UI

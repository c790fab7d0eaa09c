#pragma once

#include "engine/Component.h"
#include "ui/WindowType.h"

#include <memory>

namespace Quarvel::UI {

class WindowController;

// Base of every window's content class: it fills the view in its own Show(...) and then asks
// its controller to show.
class AWindow : public Engine::Component {
public:
    // The controller on the same object; null once it is gone.
    std::shared_ptr<WindowController> controller() const { return _controller.lock(); }
    UI::WindowType WindowType() const;

protected:
    // Content classes that extend it call this first.
    void Awake() override;

private:
    // Weak: the controller holds its content component.
    std::weak_ptr<WindowController> _controller;
};

} // namespace Quarvel::UI

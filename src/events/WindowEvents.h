#pragma once

#include "ui/WindowState.h"

#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

// Events of the windows' states, of the window manager's queue and layers, and of interface glints.
// A window field refers to the window component; the record does not own it.

namespace Quarvel::UI {
class WindowController;
}

namespace Quarvel::Events {

struct Window_StateChange {
    UI::WindowController* Window = nullptr;
    UI::WindowState State = UI::WindowState::Hidden;
    bool Force = false;

    Window_StateChange() = default;
    Window_StateChange(UI::WindowController* window, UI::WindowState state, bool force) : Window(window), State(state), Force(force) {}
};

// The records that carry only the window they are about.
#define QUARVEL_WINDOW_EVENT(Name)                                                                                                                   \
    struct Name {                                                                                                                                    \
        UI::WindowController* Window = nullptr;                                                                                                      \
        Name() = default;                                                                                                                            \
        explicit Name(UI::WindowController* window) : Window(window) {}                                                                              \
    };

QUARVEL_WINDOW_EVENT(Window_Appear)
QUARVEL_WINDOW_EVENT(Window_Show)
QUARVEL_WINDOW_EVENT(Window_Disappear)
QUARVEL_WINDOW_EVENT(Window_Hide)
QUARVEL_WINDOW_EVENT(Window_TopWindowChange)
QUARVEL_WINDOW_EVENT(Window_TryHideByBackground)

#undef QUARVEL_WINDOW_EVENT

// A window was queued behind the open ones; Type is its script class.
struct Window_WindowEnqueued {
    std::type_index Type = typeid(void);

    Window_WindowEnqueued() = default;
    explicit Window_WindowEnqueued(std::type_index type) : Type(type) {}
};

// A callback was queued behind the open windows.
struct Window_ActionEnqueued {};

// A glint signal sent to the glint effects and offer animations that listen for Name.
struct Animation_Glint {
    std::string Name;

    Animation_Glint() = default;
    explicit Animation_Glint(std::string name) : Name(std::move(name)) {}
};

} // namespace Quarvel::Events

/*
 * Keeps one screen size for the whole process, created with the defaults on first use.
 */
#include "engine/ui/Screen.h"

#include "engine/Application.h"

namespace Engine::UI {

namespace {
struct ScreenState {
    float Width = Screen::DefaultWidth;
    float Height = Screen::DefaultHeight;
};
ScreenState& State() {
    static ScreenState state;
    // The static initializer registers the hook once, on the first call; an application reset then
    // puts the default size back.
    static const bool hooked = [] {
        Application::AddResetHook([] { State() = ScreenState{}; });
        return true;
    }();
    (void)hooked;
    return state;
}
} // namespace

float Screen::Width() { return State().Width; }
float Screen::Height() { return State().Height; }
void Screen::SetSize(float width, float height) {
    State().Width = width;
    State().Height = height;
}

} // namespace Engine::UI

#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::UI {

// Drives the interface headless the way a player would: frames and seconds pass, taps go
// through the real raycast, labels are read back. Paths are object names from a root of a
// loaded scene, separated by '/'.
class UITestDriver {
public:
    void StepFrames(int count = 1);
    void StepSeconds(double seconds);

    std::shared_ptr<GameObject> Find(std::string_view path) const;

    // Taps the centre of the widget and runs a frame. True when the click reached the widget's
    // click handler (the widget or its nearest ancestor with one) and that handler was
    // interactable; a covered, hidden, clipped or disabled widget fails, with the reason in
    // LastError().
    bool Tap(std::string_view path);
    // Taps a screen point and runs a frame; true when a click handler or the world took it.
    bool TapAt(Vector2 screenPoint);
    // Presses at one point, moves in steps to another, releases; runs a frame per step.
    void Drag(Vector2 from, Vector2 to, int steps = 5);
    // Presses and releases the back key and runs a frame.
    void PressBack();

    // The text of the label on the object, else of the first label below it.
    std::optional<std::string> LabelText(std::string_view path) const;
    // The localization term and parameters of the label, when it is localized.
    std::optional<std::string> LabelTerm(std::string_view path) const;
    std::vector<std::pair<std::string, std::string>> LabelParameters(std::string_view path) const;

    // The paths of the graphics that show something, in draw order.
    std::vector<std::string> VisibleWidgets() const;
    bool IsVisible(std::string_view path) const;

    const std::string& LastError() const { return _lastError; }

private:
    bool Fail(std::string message);

    std::string _lastError;
};

} // namespace Engine::UI

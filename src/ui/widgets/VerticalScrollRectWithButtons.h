#pragma once

#include "engine/Component.h"

#include <memory>

namespace Engine {
class GameObject;
namespace UI {
class Button;
class ScrollRect;
} // namespace UI
} // namespace Engine

namespace Quarvel::UI {

// Up and down buttons for a vertical list: each shows only while the list holds more items than
// fit and the list is not yet at that end; a tap moves the list a step on scaled time.
class VerticalScrollRectWithButtons : public Engine::Component {
public:
    static constexpr float Step = 0.1f;
    static constexpr float MoveSeconds = 0.1f;
    static constexpr float EndMargin = 0.05f;

    std::shared_ptr<Engine::UI::ScrollRect> scroll;
    std::shared_ptr<Engine::UI::Button> upBtn;
    std::shared_ptr<Engine::UI::Button> downBtn;
    std::shared_ptr<Engine::GameObject> content;
    int desiredVisibleItemsCount = 3;

    // The children of the content whose objects are active.
    virtual int ActiveItemsCount() const;
    void Evaluate();
    void Move(float step);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowButton(const std::shared_ptr<Engine::UI::Button>& button, bool show);
};

} // namespace Quarvel::UI

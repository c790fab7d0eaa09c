#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/motion/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace Ostrel::Helpers {

// A warning banner: shows a text at a height and plays its animator's "show" trigger.
class WarningMessage : public Engine::Component {
public:
    std::shared_ptr<Engine::Motion::Animator> animatorController;
    std::shared_ptr<Engine::UI::Text> warningText;
    Engine::Vector2 startPosition;
    Engine::Vector2 showPosition;
    std::shared_ptr<Engine::UI::RectTransform> rectTransform;

    // A zero yPos puts the banner back where it started; otherwise it goes to the world height
    // yPos.y (yPos.x is not used). An empty text keeps the previous one.
    void Show(const std::string& text, Engine::Vector2 yPos, float animationSpeed);

protected:
    void Start() override;

private:
    void TakeRectTransform();
    bool _started = false;
};

} // namespace Ostrel::Helpers

#pragma once

#include "core/config/defs/GoalInfo.h"
#include "core/utils/OrderedMap.h"
#include "ui/AWindow.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
namespace Motion {
class Tween;
}
namespace UI {
class Text;
}
} // namespace Engine

namespace Quarvel::UI {

// Why the level was lost, with the failed objective's icon; it closes itself after a few
// seconds of real time.
class LevelFailedWindow final : public AWindow {
public:
    using ObjectiveType = Core::Defs::ObjectiveType;
    using ObjectiveIcons = Core::Utils::OrderedMap<ObjectiveType, std::shared_ptr<Engine::GameObject>>;

    ObjectiveIcons icons;
    std::shared_ptr<Engine::UI::Text> message;
    float disappearTime = 3.0f;

    void Show(ObjectiveType reason);
    static std::string GetMessageTerm(ObjectiveType reason);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Engine::Motion::Tween> disappear;
};

} // namespace Quarvel::UI

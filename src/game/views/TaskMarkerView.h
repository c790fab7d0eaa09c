#pragma once

#include "engine/Component.h"
#include "engine/Signal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Motion {
class Animator;
}
namespace Engine::UI {
class Text;
}

namespace Quarvel::Game {

// The numbers of the queued food trips that end at one target ("1 + 3"). Its state machine
// knows "show", "update" and "hide"; without one, the hide ends after HideSeconds on its own.
class TaskMarkerView : public Engine::Component {
public:
    std::shared_ptr<Engine::UI::Text> label;
    Engine::Signal<TaskMarkerView&> HideComplete;
    float HideSeconds = 0.15F;

    void UpdateSequence(std::vector<int> numbers);
    void Hide();
    // The end of the hide animation.
    void OnHideComplete();

    const std::vector<int>& Sequence() const { return sequence; }
    const std::string& LastTrigger() const { return lastTrigger; }
    static std::string Joined(const std::vector<int>& numbers);

protected:
    void Awake() override;
    void Update() override;

private:
    void SetTrigger(const std::string& name);

    std::shared_ptr<Engine::Motion::Animator> animator;
    std::vector<int> sequence;
    std::string lastTrigger;
    std::optional<float> hidingFor;
};

} // namespace Quarvel::Game

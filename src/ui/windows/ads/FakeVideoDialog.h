#pragma once

#include "engine/Component.h"
#include "engine/ads/SimulatedAdNetwork.h"

#include <functional>
#include <memory>

namespace Engine::UI {
class Text;
}

namespace Quarvel::UI {

// The simulated ad network's video at the desktop, drawn over everything: a countdown on
// unscaled time that finishes the video by itself, and buttons to finish, skip or fail it now.
class FakeVideoDialog final : public Engine::Component {
public:
    using Outcome = Engine::Ads::SimulatedAdNetwork::ShowOutcome;

    static constexpr const char* ObjectName = "FakeVideoDialog";
    static constexpr int SortingOrder = 1000;
    static constexpr float VideoSeconds = 5.0f;

    // The decider that shows the dialog for each video.
    static Engine::Ads::SimulatedAdNetwork::Decider Decider();
    // Builds the dialog; `answer` is called once, with the outcome chosen or reached.
    static std::shared_ptr<Engine::GameObject> Create(std::function<void(Outcome)> answer);

    void Answer(Outcome outcome);
    float SecondsLeft() const { return secondsLeft; }

protected:
    void Update() override;

private:
    std::function<void(Outcome)> answer;
    std::shared_ptr<Engine::UI::Text> countdown;
    float secondsLeft = VideoSeconds;
};

} // namespace Quarvel::UI

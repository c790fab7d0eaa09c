#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

#include <memory>

namespace Quarvel::Core {

// A banner over every screen while the player's progress is not being saved (the save cannot be
// written, or a save that could neither be read nor kept stops all writes). It lives for the
// process and looks at the game state once per frame.
class SaveWarningNotice final : public Engine::Component {
public:
    static constexpr const char* Term = "Common/SaveProblem";

    // Creates the notice's object, kept across scene loads.
    static std::shared_ptr<SaveWarningNotice> Create();

    bool Showing() const;
    std::shared_ptr<Engine::GameObject> Banner() const { return _banner; }

protected:
    void Update() override;

private:
    void Build();

    std::shared_ptr<Engine::GameObject> _banner;
};

} // namespace Quarvel::Core

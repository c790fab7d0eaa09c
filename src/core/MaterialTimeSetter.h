#pragma once

#include "engine/Component.h"
#include "engine/Material.h"

#include <string>
#include <vector>

namespace Quarvel {

// A shader clock: every frame each material's time property is set from the real time since
// start-up, so effects keep moving while the game is paused.
class MaterialTimeSetter : public Engine::Component {
public:
    struct TimedMaterial {
        Engine::MaterialPtr material;
        std::string timeFieldName;
        float timeScale = 1.0f;
    };

    std::vector<TimedMaterial> materials;

protected:
    void Update() override;
};

} // namespace Quarvel

#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Engine::Iso {
class IsoObject;
}

namespace Quarvel::Game {

// Shows the view of a courier (one child object per angle) that matches its direction of
// travel, or a forced facing. Views that are not shown keep their objects active with their
// renderers (the components below them) switched off.
class IsoViewByDirection : public Engine::Component {
public:
    std::shared_ptr<Engine::Iso::IsoObject> isoObject;
    float startAngle = 0.0f;
    bool alwaysFacedOnUs = false;
    std::vector<std::pair<float, std::shared_ptr<Engine::GameObject>>> objectByAngle;

    void SetForcedDirection(std::optional<float> angle);
    bool IsFacedToUs() const;
    static bool IsFacedToUsAngle(float angle);
    float ShownAngle() const { return shownAngle; }
    std::optional<float> ForcedAngle() const { return forcedAngle; }

protected:
    void Start() override;
    void Update() override;

private:
    void ShowNearest(float angle, bool faceOnUs);
    Engine::Vector2 CurrentPos() const;

    float shownAngle = std::numeric_limits<float>::quiet_NaN();
    Engine::Vector2 prevPosXY;
    std::optional<float> forcedAngle;
    std::vector<std::pair<float, std::vector<std::shared_ptr<Engine::Component>>>> renderersByAngle;
};

} // namespace Quarvel::Game

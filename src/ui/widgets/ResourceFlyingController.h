#pragma once

#include "core/SceneSingleton.h"
#include "engine/Math.h"
#include "ui/widgets/FlyingResource.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quarvel::UI {

class IFlyingResourceTarget;

// Flies reward icons from a point on screen to a counter, on unscaled time (so also while the
// game is paused). Each icon carries a share of the amount and releases it on landing; landed
// icons go back to a pool of their type.
class ResourceFlyingController final : public SceneSingleton<ResourceFlyingController> {
public:
    static constexpr float OriginalAngleDegree = 47.08F; // heading of the icon artwork
    static constexpr int MaxIcons = 10;
    static constexpr float FlightSeconds = 1.0F;
    static constexpr float IconDelaySeconds = 0.06F;
    static constexpr const char* SpinnerPath = "Cont/Crystal_fly_1/Crystal_fly_2";

    float scaleMin = 0.7F;
    float scaleMax = 1.2F;
    // The blueprint of each type's icon.
    std::map<FlyingResourceType, std::string> flyingResourceSettings;

    // With retain the target first holds the whole amount back. An amount of 0 or less flies
    // nothing. A type without an icon throws "cant find flying resource by Type:{0}".
    void Launch(Engine::Vector3 source, const std::shared_ptr<IFlyingResourceTarget>& target, FlyingResourceType type, int amount, bool retain);

    // The icons' shares: amount / N each, the last takes the rest (N = amount within 1..10).
    static std::vector<int> Shares(int amount);
    // The heading of the flight in radians: the arctangent of its slope (vertical flights
    // straight up or down).
    static float FlightAngle(Engine::Vector3 source, Engine::Vector3 target);

    // Icons in flight, and landed ones kept for reuse.
    int FlyingCount() const;
    int PooledCount() const;

private:
    std::shared_ptr<FlyingResource> TakeIcon(FlyingResourceType type);
    void Land(const std::shared_ptr<FlyingResource>& icon);

    std::vector<std::weak_ptr<FlyingResource>> flying;
    std::map<FlyingResourceType, std::vector<std::shared_ptr<FlyingResource>>> pool;
};

} // namespace Quarvel::UI

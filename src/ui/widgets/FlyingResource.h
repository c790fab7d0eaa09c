#pragma once

#include "engine/Component.h"

#include <cstdint>
#include <memory>

namespace Quarvel::UI {

class IFlyingResourceTarget;

enum class FlyingResourceType : std::int32_t { Crystals = 0, Gold = 1, Live = 2 };

// One flying icon carrying its share of an amount to a target.
class FlyingResource final : public Engine::Component {
public:
    FlyingResourceType type = FlyingResourceType::Gold;

    void Play(std::weak_ptr<IFlyingResourceTarget> target, FlyingResourceType type, int amount);
    // Releases the share on the target, once.
    void OnTargetReached();
    int Amount() const { return amount; }

protected:
    // A flight cut short still delivers its share.
    void OnDisable() override;

private:
    int amount = 0;
    std::weak_ptr<IFlyingResourceTarget> target;
};

} // namespace Quarvel::UI

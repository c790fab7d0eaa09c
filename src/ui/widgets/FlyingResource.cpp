#include "ui/widgets/FlyingResource.h"

#include "ui/widgets/IFlyingResourceTarget.h"

namespace Quarvel::UI {

void FlyingResource::Play(std::weak_ptr<IFlyingResourceTarget> newTarget, FlyingResourceType newType, int newAmount) {
    target = std::move(newTarget);
    type = newType;
    amount = newAmount;
}

void FlyingResource::OnTargetReached() {
    // Zeroed first: a release that disables this icon must not count the share twice.
    const int share = amount;
    amount = 0;
    if (auto landed = target.lock()) landed->Release(share);
}

void FlyingResource::OnDisable() { OnTargetReached(); }

} // namespace Quarvel::UI

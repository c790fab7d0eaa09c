/*
 * Reads and writes an animator's integer "state"; with no animator, reading gives 0 and writing
 * does nothing.
 */
#include "core/StateAnimator.h"

namespace Quarvel::Common {

const std::string StateAnimator::StateAnimHash = "state";

int StateAnimator::GetState() const { return animator ? animator->GetInteger(StateAnimHash) : 0; }

void StateAnimator::SetState(int value) {
    if (animator) animator->SetInteger(StateAnimHash, value);
}

} // namespace Quarvel::Common

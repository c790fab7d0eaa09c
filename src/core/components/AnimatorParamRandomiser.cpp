/*
 * Sets each listed float parameter once, in Awake, from its own min and max; without an animator
 * nothing happens.
 */
#include "core/components/AnimatorParamRandomiser.h"

#include "engine/Random.h"

namespace Ostrel::Helpers {

void AnimatorParamRandomiser::Awake() {
    if (!animator) return;
    for (const auto& parameter : parameters) animator->SetFloat(parameter.paramName, Engine::Random::LooksRange(parameter.min, parameter.max));
}

} // namespace Ostrel::Helpers

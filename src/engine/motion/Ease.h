#pragma once

#include <optional>
#include <string_view>

namespace Engine::Motion {

// Easing of a tween's progress. Back eases overshoot (below 0 or above 1 in the middle).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

// The eased value of a progress t in [0, 1]; eased(0) is 0 and eased(1) is 1 for every ease.
float Evaluate(Ease ease, float t);

// Names as authored data writes them ("InOutSine"); nullopt for an unknown name.
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

} // namespace Engine::Motion

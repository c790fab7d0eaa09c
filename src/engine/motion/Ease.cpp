/*
 * Maps a progress to an eased value with one closed formula per ease, and converts eases to and
 * from text through a single table that both lookups scan. A new ease needs a case in Evaluate, or
 * it falls through to the linear result, and a row in the table, or EaseName calls it "Linear" and
 * ParseEase does not know it.
 */
#include "engine/motion/Ease.h"

#include "engine/Math.h"

#include <array>
#include <cmath>
#include <utility>

namespace Engine::Motion {

namespace {
constexpr float BackOvershoot = 1.70158f;
constexpr float HalfPi = Mathf::Pi / 2.0f;

constexpr std::array<std::pair<Ease, std::string_view>, 13> Names{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
}};

// Dips below 0 before it rises: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088. The
// other two back eases are built from it.
float InBack(float t) { return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot); }
} // namespace

float Evaluate(Ease ease, float t) {
    // Progress outside the range is clamped, and both ends return exact values free of rounding
    // from the formulas below.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * HalfPi);
    case Ease::OutSine:
        return std::sin(t * HalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(Mathf::Pi * t) - 1.0f);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        const float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4.0f * t * t * t;
        const float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        // The in curve turned around both axes, so the dip becomes an overshoot: t = 0.5 gives
        // about 1.088.
        return 1.0f - InBack(1.0f - t);
    case Ease::InOutBack:
        // Each half runs a whole back curve at half height: t = 0.25 gives about -0.044 and t =
        // 0.75 about 1.044.
        return t < 0.5f ? 0.5f * InBack(2.0f * t) : 1.0f - 0.5f * InBack(2.0f - 2.0f * t);
    }
    return t;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [value, name] : Names) {
        if (value == ease) return name;
    }
    return "Linear";
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (const auto& [value, text] : Names) {
        if (text == name) return value;
    }
    return std::nullopt;
}

} // namespace Engine::Motion

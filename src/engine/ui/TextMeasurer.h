#pragma once

#include "engine/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

struct TextSettings {
    int FontSize = 14;
    std::string Font;
    // Lines break at spaces to stay within this width; zero or less: no wrapping.
    float MaxWidth = 0.0f;
    float LineSpacing = 1.0f;
};

struct TextMetrics {
    Vector2 Size;
    std::vector<std::string> Lines;
};

// Measures UTF-8 text. The desktop build measures with its font; tests use fixed metrics.
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    virtual TextMetrics Measure(std::string_view text, const TextSettings& settings) const = 0;
};

// Every code point advances by a fixed share of the font size; lines are a fixed share high.
// Breaks at spaces, and inside a word only when the word alone is wider than the line.
class FixedTextMeasurer final : public ITextMeasurer {
public:
    explicit FixedTextMeasurer(float advancePerSize = 0.5f, float lineHeightPerSize = 1.2f)
        : _advancePerSize(advancePerSize), _lineHeightPerSize(lineHeightPerSize) {}

    TextMetrics Measure(std::string_view text, const TextSettings& settings) const override;

private:
    float _advancePerSize;
    float _lineHeightPerSize;
};

// The measurer texts use; fixed metrics until the platform sets another one.
class TextMeasurer {
public:
    static const ITextMeasurer& Current();
    static void Set(std::shared_ptr<ITextMeasurer> measurer);
};

} // namespace Engine::UI

#pragma once

#include "engine/sdl/SdlText.h"
#include "engine/ui/TextMeasurer.h"

#include <memory>

namespace Engine::Sdl {

// Measures interface texts with the desktop font, so labels lay out as they are drawn.
class SdlTextMeasurer final : public UI::ITextMeasurer {
public:
    explicit SdlTextMeasurer(std::shared_ptr<SdlText> text) : _text(std::move(text)) {}
    UI::TextMetrics Measure(std::string_view text, const UI::TextSettings& settings) const override;

private:
    std::shared_ptr<SdlText> _text;
};

} // namespace Engine::Sdl

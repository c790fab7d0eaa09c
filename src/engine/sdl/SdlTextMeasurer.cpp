/*
 * Breaks a text into lines and computes the size of the block, using the regular style of the font
 * held by SdlText. Newlines split it into paragraphs, and each paragraph is filled word by word up
 * to MaxWidth. Without a font the fixed measurer answers instead.
 */
#include "engine/sdl/SdlTextMeasurer.h"

#include <string>

namespace Engine::Sdl {

UI::TextMetrics SdlTextMeasurer::Measure(std::string_view text, const UI::TextSettings& settings) const {
    UI::TextMetrics metrics;
    TTF_Font* font = _text ? _text->Font(settings.FontSize, false) : nullptr;
    if (!font) return UI::FixedTextMeasurer().Measure(text, settings);
    auto width = [&](const std::string& s) {
        int w = 0, h = 0;
        if (!s.empty()) TTF_SizeUTF8(font, s.c_str(), &w, &h);
        return static_cast<float>(w);
    };
    float widest = 0.0f;
    std::size_t start = 0;
    // The bound is inclusive so that an empty text, or one ending in a newline, still yields a
    // last empty line.
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        const std::string paragraph(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        std::string line;
        std::size_t at = 0;
        // Lines break at spaces; a word wider than the line stays whole on a line of its own.
        while (at <= paragraph.size()) {
            const auto space = paragraph.find(' ', at);
            const std::string word = paragraph.substr(at, space == std::string::npos ? std::string::npos : space - at);
            const std::string candidate = line.empty() ? word : line + " " + word;
            // If "one two" fits and "one two three" does not, "one two" is stored and "three"
            // starts the next line. A MaxWidth of 0 or less turns wrapping off.
            if (settings.MaxWidth > 0 && !line.empty() && width(candidate) > settings.MaxWidth) {
                widest = std::max(widest, width(line));
                metrics.Lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            if (space == std::string::npos) break;
            at = space + 1;
        }
        widest = std::max(widest, width(line));
        metrics.Lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // A line skip of 28 with spacing 1.5 and three lines gives a height of 126.
    const float lineHeight = static_cast<float>(TTF_FontLineSkip(font)) * settings.LineSpacing;
    metrics.Size = {widest, lineHeight * static_cast<float>(metrics.Lines.size())};
    return metrics;
}

} // namespace Engine::Sdl

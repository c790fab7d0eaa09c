#include "engine/ui/TextMeasurer.h"

#include "engine/Application.h"

namespace Engine::UI {

namespace Utf8 {

std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> result;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t cp = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid) {
            result.push_back(0xFFFD);
            ++i;
            continue;
        }
        result.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return result;
}

std::string Encode(const std::vector<char32_t>& codePoints) {
    std::string out;
    for (char32_t cp : codePoints) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

} // namespace Utf8

TextMetrics FixedTextMeasurer::Measure(std::string_view text, const TextSettings& settings) const {
    const float advance = static_cast<float>(settings.FontSize) * _advancePerSize;
    const float lineHeight = static_cast<float>(settings.FontSize) * _lineHeightPerSize * settings.LineSpacing;
    const bool wrap = settings.MaxWidth > 0 && advance > 0;
    // The widest line that fits, in characters; at least one so that every line advances.
    const std::size_t perLine = wrap ? std::max<std::size_t>(1, static_cast<std::size_t>((settings.MaxWidth + 1e-3f) / advance)) : 0;

    std::vector<std::vector<char32_t>> lines;
    std::vector<char32_t> paragraph;
    auto flushParagraph = [&] {
        if (!wrap) {
            lines.push_back(paragraph);
            paragraph.clear();
            return;
        }
        std::vector<char32_t> line;
        std::size_t i = 0;
        while (i <= paragraph.size()) {
            // The next word and the spaces before it.
            std::size_t wordStart = i;
            while (wordStart < paragraph.size() && paragraph[wordStart] == U' ') ++wordStart;
            std::size_t wordEnd = wordStart;
            while (wordEnd < paragraph.size() && paragraph[wordEnd] != U' ') ++wordEnd;
            if (wordStart == paragraph.size()) break;
            std::vector<char32_t> word(paragraph.begin() + static_cast<std::ptrdiff_t>(wordStart), paragraph.begin() + static_cast<std::ptrdiff_t>(wordEnd));
            const std::size_t spaces = line.empty() ? 0 : wordStart - i;
            if (!line.empty() && line.size() + spaces + word.size() > perLine) {
                lines.push_back(line);
                line.clear();
            } else if (!line.empty()) {
                line.insert(line.end(), spaces, U' ');
            }
            while (word.size() > perLine) {
                if (!line.empty()) {
                    lines.push_back(line);
                    line.clear();
                }
                lines.emplace_back(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(perLine));
                word.erase(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(perLine));
            }
            line.insert(line.end(), word.begin(), word.end());
            i = wordEnd;
        }
        lines.push_back(line);
        paragraph.clear();
    };
    for (char32_t cp : Utf8::Decode(text)) {
        if (cp == U'\n') {
            flushParagraph();
        } else {
            paragraph.push_back(cp);
        }
    }
    flushParagraph();

    TextMetrics metrics;
    float width = 0;
    for (const auto& line : lines) {
        width = std::max(width, static_cast<float>(line.size()) * advance);
        metrics.Lines.push_back(Utf8::Encode(line));
    }
    const bool empty = text.empty();
    metrics.Size = {width, empty ? 0.0f : static_cast<float>(lines.size()) * lineHeight};
    if (empty) metrics.Lines.clear();
    return metrics;
}

namespace {
std::shared_ptr<ITextMeasurer>& CurrentMeasurer() {
    static std::shared_ptr<ITextMeasurer> measurer = std::make_shared<FixedTextMeasurer>();
    static const bool hooked = [] {
        Application::AddResetHook([] { CurrentMeasurer() = std::make_shared<FixedTextMeasurer>(); });
        return true;
    }();
    (void)hooked;
    return measurer;
}
} // namespace

const ITextMeasurer& TextMeasurer::Current() { return *CurrentMeasurer(); }

void TextMeasurer::Set(std::shared_ptr<ITextMeasurer> measurer) {
    CurrentMeasurer() = measurer ? std::move(measurer) : std::make_shared<FixedTextMeasurer>();
}

} // namespace Engine::UI

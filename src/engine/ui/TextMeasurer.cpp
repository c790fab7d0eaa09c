/*
 * Measures text with fixed metrics and holds the measurer that labels share. Text is decoded to
 * code points, split into paragraphs at line feeds, wrapped to a count of characters per line, and
 * encoded back to UTF-8. Replacing the measurer marks layouts dirty, and an application reset puts
 * fixed metrics back.
 */
#include "engine/ui/TextMeasurer.h"

#include "engine/Application.h"
#include "engine/text/Utf8.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine::UI {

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
        // An empty paragraph enters once, breaks at the check for a missing word, and still yields
        // one empty line.
        while (i <= paragraph.size()) {
            // The next word and the spaces before it.
            std::size_t wordStart = i;
            while (wordStart < paragraph.size() && paragraph[wordStart] == U' ') ++wordStart;
            std::size_t wordEnd = wordStart;
            while (wordEnd < paragraph.size() && paragraph[wordEnd] != U' ') ++wordEnd;
            // Only spaces are left, so they are dropped from the end of the wrapped paragraph.
            if (wordStart == paragraph.size()) break;
            std::vector<char32_t> word(paragraph.begin() + static_cast<std::ptrdiff_t>(wordStart),
                                       paragraph.begin() + static_cast<std::ptrdiff_t>(wordEnd));
            // Spaces at the start of a line are not kept; those between words on one line are.
            const std::size_t spaces = line.empty() ? 0 : wordStart - i;
            // With 10 characters per line, "hello world" needs 5 + 1 + 5 = 11, so "world" starts a
            // new line.
            if (!line.empty() && line.size() + spaces + word.size() > perLine) {
                lines.push_back(line);
                line.clear();
            } else if (!line.empty()) {
                line.insert(line.end(), spaces, U' ');
            }
            // A word of 25 characters at 10 per line gives two full lines, and the last 5 stay
            // open for the next word.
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
    for (char32_t cp : Engine::Utf8::Decode(text)) {
        if (cp == U'\n') {
            flushParagraph();
        } else {
            paragraph.push_back(cp);
        }
    }
    // The last paragraph has no line feed to end it. Text ending in a line feed therefore gets a
    // final empty line.
    flushParagraph();

    TextMetrics metrics;
    float width = 0;
    for (const auto& line : lines) {
        width = std::max(width, static_cast<float>(line.size()) * advance);
        metrics.Lines.push_back(Engine::Utf8::Encode(line));
    }
    // The flush above makes one line even for empty text; it is taken out here so that empty text
    // has no height and no lines.
    const bool empty = text.empty();
    metrics.Size = {width, empty ? 0.0f : static_cast<float>(lines.size()) * lineHeight};
    if (empty) metrics.Lines.clear();
    return metrics;
}

namespace {
std::shared_ptr<ITextMeasurer>& CurrentMeasurer() {
    static std::shared_ptr<ITextMeasurer> measurer = std::make_shared<FixedTextMeasurer>();
    // The static makes the hook register once, however often the measurer is asked for.
    static const bool hooked = [] {
        Application::AddResetHook([] { CurrentMeasurer() = std::make_shared<FixedTextMeasurer>(); });
        return true;
    }();
    (void)hooked;
    return measurer;
}
} // namespace

// Use the reference at once: Set or a reset can destroy the measurer behind it.
const ITextMeasurer& TextMeasurer::Current() { return *CurrentMeasurer(); }

void TextMeasurer::Set(std::shared_ptr<ITextMeasurer> measurer) {
    // Sizes of every text change with the measurer.
    LayoutRebuilder::MarkLayoutDirty();
    // Null brings the fixed metrics back, so Current has a measurer to dereference.
    CurrentMeasurer() = measurer ? std::move(measurer) : std::make_shared<FixedTextMeasurer>();
}

} // namespace Engine::UI

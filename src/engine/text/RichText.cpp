/*
 * Parses tagged text into styled runs and lays those runs out as positioned glyphs. Parse keeps a
 * stack of styles and closes the current run when a tag it recognises changes the style or inserts
 * a sprite. Layout flattens the runs to glyphs, splits them into lines of glyph indices and then
 * gives each placed glyph its box. SpriteAt searches those boxes, while PlainText goes through
 * Parse, so tags that Parse rejects remain in its result.
 */
#include "engine/text/RichText.h"

#include "engine/blueprints/FieldText.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace Engine {

namespace {

struct Style {
    Color Tint;
    bool Bold = false;
    float Size = 0.0f;
};

// The value of key="value" or key=value inside a tag body; empty when absent.
std::string Attribute(std::string_view body, std::string_view key) {
    std::size_t at = 0;
    while ((at = body.find(key, at)) != std::string_view::npos) {
        // The key must open the body or follow a space or '<', so looking for "name" skips the
        // tail of "filename=" and searches on.
        const bool starts = at == 0 || body[at - 1] == ' ' || body[at - 1] == '<';
        const std::size_t eq = at + key.size();
        if (starts && eq < body.size() && body[eq] == '=') {
            std::size_t begin = eq + 1;
            if (begin < body.size() && body[begin] == '"') {
                const auto end = body.find('"', begin + 1);
                // An unclosed quote counts as absent. For a sprite's name this makes Parse keep
                // the tag as text.
                if (end == std::string_view::npos) return {};
                return std::string(body.substr(begin + 1, end - begin - 1));
            }
            const auto end = body.find(' ', begin);
            return std::string(body.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        }
        at = eq;
    }
    return {};
}

} // namespace

std::vector<char32_t> RichText::DecodeUtf8(std::string_view text) { return Utf8::Decode(text); }

std::vector<RichRun> RichText::Parse(std::string_view text, Color baseColor) {
    std::vector<RichRun> runs;
    // The base style sits at the bottom and is not popped, so styles.back() is valid throughout.
    // Its size of 0 leaves the choice to Layout.
    std::vector<Style> styles{{baseColor, false, 0.0f}};
    std::string pending;
    // Takes its style from the top of the stack, so it has to run before a push or pop; otherwise
    // text already gathered would get the new style. The clear afterwards is needed because a
    // moved-from string has no guaranteed content.
    auto flush = [&] {
        if (pending.empty()) return;
        RichRun run;
        run.Text = std::move(pending);
        run.Tint = styles.back().Tint;
        run.Bold = styles.back().Bold;
        run.Size = styles.back().Size;
        runs.push_back(std::move(run));
        pending.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '<') {
            pending.push_back(text[i++]);
            continue;
        }
        const auto close = text.find('>', i);
        // Without a closing '>' there can be no further tag, so the rest is taken literally.
        if (close == std::string_view::npos) {
            pending.append(text.substr(i));
            break;
        }
        const std::string_view body = text.substr(i + 1, close - i - 1);
        bool known = true;
        // Starts from the current style, so nested tags add up: a colour inside <b> is still bold.
        Style next = styles.back();
        if (body.rfind("sprite", 0) == 0) {
            flush();
            RichRun sprite;
            sprite.Type = RichRun::Kind::Sprite;
            sprite.SpriteSet = Attribute(body, "sprite");
            sprite.SpriteName = Attribute(body, "name");
            sprite.Tint = styles.back().Tint;
            sprite.Size = styles.back().Size;
            // A sprite needs a name, but its set may be empty. The run is moved from here, so it
            // must not be read afterwards.
            if (sprite.SpriteName.empty()) known = false;
            else runs.push_back(std::move(sprite));
        } else if (body == "b") {
            flush();
            next.Bold = true;
            styles.push_back(next);
        } else if (body.rfind("color=", 0) == 0) {
            std::string value(body.substr(6));
            if (value.size() > 1 && value.front() == '"') value = value.substr(1, value.size() - 2);
            if (auto color = FieldText::ParseColor(value)) {
                // Flushed after the value has parsed, so a bad colour leaves the run unbroken and
                // the tag simply joins the text around it.
                flush();
                next.Tint = *color;
                styles.push_back(next);
            } else {
                known = false;
            }
        } else if (body.rfind("size=", 0) == 0) {
            // Zero is rejected because a run size of 0 already means the label's size.
            if (auto size = FieldText::ParseFloat(body.substr(5)); size && *size > 0) {
                flush();
                next.Size = *size;
                styles.push_back(next);
            } else {
                known = false;
            }
        } else if ((body == "/b" || body == "/color" || body == "/size") && styles.size() > 1) {
            // Closing returns to the style below the top one. With just the base style left, the
            // closing tag stays as text.
            flush();
            styles.pop_back();
        } else {
            known = false;
        }
        if (!known) pending.append(text.substr(i, close - i + 1));
        i = close + 1;
    }
    flush();
    return runs;
}

std::string RichText::PlainText(std::string_view text) {
    std::string plain;
    for (const auto& run : Parse(text)) {
        if (run.Type == RichRun::Kind::Text) plain += run.Text;
    }
    return plain;
}

RichTextLayout RichText::Layout(const std::vector<RichRun>& runs, float size, float maxWidth, const Advance& advance) {
    // The fallback widths are fractions of the size: at size 20 a space takes 6, a regular
    // character 11 and a bold one 12.
    const Advance measure =
        advance ? advance : Advance([](char32_t c, float s, bool bold) { return c == U' ' ? s * 0.3f : s * (bold ? 0.6f : 0.55f); });
    // Flatten to glyphs first, then break lines at spaces.
    std::vector<CharacterInfo> glyphs;
    for (const auto& run : runs) {
        const float runSize = run.Size > 0 ? run.Size : size;
        if (run.Type == RichRun::Kind::Sprite) {
            CharacterInfo info;
            info.Type = RichRun::Kind::Sprite;
            info.SpriteSet = run.SpriteSet;
            info.SpriteName = run.SpriteName;
            info.Tint = run.Tint;
            info.Size = runSize;
            // A sprite keeps Character at 0, so the line breaking below takes it for neither a
            // space nor a newline.
            glyphs.push_back(info);
            continue;
        }
        for (char32_t c : DecodeUtf8(run.Text)) {
            CharacterInfo info;
            info.Character = c;
            info.Tint = run.Tint;
            info.Bold = run.Bold;
            info.Size = runSize;
            glyphs.push_back(info);
        }
    }
    auto width = [&](const CharacterInfo& g) { return g.Type == RichRun::Kind::Sprite ? g.Size : measure(g.Character, g.Size, g.Bold); };

    RichTextLayout layout;
    // Lines hold indices into glyphs. One line exists from the start, so lines.back() is valid and
    // empty text still counts as one line.
    std::vector<std::vector<std::size_t>> lines(1);
    float x = 0.0f;
    std::size_t lastSpace = SIZE_MAX; // index within the current line
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        auto& line = lines.back();
        // A newline ends the line without being stored, so indices into Characters do not match
        // positions in the text.
        if (glyphs[i].Character == U'\n') {
            lines.emplace_back();
            x = 0.0f;
            lastSpace = SIZE_MAX;
            continue;
        }
        const float w = width(glyphs[i]);
        // A space may hang over the edge instead of wrapping. The check for an empty line lets a
        // glyph wider than maxWidth stand alone rather than open one empty line after another.
        if (maxWidth > 0 && x + w > maxWidth && !line.empty() && glyphs[i].Character != U' ') {
            if (lastSpace != SIZE_MAX) {
                // Move the word after the last space to a new line.
                std::vector<std::size_t> carried(line.begin() + static_cast<std::ptrdiff_t>(lastSpace) + 1, line.end());
                // Drops the space along with the carried word. With "ab cd" breaking at d,
                // lastSpace is 2, so the line keeps a and b, and c moves down to be joined by d.
                // This must precede push_back, which may reallocate lines and leave the reference
                // dangling.
                line.resize(lastSpace);
                lines.push_back(carried);
            } else {
                lines.emplace_back();
            }
            x = 0.0f;
            // The new line already holds the carried glyphs, so x starts at their total width.
            for (std::size_t k : lines.back()) x += width(glyphs[k]);
            lastSpace = SIZE_MAX;
        }
        // Read before the push, when the line's length is the index the space is about to get.
        if (glyphs[i].Character == U' ') lastSpace = lines.back().size();
        lines.back().push_back(i);
        x += w;
    }
    float top = 0.0f;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        // The label's size is the minimum, so smaller glyphs do not pull lines together, while one
        // larger glyph makes the whole line taller.
        float lineSize = size;
        for (std::size_t k : lines[l]) lineSize = std::max(lineSize, glyphs[k].Size);
        const float baseline = top + lineSize;
        float cx = 0.0f;
        for (std::size_t k : lines[l]) {
            CharacterInfo info = glyphs[k];
            const float w = width(info);
            info.Line = static_cast<int>(l);
            info.BottomLeft = {cx, baseline};
            // With y growing downwards, the top has the smaller y. Glyphs of mixed sizes share the
            // baseline: in a line of size 40, a glyph of size 20 spans y 20 to 40 below the line's
            // top.
            info.TopRight = {cx + w, baseline - info.Size};
            cx += w;
            layout.Characters.push_back(std::move(info));
        }
        layout.Size.x = std::max(layout.Size.x, cx);
        top += lineSize * 1.2f;
    }
    layout.LineCount = static_cast<int>(lines.size());
    // Takes the spacing after the last line off again: two lines at size 10 bring top to 24 and
    // give a height of 22.
    layout.Size.y = lines.empty() ? 0.0f : top - 0.2f * size;
    return layout;
}

// Edges count as inside, and where two sprites touch the earlier one wins. The result indexes
// Characters, not the sprites alone.
int RichTextLayout::SpriteAt(Vector2 local) const {
    for (std::size_t i = 0; i < Characters.size(); ++i) {
        const auto& c = Characters[i];
        if (c.Type != RichRun::Kind::Sprite) continue;
        if (local.x >= c.BottomLeft.x && local.x <= c.TopRight.x && local.y <= c.BottomLeft.y && local.y >= c.TopRight.y) return static_cast<int>(i);
    }
    return -1;
}

} // namespace Engine

#pragma once

#include "engine/Math.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Text with a small tag set: <sprite="Set" name="Name"> (an inline sprite), <color=#rrggbb[aa]>
// … </color>, <b> … </b>, <size=N> … </size>. Unknown or broken tags stay as plain text.
struct RichRun {
    enum class Kind { Text, Sprite };
    Kind Type = Kind::Text;
    std::string Text; // UTF-8 for a text run
    std::string SpriteSet;
    std::string SpriteName;
    Color Tint = Color::White();
    bool Bold = false;
    float Size = 0.0f; // 0: the label's size
};

// Where a laid-out character or inline sprite ended up, in the label's local space (origin at
// the top left of the text block, y growing downwards by line).
struct CharacterInfo {
    RichRun::Kind Type = RichRun::Kind::Text;
    char32_t Character = 0;
    std::string SpriteSet;
    std::string SpriteName;
    Vector2 BottomLeft;
    Vector2 TopRight;
    Color Tint = Color::White();
    bool Bold = false;
    float Size = 0.0f;
    int Line = 0;
};

struct RichTextLayout {
    std::vector<CharacterInfo> Characters;
    Vector2 Size; // width of the widest line, height of all lines
    int LineCount = 0;
    // The index of the inline sprite under a local point, or -1.
    int SpriteAt(Vector2 local) const;
};

class RichText {
public:
    // Width of one character at a size; a fixed-metrics stand-in is used when none is given.
    using Advance = std::function<float(char32_t character, float size, bool bold)>;

    static std::vector<RichRun> Parse(std::string_view text, Color baseColor = Color::White());
    // Text without tags (sprites drop out).
    static std::string PlainText(std::string_view text);
    // Lays out the runs: words wrap at maxWidth (0: no wrapping); an inline sprite is one square
    // glyph of the line's size; lines are 1.2 times the size apart.
    static RichTextLayout Layout(const std::vector<RichRun>& runs, float size, float maxWidth, const Advance& advance = {});
    static std::vector<char32_t> DecodeUtf8(std::string_view text);
};

} // namespace Engine

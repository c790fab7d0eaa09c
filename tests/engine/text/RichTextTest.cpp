/*
 * Checks the rich text path from tagged string to runs, and from runs to placed characters. Parse
 * splits the text wherever the style changes, and malformed tags remain visible text. Layout takes
 * a function that gives each character's width, so the tests use simple widths and can work out
 * positions by hand without a font.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(RichText, ParsesTheTagSet) {
    // The spaces between tags form runs of their own: "Get ", "100", space, sprite, space, "now",
    // space, "big" make eight.
    const auto runs = RichText::Parse("Get <b>100</b> <sprite=\"Icons\" name=\"coin\"> <color=#ff0000>now</color> <size=40>big</size>");
    ASSERT_EQ(runs.size(), 8u);
    EXPECT_EQ(runs[0].Text, "Get ");
    EXPECT_TRUE(runs[1].Bold);
    EXPECT_EQ(runs[1].Text, "100");
    EXPECT_FALSE(runs[2].Bold);
    EXPECT_EQ(runs[3].Type, RichRun::Kind::Sprite);
    EXPECT_EQ(runs[3].SpriteSet, "Icons");
    EXPECT_EQ(runs[3].SpriteName, "coin");
    EXPECT_EQ(runs[5].Tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[5].Text, "now");
    EXPECT_FLOAT_EQ(runs[7].Size, 40.0f);
}

TEST(RichText, BrokenTagsStayAsText) {
    // An unknown tag, a colour by name, a lone "<", a closing tag with nothing open, a negative
    // size and a sprite without a name.
    const std::pair<const char*, const char*> cases[] = {
        {"a <i>b</i>", "a <i>b</i>"}, {"<color=red>x</color>", "<color=red>x</color>"},
        {"1 < 2", "1 < 2"},           {"</b>closing first", "</b>closing first"},
        {"<size=-3>s", "<size=-3>s"}, {"<sprite=\"Icons\">", "<sprite=\"Icons\">"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(RichText::PlainText(text), plain) << text;
}

TEST(RichText, LayoutGivesCharacterInformationForTapsOnInlineSprites) {
    // A space is 5 wide and the rest 10, so "ab " ends at 25, the sprite spans 25 to 35 and "cd"
    // ends at 60. The wrap width of 0 leaves the text on one line.
    const auto advance = [](char32_t c, float size, bool) { return c == U' ' ? size / 2 : size; };
    const auto layout = RichText::Layout(RichText::Parse("ab <sprite=\"Icons\" name=\"coin\"> cd"), 10.0f, 0.0f, advance);
    ASSERT_EQ(layout.Characters.size(), 7u);
    const auto& sprite = layout.Characters[3];
    EXPECT_EQ(sprite.Type, RichRun::Kind::Sprite);
    EXPECT_EQ(sprite.SpriteSet, "Icons");
    EXPECT_EQ(sprite.BottomLeft, (Vector2{25, 10}));
    // The top has the smaller y, because y grows downwards.
    EXPECT_EQ(sprite.TopRight, (Vector2{35, 0}));
    EXPECT_EQ(layout.SpriteAt({30, 5}), 3);
    EXPECT_EQ(layout.SpriteAt({5, 5}), -1);
    EXPECT_EQ(layout.LineCount, 1);
    EXPECT_FLOAT_EQ(layout.Size.x, 60.0f);
}

TEST(RichText, WrapsWordsAndKeepsUtf8Characters) {
    const auto advance = [](char32_t, float size, bool) { return size; };
    const auto layout = RichText::Layout(RichText::Parse("héllo wörld"), 10.0f, 70.0f, advance);
    EXPECT_EQ(layout.LineCount, 2);
    EXPECT_EQ(layout.Characters[1].Character, U'é');
    EXPECT_EQ(layout.Characters.back().Line, 1);
    EXPECT_FLOAT_EQ(layout.Characters.back().BottomLeft.y, 22.0f);
    // The byte 0xFF never occurs in valid UTF-8, so it decodes to the replacement character.
    EXPECT_EQ(RichText::DecodeUtf8("\xff"), (std::vector<char32_t>{U'\uFFFD'}));
}

} // namespace

/*
 * Checks how sprite manifests become sprites, what a lookup of an unknown name gives, and how bad
 * manifests are reported. The first two tests go through the shared library, with the assets
 * folder pointed at a temporary one; the last feeds JSON straight into a library of its own.
 * Errors are expected as ResourceError, while a missing sprite is only a warning.
 */
#include "engine/resources/SpriteLibrary.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

class SpriteLibraryTest : public QuarvelTest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        App().AssetsPath = _assets.Path();
    }
    QuarvelTest::TempDir _assets;
};

TEST_F(SpriteLibraryTest, ReadsManifestsUnderSprites) {
    _assets.Write("Sprites/Ui.json", R"({"sprites": [
        {"name": "button_green", "shape": "rounded", "fill": "#33aa55", "outline": "#114422", "size": [200, 80], "border": [20, 20, 20, 20]},
        {"name": "coin", "shape": "circle", "fill": "#ffcc00cc"}
    ]})");
    auto& library = SpriteLibrary::Instance();
    const Sprite& button = library.Get("button_green");
    EXPECT_EQ(button.Shape, SpriteShape::RoundedRect);
    EXPECT_EQ(button.Size, (Vector2{200, 80}));
    EXPECT_FLOAT_EQ(button.Border[3], 20.0f);
    ASSERT_TRUE(button.Outline);
    // The last two digits are alpha: cc is 204, and 204 / 255 = 0.8.
    EXPECT_NEAR(library.Get("coin").Fill.a, 0.8f, 1e-6);
    EXPECT_FALSE(library.Get("coin").Placeholder);
}

TEST_F(SpriteLibraryTest, AMissingSpriteIsAPlaceholderWithOneWarning) {
    // Capturing starts before the first lookup, as that is the one that warns.
    ScopedLogCapture capture;
    const Sprite& first = SpriteLibrary::Instance().Get("nowhere");
    const Sprite& again = SpriteLibrary::Instance().Get("nowhere");
    EXPECT_TRUE(first.Placeholder);
    // The same address twice means the placeholder is kept after the first miss. That is also why
    // the second lookup adds no warning, which matters for a sprite asked for in each frame.
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(capture->Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(capture->Contains("'nowhere'"));
}

TEST_F(SpriteLibraryTest, BadManifestsNameTheManifestAndTheSprite) {
    // The polygon has two points, one short of an area. The number 1e400 is valid JSON but beyond
    // the range of a double, so it fails in the parser and not in the sprite checks.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sprites": [{"name": "a", "fill": "green"}]})", "sprite 'a': bad colour 'green'"},
        {R"({"sprites": [{"name": "b", "shape": "star"}]})", "unknown shape 'star'"},
        {R"({"sprites": [{"name": "c", "shape": "polygon", "points": [[0,0],[1,1]]}]})", "a polygon needs three points"},
        {R"({"sprites": [{"name": "d"}, {"name": "d"}]})", "'d' is defined twice"},
        {R"({"sprites": )", "malformed JSON"},
        {R"({"sprites": [{"name": "e", "size": [1e400, 1]}]})", "malformed JSON: [json.exception.out_of_range.406] number overflow"},
        {R"({"other": []})", "no \"sprites\" list"},
    };
    for (const auto& [json, fragment] : cases) {
        // A fresh library for each case, so sprites of an earlier manifest cannot cause a
        // duplicate name here.
        SpriteLibrary library;
        try {
            library.AddManifest(json, "Sprites/Test");
            ADD_FAILURE() << json;
        } catch (const ResourceError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("Sprites/Test"), std::string::npos) << what;
            EXPECT_NE(what.find(fragment), std::string::npos) << what;
        }
    }
}

} // namespace

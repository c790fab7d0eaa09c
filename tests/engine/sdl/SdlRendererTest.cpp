/*
 * Checks the SDL renderer at two levels: a hand-made draw list that is rendered offscreen, saved
 * as PNG and read back, and the geometry that cuts a sprite's outline down to a fill amount. The
 * first needs the fixture, which writes a small sprite manifest; the second works on points alone.
 * Built only when SDL is available.
 */
#ifdef QUARVEL_HAVE_SDL

#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlVideo.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <SDL_image.h>

#include <set>

using namespace Engine;
using namespace Engine::Sdl;

namespace {

class SdlRendererTest : public QuarvelTest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        App().AssetsPath = _assets.Path();
        _assets.Write("Sprites/Test.json", R"({"sprites": [
            {"name": "panel", "shape": "rounded", "fill": "#3366ccff", "outline": "#ffffffff"},
            {"name": "coin", "shape": "circle", "fill": "#ffcc00ff"}
        ]})");
    }
    QuarvelTest::TempDir _assets;
};

// Expects a surface with four bytes per pixel, so images are converted to RGBA32 before they come
// here. Coordinates are not checked against the size.
Uint32 PixelAt(SDL_Surface* s, int x, int y) { return *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4); }

TEST_F(SdlRendererTest, OffscreenFrameIsWrittenAsAPngOfTheWindowSize) {
    SdlVideo video;
    std::string error;
    ASSERT_TRUE(video.Open({"test", 320, 200, true}, error)) << error;
    const auto font = FindUiFont();
    // Without a font the text object gets a file name that does not exist. Drawing the label must
    // then still leave a usable frame, and Ok is asked only when a font was found.
    auto text = std::make_shared<SdlText>(font.value_or("missing.ttf"));
    SdlRenderer renderer(video.Renderer(), text);

    DrawList list;
    DrawCommand panel;
    panel.SpriteName = "panel";
    // Spans x 20 to 220 and y 20 to 140, so the middle is (120, 80). With y growing upwards here,
    // that is row 200 - 80 = 120 in the image, where the colour is read later.
    panel.Corners = DrawList::CornersOf({20, 20, 200, 120});
    list.Commands.push_back(panel);
    DrawCommand coin = panel;
    coin.SpriteName = "coin";
    coin.Corners = DrawList::CornersOf({240, 120, 60, 60});
    coin.Fill = ShapeFill::Radial360;
    coin.FillAmount = 0.75f;
    list.Commands.push_back(coin);
    // Copied from the panel and not from the coin, so the radial fill does not carry over. Its
    // name is in no manifest, and drawing it must not stop the commands that follow.
    DrawCommand missing = panel;
    missing.SpriteName = "not-authored";
    missing.Corners = DrawList::CornersOf({240, 20, 60, 60});
    list.Commands.push_back(missing);
    DrawCommand label;
    label.Type = DrawCommand::Kind::Text;
    label.Text = "Quarvel 1-1-001";
    label.Corners = DrawList::CornersOf({20, 150, 200, 40});
    list.Commands.push_back(label);
    renderer.Draw(list);

    const auto file = _assets.Path() / "shot.png";
    ASSERT_TRUE(video.SaveScreenshot(file, error)) << error;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(rgba->w, 320);
    EXPECT_EQ(rgba->h, 200);
    std::set<Uint32> colours;
    // Every fourth pixel both ways makes 80 x 50 = 4000 samples.
    for (int y = 0; y < rgba->h; y += 4) {
        for (int x = 0; x < rgba->w; x += 4) colours.insert(PixelAt(rgba, x, y));
    }
    EXPECT_GT(colours.size(), 4u);
    // The panel's middle is its fill colour; screen y grows downwards in the image.
    const Uint32 middle = PixelAt(rgba, 120, 200 - 80);
    Uint8 r, g, b, a;
    SDL_GetRGBA(middle, rgba->format, &r, &g, &b, &a);
    EXPECT_EQ(r, 0x33);
    EXPECT_EQ(g, 0x66);
    EXPECT_EQ(b, 0xcc);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    if (font) {
        EXPECT_TRUE(text->Ok());
    }
}

TEST(SpriteFill, FillAmountsKeepThePartTheyName) {
    Sprite square;
    const auto outline = SpriteOutline(square, {10, 10}, false);
    auto area = [](const std::vector<Vector2>& p) {
        // Sums the cross products of neighbouring points, with the last joined to the first. The
        // absolute value makes the result the same for either winding direction.
        float a = 0;
        for (std::size_t i = 0; i < p.size(); ++i) a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
        return std::fabs(a) / 2;
    };
    struct Case {
        ShapeFill Method;
        float Amount;
        int Origin;
        float Area;
    };
    // An uncut outline has area 1, although it was asked for at size 10 by 10, so the expected
    // area equals the amount. Method None ignores the amount, and 1.5 is held to a full 1.0.
    const Case cases[] = {
        {ShapeFill::None, 0.3f, 0, 1.0f},      {ShapeFill::Horizontal, 0.3f, 0, 0.3f},  {ShapeFill::Horizontal, 0.3f, 1, 0.3f},
        {ShapeFill::Vertical, 0.5f, 0, 0.5f},  {ShapeFill::Radial360, 0.25f, 0, 0.25f}, {ShapeFill::Radial360, 0.0f, 0, 0.0f},
        {ShapeFill::Radial360, 1.0f, 2, 1.0f}, {ShapeFill::Horizontal, 1.5f, 0, 1.0f},
    };
    for (const auto& c : cases) {
        const auto kept = ApplyFill(outline, c.Method, c.Amount, c.Origin, true);
        // An amount of 0 may leave fewer than three points, which is no polygon and counts as area
        // 0.
        EXPECT_NEAR(kept.size() >= 3 ? area(kept) : 0.0f, c.Area, 0.01f) << static_cast<int>(c.Method) << " " << c.Amount;
    }
    // Area alone cannot tell the sides apart, since origins 0 and 1 both keep 0.3. The points show
    // that origin 0 keeps the left part.
    const auto left = ApplyFill(outline, ShapeFill::Horizontal, 0.3f, 0, true);
    for (const auto& p : left) EXPECT_LE(p.x, 0.3f + 1e-5f);
}

} // namespace

#endif

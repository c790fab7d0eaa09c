#ifdef QUARVEL_HAVE_SDL

#include "app/DesktopFrontend.h"
#include "support/Shell.h"
#include "support/TempDir.h"

#include <SDL_image.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Rgb {
    int R, G, B;
};

// The fill of a sprite as its manifest draws it.
Rgb ManifestFill(const std::string& manifest, const std::string& sprite) {
    std::ifstream in(std::filesystem::path(QUARVEL_ASSETS_DIR) / "Sprites" / manifest);
    const auto json = nlohmann::json::parse(in);
    for (const auto& entry : json.at("sprites")) {
        if (entry.at("name") != sprite) continue;
        const std::string fill = entry.at("fill");
        const auto value = std::stoul(fill.substr(1), nullptr, 16);
        return {static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF)};
    }
    ADD_FAILURE() << "no sprite " << sprite << " in " << manifest;
    return {-1, -1, -1};
}

// Whether some pixel shows the colour, as it is or under a dark veil (the tutorial's overlay
// darkens the level evenly).
bool Shows(SDL_Surface* rgba, Rgb colour) {
    const int brightest = std::max({colour.R, colour.G, colour.B});
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const Uint8* p = row + x * 4;
            const int top = std::max({int{p[0]}, int{p[1]}, int{p[2]}});
            if (brightest == 0 || top * 2 < brightest) continue;
            const double k = static_cast<double>(top) / brightest;
            auto near = [k](int seen, int wanted) { return std::abs(seen - k * wanted) <= 2.0; };
            if (near(p[0], colour.R) && near(p[1], colour.G) && near(p[2], colour.B)) return true;
        }
    }
    return false;
}

// The command line draws a frame of the level the autoplayer is playing: the map and the
// level's display in the desktop's window size, while the level is still going on.
TEST(AutoplayScreenshot, TheGameWritesAFrameOfTheLevelBeingPlayed) {
    QuarvelTest::TempDir folder;
    // Kept under the build folder for a person to look at.
    const auto shots = std::filesystem::path(QUARVEL_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    const auto png = shots / "autoplay-level.png";
    std::filesystem::remove(png);
    const auto [output, status] =
        QuarvelTest::RunShell(QuarvelTest::ShellQuoted(QUARVEL_BINARY) + " --headless --accept-consent --autoplay 1 --screenshot " +
                              QuarvelTest::ShellQuoted(png.string()) + " --frames 300 --data-dir " +
                              QuarvelTest::ShellQuoted((folder.Path() / "data").string()) + " 2>/dev/null");
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("quarvel: wrote frame 300"), std::string::npos) << output;
    EXPECT_EQ(output.find("level 1:"), std::string::npos) << "the level was over before its frame: " << output;
    ASSERT_TRUE(std::filesystem::is_regular_file(png));

    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    const Quarvel::App::DesktopFrontend::Options window;
    EXPECT_EQ(loaded->w, window.Width);
    EXPECT_EQ(loaded->h, window.Height);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    EXPECT_TRUE(Shows(rgba, ManifestFill("Map.json", "Ground/road"))) << "the map";
    EXPECT_TRUE(Shows(rgba, ManifestFill("Level.json", "Hud/Panel"))) << "the level's display";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
}

// A frame that cannot be written is a failed run, not a success.
TEST(AutoplayScreenshot, AFrameThatCannotBeWrittenFailsTheRun) {
    QuarvelTest::TempDir folder;
    const auto png = folder.Path() / "missing" / "level.png";
    const auto [output, status] = QuarvelTest::RunShell(
        QuarvelTest::ShellQuoted(QUARVEL_BINARY) + " --headless --accept-consent --autoplay 1 --screenshot " +
        QuarvelTest::ShellQuoted(png.string()) + " --frames 5 --data-dir " + QuarvelTest::ShellQuoted((folder.Path() / "data").string()) + " 2>&1");
    EXPECT_EQ(status, 1) << output;
    EXPECT_NE(output.find("quarvel: no screenshot written"), std::string::npos) << output;
    EXPECT_EQ(output.find("quarvel: wrote frame"), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(png));
}

} // namespace

#endif

/*
 * Reads the command line, sets up the engine and the game's services for one of several modes
 * (window, screenshot, autoplay or plain headless), runs frames until a stop condition holds, and
 * turns the outcome into a message and an exit code. main passes the parsed options to Run, which
 * settles the assets folder, the front end and the data folder before it loads the first scene.
 * After the loop, GameState is told of the end and a chain of checks, whose order matters, picks
 * the result. The front end is local to Run, so it is destroyed before main shuts the application
 * down.
 */
#include "core/ApplicationDisabler.h"
#include "core/GameState.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ads/RewardedAds.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/services/CrashReporter.h"
#include "engine/store/SimulatedStore.h"
#include "engine/store/SimulatedStoreDialog.h"
#include "game/autoplay/Autoplayer.h"
#include "scenes/DesktopAgreementWindow.h"
#include "scenes/Scenes.h"
#include "services/gdpr/GDPR.h"
#include "ui/windows/ads/FakeVideoDialog.h"

#ifdef QUARVEL_HAVE_SDL
#include "app/DesktopFrontend.h"
#include "engine/sdl/SdlVideo.h"
#endif

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr int DefaultFrameBound = 600;
// Returned for a bad command line, and also when no assets or no usable data folder can be found.
// These cases end the run before a scene is loaded.
constexpr int UsageExitCode = 64;
// The run went on, but the player's progress is not on disk.
constexpr int SaveFailedExitCode = 3;

// FramesGiven and SeedGiven record that the flag was typed, which the value alone cannot show: a
// window run with "--frames 600" stops after 600 frames, while one without the flag has no
// practical bound. Autoplay 0 means no autoplay.
struct Options {
    bool Headless = false;
    bool AcceptConsent = false;
    std::optional<std::filesystem::path> DataDir;
    int Frames = DefaultFrameBound;
    bool FramesGiven = false;
    std::optional<std::filesystem::path> Screenshot;
    int Autoplay = 0;
    std::uint32_t Seed = 1;
    bool SeedGiven = false;
};

// Game frames a played level may take at most before an autoplay run gives up (ten minutes).
constexpr int AutoplayFramesPerLevel = 60 * 60 * 10;

void PrintUsage() {
    std::fprintf(stderr,
                 "usage: quarvel [--headless] [--data-dir DIR] [--accept-consent] [--frames N] [--screenshot FILE]\n"
                 "               [--autoplay N [--seed S]]\n"
                 "  --headless        run without a window\n"
                 "  --data-dir DIR    the player's data folder (default: $QUARVEL_DATA_DIR,\n"
                 "                    else $XDG_DATA_HOME/quarvel, else ~/.local/share/quarvel)\n"
                 "  --accept-consent  accept the privacy policy for this data folder (headless runs)\n"
                 "  --frames N        stop a headless run after at most N frames (default %d)\n"
                 "  --screenshot FILE draw frame N (see --frames) without a display and write it as PNG\n"
                 "  --autoplay N      play N levels from the player's progress with the taps a person makes,\n"
                 "                    printing one line per level (won or lost, score, coins, lives)\n"
                 "  --seed S          the seed of every random draw of an autoplay run (default 1)\n",
                 DefaultFrameBound);
}

// Fills options; a message on error.
std::optional<std::string> Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Options that take a value check this first, then step i past the value so that the loop
        // does not read it as an argument.
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            options.Headless = true;
        } else if (arg == "--accept-consent") {
            options.AcceptConsent = true;
        } else if (arg == "--data-dir") {
            if (!hasValue || std::string_view(argv[i + 1]).empty()) return "--data-dir needs a folder";
            options.DataDir = argv[++i];
        } else if (arg == "--frames") {
            if (!hasValue) return "--frames needs a number";
            const std::string_view text = argv[++i];
            int frames = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
            // from_chars stops at the first character it cannot use, so the end check is what
            // refuses "12x", which would otherwise pass as 12. Empty text and numbers too large
            // for an int come back as errors.
            if (error != std::errc{} || end != text.data() + text.size() || frames <= 0) {
                return "--frames needs a positive whole number, not '" + std::string(text) + "'";
            }
            options.Frames = frames;
            options.FramesGiven = true;
        } else if (arg == "--screenshot") {
            if (!hasValue || std::string_view(argv[i + 1]).empty()) return "--screenshot needs a file";
            options.Screenshot = argv[++i];
        } else if (arg == "--autoplay" || arg == "--seed") {
            if (!hasValue) return std::string(arg) + " needs a number";
            const std::string_view text = argv[++i];
            // Parsing as unsigned makes "-1" an error and gives the seed its full range up to
            // 4294967295. The limit of 100000 applies only to the level count and keeps the cast
            // to int below in range.
            std::uint32_t value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error != std::errc{} || end != text.data() + text.size() || (arg == "--autoplay" && (value == 0 || value > 100000))) {
                return std::string(arg) +
                       (arg == "--autoplay" ? " needs a whole number of levels from 1 to 100000" : " needs a whole number from 0 to 4294967295") +
                       ", not '" + std::string(text) + "'";
            }
            if (arg == "--autoplay") {
                options.Autoplay = static_cast<int>(value);
            } else {
                options.Seed = value;
                options.SeedGiven = true;
            }
        } else if (arg == "--help" || arg == "-h") {
            PrintUsage();
            // Leaves at once with success, before Run is reached. A mistake earlier on the command
            // line is reported instead, since arguments are handled from left to right.
            std::exit(0);
        } else {
            return "unknown argument '" + std::string(arg) + "'";
        }
    }
    // Checked after the loop so that --seed may stand before --autoplay.
    if (options.SeedGiven && options.Autoplay == 0) return "--seed goes with --autoplay";
    return std::nullopt;
}

// The first source that is set wins: the option, then the three environment variables in turn.
// QUARVEL_DATA_DIR is used as it stands, while XDG_DATA_HOME=/x gives /x/quarvel.
std::optional<std::filesystem::path> DataFolder(const Options& options) {
    if (options.DataDir) return *options.DataDir;
    auto fromEnv = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset, so the search goes on to the next one.
        if (value == nullptr || *value == '\0') return std::nullopt;
        return std::string(value);
    };
    if (auto dir = fromEnv("QUARVEL_DATA_DIR")) return std::filesystem::path(*dir);
    if (auto dir = fromEnv("XDG_DATA_HOME")) return std::filesystem::path(*dir) / "quarvel";
    if (auto home = fromEnv("HOME")) return std::filesystem::path(*home) / ".local" / "share" / "quarvel";
    return std::nullopt;
}

// The game's assets: $QUARVEL_ASSETS_DIR, else beside the executable as installed
// ("../share/quarvel"), else an "assets" folder next to it (the build tree links one there).
// Every place looked in, when none holds them.
std::filesystem::path ExecutableFolder(const char* argv0) {
    std::error_code error;
    // On Linux this link names the running executable even when it was started through PATH and
    // argv0 holds no folder. Where the link cannot be read, argv0 is resolved against the working
    // directory instead.
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || self.empty()) self = std::filesystem::absolute(argv0, error);
    return self.parent_path();
}

std::optional<std::filesystem::path> AssetsFolder(const char* argv0, std::vector<std::filesystem::path>& tried) {
    // A folder counts as the assets when it has a Configs folder inside. The error_code overload
    // turns an unreadable place into a plain no instead of an exception.
    auto holdsAssets = [](const std::filesystem::path& folder) {
        std::error_code error;
        return std::filesystem::is_directory(folder / "Configs", error);
    };
    if (const char* env = std::getenv("QUARVEL_ASSETS_DIR"); env != nullptr && *env != '\0') {
        tried.emplace_back(env);
        // A set variable is final: if its folder holds no assets, the places beside the executable
        // are not tried, and the message names only the folder that was asked for.
        return holdsAssets(env) ? std::optional<std::filesystem::path>(env) : std::nullopt;
    }
    const auto here = ExecutableFolder(argv0);
    // For /opt/q/bin/quarvel the places are /opt/q/share/quarvel, then /opt/q/bin/assets.
    for (const auto& candidate : {here.parent_path() / "share" / "quarvel", here / "assets"}) {
        tried.push_back(candidate);
        if (holdsAssets(candidate)) return candidate;
    }
    return std::nullopt;
}

int Run(const Options& options, const char* argv0) {
    auto& app = Engine::Application::Instance();
    app.Headless = true;
    std::vector<std::filesystem::path> tried;
    const auto assets = AssetsFolder(argv0, tried);
    if (!assets) {
        std::string places;
        for (const auto& place : tried) places += (places.empty() ? "'" : ", '") + place.string() + "'";
        std::fprintf(stderr, "quarvel: no game assets found (looked in %s); set QUARVEL_ASSETS_DIR to the assets folder\n", places.c_str());
        return UsageExitCode;
    }
    app.AssetsPath = *assets;
#ifdef QUARVEL_HAVE_SDL
    // Declared at this level so that it lives through the whole frame loop. Returning from Run, or
    // an exception leaving it, destroys the front end while the application still exists, so its
    // systems can be removed.
    std::unique_ptr<Quarvel::App::DesktopFrontend> frontend;
    bool window = !options.Headless && !options.Screenshot;
    if (window && !Engine::Sdl::SdlVideo::DisplayAvailable()) {
        // Through the log, so it stands in order with the start-up's own lines.
        Engine::Log::Warning("quarvel: no display found; running headless");
        window = false;
    }
    if (window || options.Screenshot) {
        Quarvel::App::DesktopFrontend::Options desktop;
        desktop.Offscreen = !window;
        desktop.Screenshot = options.Screenshot;
        // The same number serves as the frame bound unless autoplay sets a larger one, so the
        // picture falls on the last frame the loop allows, 600 by default.
        desktop.ScreenshotFrame = options.Frames;
        std::string error;
        frontend = Quarvel::App::DesktopFrontend::Start(desktop, error);
        if (!frontend) {
            // A screenshot cannot be made without the front end, so a failed start ends the run
            // here. A window run carries on headless instead.
            if (options.Screenshot) {
                std::fprintf(stderr, "quarvel: cannot draw the screenshot: %s\n", error.c_str());
                return 1;
            }
            Engine::Log::Warning("quarvel: {}; running headless", error);
        }
    }
    // Both parts are needed: a screenshot run has a front end but no window, and after a failed
    // start window is still true while frontend is null.
    const bool windowed = frontend && window;
#else
    if (!options.Headless) Engine::Log::Warning("quarvel: built without SDL2; running headless");
    if (options.Screenshot) {
        std::fprintf(stderr, "quarvel: this build cannot draw screenshots (no SDL2)\n");
        return 1;
    }
    const bool windowed = false;
#endif
    // A window runs until it is closed; a screenshot until its frame; a headless run until the
    // start menu shows or the frame bound.
    const bool autoplay = options.Autoplay > 0;
    const bool untilStartMenu = !windowed && !options.Screenshot && !autoplay;
    int frameBound = windowed && !options.FramesGiven ? std::numeric_limits<int>::max() : options.Frames;
    if (autoplay && !options.FramesGiven) {
        // The division tests for overflow before multiplying. Three levels give 108000 frames; up
        // to 59652 levels the product fits in an int, and from 59653 on the bound is the largest
        // int.
        frameBound = options.Autoplay > std::numeric_limits<int>::max() / AutoplayFramesPerLevel ? std::numeric_limits<int>::max()
                                                                                                 : options.Autoplay * AutoplayFramesPerLevel;
    }

    const auto folder = DataFolder(options);
    if (!folder) {
        std::fprintf(stderr, "quarvel: no data folder: pass --data-dir DIR or set QUARVEL_DATA_DIR\n");
        return UsageExitCode;
    }
    std::error_code error;
    // A folder that already exists is not an error, so first and later runs take the same path.
    std::filesystem::create_directories(*folder, error);
    if (error || !std::filesystem::is_directory(*folder)) {
        std::fprintf(stderr, "quarvel: cannot use the data folder '%s': %s\n", folder->string().c_str(), error.message().c_str());
        return UsageExitCode;
    }
    // Has to be set before AcceptPolicy below, since the consent is given for this data folder.
    app.DataPath = *folder;
    Engine::CrashReporter::Install(*folder / std::string(Engine::CrashReporter::FileName));

    if (options.AcceptConsent) com::brasmo::gdpr::GDPR::Instance().AcceptPolicy();

    Quarvel::Scenes::StartupServices services;
    // A person at a window answers the consent question; headless runs need --accept-consent.
    if (windowed) services.Agreement = std::make_shared<Quarvel::Scenes::DesktopAgreementWindow>();
    if (windowed) {
        // A person answers each purchase in the simulated store's own dialog.
        auto store = Engine::Store::SimulatedStore::CreateDefault();
        store->SetDecider(Engine::Store::SimulatedStoreDialog::Decider());
        Engine::Store::StoreService::Set(store);
        // And each rewarded video in the simulated network's fake video.
        auto ads = std::make_shared<Engine::Ads::SimulatedAdNetwork>();
        ads->SetDecider(Quarvel::UI::FakeVideoDialog::Decider());
        Engine::Ads::AdNetworkService::Set(ads);
    }
    std::shared_ptr<Quarvel::Game::Autoplayer> autoplayer;
    if (autoplay) {
        // One seed for every draw, and wall-clock timers that follow the played frames, so a run
        // from the same save gives the same results.
        Engine::Random::Seed(options.Seed);
        if (!windowed) {
            // The clock starts at the present time in whole seconds and keeps the UTC offset of
            // the clock it replaces. An autoplay run in a window keeps the application's own
            // clock.
            auto clock = std::make_shared<Engine::FakeClock>(std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now()),
                                                             app.Clock().UtcOffset());
            clock->FollowFrames = true;
            app.SetClock(clock);
        }
        autoplayer = Quarvel::Game::Autoplayer::Create(options.Autoplay);
        autoplayer->OnResult = [](const Quarvel::Game::Autoplayer::Result& result) {
            std::printf("%s\n", result.ToString().c_str());
            // Standard output is usually buffered in blocks when it goes to a file or pipe;
            // flushing makes each level's line appear as soon as the level ends.
            std::fflush(stdout);
        };
    }
    // Registration comes first because the next line loads the start-up scene by its index.
    Quarvel::Scenes::RegisterScenes(services);
    app.Scenes().LoadSceneNow(Quarvel::Scenes::StartupSceneIndex);

    // Looks the menu up afresh on each call, because it may not exist yet; a menu that exists but
    // is inactive does not count as shown.
    auto startMenuShown = [] {
        auto menu = Quarvel::Scenes::FindStartMenu();
        return menu && menu->ActiveInHierarchy();
    };
    int frames = 0;
    // The conditions are tested before each frame, so frames counts completed frames and never
    // passes the bound. The loop does not record which condition ended it; the checks below ask
    // again.
    while (frames < frameBound && !app.QuitRequested() && !(untilStartMenu && startMenuShown()) && !(autoplayer && autoplayer->Finished())) {
        app.Frame();
        ++frames;
    }
    // The level in play and an open group of changes hear of the end.
    if (auto* state = Quarvel::Core::GameState::Instance()) state->OnAppQuit();
#ifdef QUARVEL_HAVE_SDL
    // Tested first, so a screenshot run is judged only by whether the file was written, whatever
    // exit code the application holds.
    if (options.Screenshot) {
        if (frontend && frontend->ScreenshotWritten()) {
            std::printf("quarvel: wrote frame %d to '%s'\n", frames, options.Screenshot->string().c_str());
            return 0;
        }
        // An empty error text means that no write was tried, for example because the application
        // quit before the chosen frame.
        std::fprintf(stderr, "quarvel: no screenshot written: %s\n",
                     frontend && !frontend->ScreenshotError().empty() ? frontend->ScreenshotError().c_str() : "the run ended before its frame");
        return 1;
    }
    if (windowed) {
        std::printf("quarvel: window closed after %d frames\n", frames);
        // Closing the window quits with 0. A window run that ends at its --frames bound has no
        // quit request and also counts as success.
        return app.QuitRequested() ? app.ExitCode() : 0;
    }
#endif

    // Stands before the autoplay and start menu checks, so that a quit with an error is not
    // reported as success when the menu happens to be showing.
    if (app.QuitRequested() && app.ExitCode() != 0) {
        const auto& reason = Quarvel::Utils::ApplicationDisabler::QuitReason();
        std::printf("quarvel: stopped after %d frames: %s\n", frames, reason.empty() ? "the application quit with an error" : reason.c_str());
        return app.ExitCode();
    }
    if (autoplayer) {
        const auto played = autoplayer->Results().size();
        // The frame bound or a quit with code 0 can end the loop early; the levels played so far
        // are still counted in the message, but the run fails.
        if (!autoplayer->Finished()) {
            std::printf("quarvel: autoplay stopped after %d frames with %zu of %d levels played\n", frames, played, options.Autoplay);
            return 1;
        }
        std::printf("quarvel: autoplay played %zu levels in %d frames (seed %u)\n", played, frames, options.Seed);
        // All the levels were played, yet the exit code differs from 0 so that a calling script
        // notices that the progress was not stored.
        if (const auto* state = Quarvel::Core::GameState::Instance(); state && state->HasSaveProblem()) {
            std::printf("quarvel: progress is not being saved: %s\n", state->SaveProblem().c_str());
            return SaveFailedExitCode;
        }
        return 0;
    }
    // Asked again rather than taken from the loop, so a menu that appears on the very last allowed
    // frame still counts as a complete start-up.
    if (startMenuShown()) {
        std::printf("quarvel: start-up complete after %d frames: the start menu is shown; the lobby/level scene (build index %d) would load next\n",
                    frames, Quarvel::Scenes::LevelSceneIndex);
        if (const auto* state = Quarvel::Core::GameState::Instance(); state && state->HasSaveProblem()) {
            std::printf("quarvel: progress is not being saved: %s\n", state->SaveProblem().c_str());
            return SaveFailedExitCode;
        }
        return 0;
    }
    // A quit with code 0 before the menu is shown is an orderly end. What remains after this is
    // the frame bound, which counts as a failure.
    if (app.QuitRequested()) {
        std::printf("quarvel: quit after %d frames\n", frames);
        return 0;
    }
    std::printf("quarvel: stopped after the frame bound of %d frames before the start menu was shown\n", frames);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (auto problem = Parse(argc, argv, options)) {
        std::fprintf(stderr, "quarvel: %s\n", problem->c_str());
        PrintUsage();
        return UsageExitCode;
    }
    int status = 0;
    try {
        // Exceptions are caught here so that the shutdown below runs after a failure as well; by
        // then the locals of Run, the front end among them, are already destroyed.
        status = Run(options, argv[0]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quarvel: stopped by an unexpected error: %s\n", e.what());
        status = 70;
    }
    Engine::Application::Shutdown();
    return status;
}

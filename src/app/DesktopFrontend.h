#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Quarvel::App {

// The SDL side of a run: a window (or an offscreen surface for screenshots), drawing each
// frame, mouse and keys as taps and the back key, window focus as application focus, and sound.
class DesktopFrontend {
public:
    struct Options {
        bool Offscreen = false;
        int Width = 540;
        int Height = 960;
        // Offscreen runs write the frame with this number (from 1) as a PNG, then quit.
        std::optional<std::filesystem::path> Screenshot;
        int ScreenshotFrame = 1;
        bool Audio = true;
    };

    // Null with a message when SDL cannot start.
    static std::unique_ptr<DesktopFrontend> Start(const Options& options, std::string& error);
    ~DesktopFrontend();
    DesktopFrontend(const DesktopFrontend&) = delete;
    DesktopFrontend& operator=(const DesktopFrontend&) = delete;

    bool ScreenshotWritten() const;
    const std::string& ScreenshotError() const;

private:
    DesktopFrontend();
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Quarvel::App

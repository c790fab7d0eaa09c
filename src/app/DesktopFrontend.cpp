/*
 * Joins the engine's frame loop to SDL through two frame systems: one feeds window events to the
 * UI, the other draws, presents and takes the screenshot. Start opens the video first, because the
 * renderer needs it, then text, renderer and audio, and adds the systems last. Both systems work
 * on the one State object, which has to outlive them. The destructor withdraws the systems and
 * clears the global text measurer and audio backend.
 */
#include "app/DesktopFrontend.h"

#include "engine/Application.h"
#include "engine/FrameDrawList.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/sdl/SdlVideo.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

#include <SDL.h>

namespace Quarvel::App {

using namespace Engine;

struct DesktopFrontend::State {
    Options Settings;
    Sdl::SdlVideo Video;
    std::shared_ptr<Sdl::SdlText> Text;
    std::unique_ptr<Sdl::SdlRenderer> Renderer;
    std::shared_ptr<Sdl::SdlAudioBackend> Audio;
    std::vector<Application::SystemId> Systems;
    int Frame = 0;
    bool ScreenshotWritten = false;
    std::string ScreenshotError;
    Uint64 LastFrameTicks = 0;
};

DesktopFrontend::DesktopFrontend() : _state(std::make_unique<State>()) {}

DesktopFrontend::~DesktopFrontend() {
    if (Application::Exists()) {
        // The systems hold a reference to *_state, so they have to go before it is freed. After a
        // failed Start the list is empty and nothing is removed.
        for (auto id : _state->Systems) Application::Instance().RemoveSystem(id);
    }
    UI::TextMeasurer::Set(nullptr);
    if (_state->Audio) AudioSource::SetBackend(nullptr);
}

std::unique_ptr<DesktopFrontend> DesktopFrontend::Start(const Options& options, std::string& error) {
    std::unique_ptr<DesktopFrontend> frontend(new DesktopFrontend());
    State& state = *frontend->_state;
    state.Settings = options;
    if (!state.Video.Open({"Quarvel", options.Width, options.Height, options.Offscreen}, error)) return nullptr;

    // A font is optional: without one Text stays null, the renderer is built with that null and
    // the run goes on.
    if (const auto font = Sdl::FindUiFont()) {
        state.Text = std::make_shared<Sdl::SdlText>(*font);
        if (state.Text->Ok()) {
            UI::TextMeasurer::Set(std::make_shared<Sdl::SdlTextMeasurer>(state.Text));
        }
    } else {
        Log::Warning("DesktopFrontend.Start() no UI font found; set QUARVEL_FONT to a TrueType file");
    }
    state.Renderer = std::make_unique<Sdl::SdlRenderer>(state.Video.Renderer(), state.Text);
    if (options.Audio && !options.Offscreen) {
        state.Audio = Sdl::SdlAudioBackend::Open();
        if (state.Audio) AudioSource::SetBackend(state.Audio);
    }

    auto& app = Application::Instance();
    // Run sets Headless to true beforehand; opening a window is what turns it off.
    app.Headless = options.Offscreen;
    // A window runs on real time; an offscreen run keeps the fixed headless step.
    if (!options.Offscreen) app.SetFixedDeltaTime(std::nullopt);
    const Vector2 size = state.Video.Size();
    UI::Screen::SetSize(size.x, size.y);

    // The reference stays valid after Start returns, because State lives on the heap and only the
    // pointer to its owner moves.
    state.Systems.push_back(app.AddSystem(FramePhase::Input, [&state] {
        auto& events = UI::EventSystem::Current();
        Sdl::InputCallbacks callbacks;
        callbacks.PointerDown = [&events](Vector2 p) { events.QueuePointerDown(p); };
        callbacks.PointerMove = [&events](Vector2 p) { events.QueuePointerMove(p); };
        callbacks.PointerUp = [&events](Vector2 p) { events.QueuePointerUp(p); };
        callbacks.Back = [&events] {
            events.QueueBackKeyDown();
            events.QueueBackKeyUp();
        };
        callbacks.Focus = [](bool focus) { Application::Instance().SetFocus(focus); };
        callbacks.Quit = [] { Application::Instance().Quit(0); };
        state.Video.PumpEvents(callbacks);
        const Vector2 now = state.Video.Size();
        if (now.x != UI::Screen::Width() || now.y != UI::Screen::Height()) UI::Screen::SetSize(now.x, now.y);
    }));

    state.Systems.push_back(app.AddSystem(FramePhase::Render, [&state] {
        ++state.Frame;
        state.Renderer->Draw(CollectFrameDrawList());
        state.Video.Present();
        // Frame is raised before drawing, so the first frame is 1. With ScreenshotFrame 600, draws
        // 1 to 599 pass by and draw 600 writes the file and quits, with 0 on success or 1 on
        // failure.
        if (state.Settings.Screenshot && !state.ScreenshotWritten && state.Frame >= state.Settings.ScreenshotFrame) {
            state.ScreenshotWritten = state.Video.SaveScreenshot(*state.Settings.Screenshot, state.ScreenshotError);
            Application::Instance().Quit(state.ScreenshotWritten ? 0 : 1);
        }
        if (!state.Settings.Offscreen) {
            // Vsync paces most displays; this keeps the frame rate near 60 where it does not.
            const Uint64 now = SDL_GetTicks64();
            // With the last frame stamped at 1000 ms and now at 1010, this waits 6 ms; from 1016
            // on it does not wait. Zero means there is no earlier frame to measure from.
            if (state.LastFrameTicks != 0 && now - state.LastFrameTicks < 16) SDL_Delay(static_cast<Uint32>(16 - (now - state.LastFrameTicks)));
            state.LastFrameTicks = SDL_GetTicks64();
        }
    }));
    return frontend;
}

bool DesktopFrontend::ScreenshotWritten() const { return _state->ScreenshotWritten; }
const std::string& DesktopFrontend::ScreenshotError() const { return _state->ScreenshotError; }

} // namespace Quarvel::App

#include "engine/Application.h"
#include "engine/Log.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") headless = true;
    }
    (void)headless;
    auto& app = Engine::Application::Instance();
    constexpr int frames = 10;
    app.RunFrames(frames);
    std::printf("quarvel: engine ran %d headless frames; no scenes yet\n", frames);
    Engine::Application::Shutdown();
    return 0;
}

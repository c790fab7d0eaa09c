#pragma once

// What the reader fuzzers share: a fresh, quiet application per input that reads the shipped
// assets, and a trap for broken invariants.
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace QuarvelFuzz {

inline void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// Every input starts from the state a test starts from, so nothing carries over between runs.
inline Engine::Application& FreshApplication() {
    Engine::Application::Shutdown();
    auto& app = Engine::Application::Instance();
    app.SetClock(std::make_shared<Engine::FakeClock>());
    app.AssetsPath = QUARVEL_ASSETS_DIR;
    Engine::Random::Seed(12345);
    return app;
}

inline void Quiet() { Engine::Log::SetConsoleLevel(Engine::LogLevel::Error); }

// LLVMFuzzerInitialize of a fuzzer that needs only a quiet application.
inline int InitializeQuietly() {
    Quiet();
    FreshApplication();
    return 0;
}

// An empty folder of this process, removed when the fuzzer exits.
inline const std::filesystem::path& ScratchFolder(const std::string& name) {
    static const std::filesystem::path folder = [&] {
        auto path = std::filesystem::temp_directory_path() / ("quarvel-fuzz-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchFolder({}), ignored);
        });
        return path;
    }();
    return folder;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// The first byte picks one of `count` readers (seeds begin with 'A', 'B', ...); the rest is the file.
struct Selected {
    std::size_t Index = 0;
    std::string_view Rest;
};
inline Selected Select(std::string_view input, std::size_t count) {
    if (input.empty()) return {0, {}};
    const auto first = static_cast<unsigned char>(input.front());
    return {static_cast<std::size_t>(first >= 'A' ? first - 'A' : first) % count, input.substr(1)};
}

} // namespace QuarvelFuzz

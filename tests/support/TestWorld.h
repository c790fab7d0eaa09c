#pragma once

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <memory>

namespace QuarvelTest {

// A fresh engine per test: fixed frame delta, a fake wall clock and a fixed random seed.
class TestWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::Shutdown();
        Clock = std::make_shared<Engine::FakeClock>();
        App().SetClock(Clock);
        App().AssetsPath = QUARVEL_ASSETS_DIR;
        Engine::Random::Seed(12345);
    }
    void TearDown() override { Engine::Application::Shutdown(); }

    static Engine::Application& App() { return Engine::Application::Instance(); }
    static void Frames(int count) { App().RunFrames(count); }

    std::shared_ptr<Engine::FakeClock> Clock;
};

} // namespace QuarvelTest

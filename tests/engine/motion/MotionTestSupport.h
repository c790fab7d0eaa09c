#pragma once

#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MotionTest {

// A fresh engine per test with frames of a quarter second (exact in binary, so times add up).
class MotionWorld : public ::testing::Test {
protected:
    static constexpr float Step = 0.25f;

    void SetUp() override {
        Engine::Application::Shutdown();
        App().SetFixedDeltaTime(Step);
        Engine::Random::Seed(12345);
    }
    void TearDown() override { Engine::Application::Shutdown(); }

    static Engine::Application& App() { return Engine::Application::Instance(); }
    static void Frames(int count) { App().RunFrames(count); }

    std::vector<std::string> Calls;
};

} // namespace MotionTest

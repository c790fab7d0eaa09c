/*
 * Runs three frames without a test fixture, then shuts the application down.
 */
#include "engine/Application.h"

#include <gtest/gtest.h>

TEST(Smoke, RunsFrames) {
    Engine::Application::Instance().RunFrames(3);
    EXPECT_EQ(Engine::Application::Instance().TimeValues().FrameCount, 3);
    Engine::Application::Shutdown();
}

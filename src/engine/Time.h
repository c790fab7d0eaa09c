#pragma once

#include <cstdint>

namespace Engine {

// The frame's time, read through the running application.
class Time {
public:
    // Scaled seconds of this frame (unscaled delta times the time scale).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Scaled seconds since start-up.
    static double TimeSinceStart();
    // Unscaled seconds since start-up. Headless runs count simulated frame time, so a test that
    // steps frames sees exactly the time it stepped.
    static double RealtimeSinceStartup();
    static std::int64_t FrameCount();
};

// The values behind Time, owned by the application.
struct TimeState {
    float DeltaTime = 0.0f;
    float UnscaledDeltaTime = 0.0f;
    float TimeScale = 1.0f;
    double TimeSinceStart = 0.0;
    double RealtimeSinceStartup = 0.0;
    std::int64_t FrameCount = 0;

    void Advance(float unscaledDelta) {
        UnscaledDeltaTime = unscaledDelta;
        DeltaTime = unscaledDelta * TimeScale;
        TimeSinceStart += DeltaTime;
        RealtimeSinceStartup += unscaledDelta;
        ++FrameCount;
    }
};

} // namespace Engine

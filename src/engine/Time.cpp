/*
 * Forwards each call to the application's TimeState and caches nothing. SetTimeScale stores only
 * the factor, so DeltaTime keeps its value until the next TimeState::Advance multiplies by the new
 * scale.
 */
#include "engine/Time.h"

#include "engine/Application.h"

namespace Engine {

float Time::DeltaTime() { return Application::Instance().TimeValues().DeltaTime; }
float Time::UnscaledDeltaTime() { return Application::Instance().TimeValues().UnscaledDeltaTime; }
float Time::TimeScale() { return Application::Instance().TimeValues().TimeScale; }
void Time::SetTimeScale(float scale) { Application::Instance().TimeValues().TimeScale = scale; }
double Time::TimeSinceStart() { return Application::Instance().TimeValues().TimeSinceStart; }
double Time::RealtimeSinceStartup() { return Application::Instance().TimeValues().RealtimeSinceStartup; }
std::int64_t Time::FrameCount() { return Application::Instance().TimeValues().FrameCount; }

} // namespace Engine

/*
 * Show stores the load and resets the bar, then Update advances it each frame. Once both the timer
 * and the load are far enough, Update drops the operation, and its next run hides the screen.
 */
#include "ui/windows/additional/LoadingScreen.h"

#include "engine/AsyncOperation.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Quarvel::UI {

namespace {
// The engine reports a held-back scene load at this progress.
constexpr float ReadyProgress = 0.9f;
} // namespace

void LoadingScreen::Init() { GetGameObject()->DontDestroyOnLoad(); }

void LoadingScreen::Show(std::shared_ptr<Engine::AsyncOperation> load) {
    if (progressBar) progressBar->SetFillAmount(0.0f);
    operation = std::move(load);
    fakeProgress = 0.0f;
    GetGameObject()->SetActive(true);
}

void LoadingScreen::Hide() { GetGameObject()->SetActive(false); }

void LoadingScreen::Update() {
    if (!operation) {
        Hide();
        return;
    }
    const float progress = operation->IsDone() ? 1.0f : operation->Progress();
    // Waiting for 1.0 would never end for a load held back at ReadyProgress.
    if (fakeProgress >= 1.0f && progress >= ReadyProgress) {
        operation.reset(); // hidden on the next frame
        return;
    }
    fakeProgress = std::min(1.0f, fakeProgress + Engine::Time::UnscaledDeltaTime());
    // After 0.4 s with the load at 0.6 the bar stands at 0.2 + 0.3 = 0.5.
    if (progressBar) progressBar->SetFillAmount(std::min(1.0f, 0.5f * fakeProgress + 0.5f * progress));
}

} // namespace Quarvel::UI

#pragma once

#include "core/SceneSingleton.h"

#include <memory>

namespace Engine {
class AsyncOperation;
namespace UI {
class Image;
}
} // namespace Engine

namespace Quarvel::UI {

// Covers a reload of the lobby/level scene for at least a second of real time, with a bar that
// follows half the real load and half the time shown. It survives the loads it covers.
class LoadingScreen final : public SceneSingleton<LoadingScreen> {
public:
    std::shared_ptr<Engine::UI::Image> progressBar;

    static constexpr const char* BlueprintPath = "UserInterface/Blueprints/LoadingScreen";

    void Show(std::shared_ptr<Engine::AsyncOperation> operation);
    void Hide();
    float FakeProgress() const { return fakeProgress; }
    bool HasOperation() const { return operation != nullptr; }

protected:
    void Init() override;
    void Update() override;

private:
    std::shared_ptr<Engine::AsyncOperation> operation;
    float fakeProgress = 0.0f;
};

} // namespace Quarvel::UI

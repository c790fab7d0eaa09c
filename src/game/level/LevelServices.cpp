#include "game/level/LevelServices.h"

#include "engine/Application.h"

#include <optional>

namespace Quarvel::Game {

namespace {

// Until progress is saved, the first level is the current one.
class FirstLevelProgress final : public ILevelProgress {
public:
    std::int32_t GetCurrentLevelIndex() const override { return 0; }
};

// Until feature locks exist, every feature is open.
class NoLocks final : public IFeatureLocks {
public:
    bool IsLocked(Core::State::LockId /*lock*/) const override { return false; }
};

class NoBoosters final : public IBoosterState {
public:
    bool IsBoosterActive(Core::State::BoosterName /*booster*/) const override { return false; }
};

class NoTutorials final : public ITutorialState {
public:
    bool IsTutorialActive() const override { return false; }
};

// Lets the scene load run on its own.
class NoLoadingScreen final : public ILoadingScreen {
public:
    void Show(std::shared_ptr<Engine::AsyncOperation> /*load*/) override {}
};

std::optional<LevelServices>& Slot() {
    static std::optional<LevelServices> services;
    static const bool hooked = [] {
        Engine::Application::AddResetHook([] { services.reset(); });
        return true;
    }();
    (void)hooked;
    return services;
}

} // namespace

LevelServices LevelServices::Defaults() {
    LevelServices services;
    services.Progress = std::make_shared<FirstLevelProgress>();
    services.Locks = std::make_shared<NoLocks>();
    services.Boosters = std::make_shared<NoBoosters>();
    services.Tutorials = std::make_shared<NoTutorials>();
    services.Loading = std::make_shared<NoLoadingScreen>();
    return services;
}

LevelServices& LevelServices::Current() {
    auto& slot = Slot();
    if (!slot) slot = Defaults();
    return *slot;
}

} // namespace Quarvel::Game

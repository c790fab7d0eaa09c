#include "game/flow/LevelFlowSeams.h"

#include "core/GameState.h"
#include "engine/Application.h"
#include "game/level/LevelController.h"

namespace Quarvel::Game {

namespace {

// An empty coroutine, so a caller can co_await an absent window just as it awaits a real one.
Engine::Routine Nothing() { co_return; }

class NoTutorials final : public ITutorialsHolder {
public:
    bool TryStartLobbyTutorial(Engine::Routine&) override { return false; }
    bool TryStartAfterLevelTutorial(Engine::Routine&) override { return false; }
};

class NoAds final : public IAdsLobbyStep {
public:
    bool TryShowTvWindow(Engine::Routine&) override { return false; }
};

class NoOffers final : public IOffersLobbySteps {
public:
    bool TryGetCyclicOfferActivity(Engine::Routine&) override { return false; }
    bool TryGetWinOfferActivity(Engine::Routine&) override { return false; }
};

// Without the windows a level still runs to its end: the start is confirmed as its play button
// would, and a lost level goes back to the lobby as a retry window closed without retry would.
class NoWindows final : public ILevelFlowWindows {
public:
    // No life is granted here, so with none left PrepareLevelStart gives up at its second lives
    // check.
    Engine::Routine OneLifeOffer() override { return Nothing(); }
    Engine::Routine StartLevelWindow() override {
        // Set during the call itself, not when the routine is awaited. PrepareLevelStart clears
        // the flag just before calling, so this value is the one that StartLevelCoro reads.
        if (auto* level = LevelController::Instance()) level->SetStartLevelWindowConfirm(true);
        return Nothing();
    }
    Engine::Routine ObjectivesWindow(const LevelInfo&) override { return Nothing(); }
    Engine::Routine WinWindow(const LevelInfo&, std::int32_t, std::int32_t) override { return Nothing(); }
    Engine::Routine LevelFailedWindow(ObjectiveType) override { return Nothing(); }
    Engine::Routine RetryLevelWindow(const LevelInfo&) override {
        if (auto* level = LevelController::Instance()) level->RestartLobby(false);
        return Nothing();
    }
    Engine::Routine RateUsWindow() override { return Nothing(); }
    Engine::Routine JournalWindow(Meta::UpgradeType) override { return Nothing(); }
    void ShowPauseWindow() override {}
};

struct Slots {
    std::shared_ptr<ITutorialsHolder> Tutorials;
    std::shared_ptr<IAdsLobbyStep> Ads;
    std::shared_ptr<IOffersLobbySteps> Offers;
    std::shared_ptr<ILevelFlowWindows> Windows;
};

// The reset hook is added once, on first access, and empties the slots rather than replacing the
// Slots object.
Slots& Current() {
    static Slots slots;
    static const bool hooked = [] {
        Engine::Application::AddResetHook([] { slots = {}; });
        return true;
    }();
    (void)hooked;
    return slots;
}

// The reference lasts only while the slot holds the object: a Set call or the reset may destroy
// it, so fetch it again for each use.
template <typename T, typename Fallback>
T& Get(std::shared_ptr<T>& slot) {
    if (!slot) slot = std::make_shared<Fallback>();
    return *slot;
}

} // namespace

ITutorialsHolder& LevelFlowSeams::Tutorials() { return Get<ITutorialsHolder, NoTutorials>(Current().Tutorials); }
IAdsLobbyStep& LevelFlowSeams::Ads() { return Get<IAdsLobbyStep, NoAds>(Current().Ads); }
IOffersLobbySteps& LevelFlowSeams::Offers() { return Get<IOffersLobbySteps, NoOffers>(Current().Offers); }
ILevelFlowWindows& LevelFlowSeams::Windows() { return Get<ILevelFlowWindows, NoWindows>(Current().Windows); }
void LevelFlowSeams::SetTutorials(std::shared_ptr<ITutorialsHolder> tutorials) { Current().Tutorials = std::move(tutorials); }
void LevelFlowSeams::SetAds(std::shared_ptr<IAdsLobbyStep> ads) { Current().Ads = std::move(ads); }
void LevelFlowSeams::SetOffers(std::shared_ptr<IOffersLobbySteps> offers) { Current().Offers = std::move(offers); }
bool LevelFlowSeams::HasWindows() {
    const auto& windows = Current().Windows;
    return windows && !dynamic_cast<NoWindows*>(windows.get());
}
bool LevelFlowSeams::HasAds() { return Current().Ads && !dynamic_cast<NoAds*>(Current().Ads.get()); }
bool LevelFlowSeams::HasOffers() { return Current().Offers && !dynamic_cast<NoOffers*>(Current().Offers.get()); }
bool LevelFlowSeams::HasTutorials() {
    const auto& tutorials = Current().Tutorials;
    return tutorials && !dynamic_cast<NoTutorials*>(tutorials.get());
}
void LevelFlowSeams::SetWindows(std::shared_ptr<ILevelFlowWindows> windows) { Current().Windows = std::move(windows); }

} // namespace Quarvel::Game

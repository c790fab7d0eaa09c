#pragma once

#include "core/config/defs/GoalInfo.h"
#include "core/config/defs/LevelsDefs.h"
#include "engine/Routine.h"

#include <cstdint>
#include <memory>

namespace Quarvel::Meta {
enum class UpgradeType : std::int32_t;
}

namespace Quarvel::Game {

// What the level flow asks of features that live elsewhere. Each answers "nothing to show" until
// its owner registers the real one; every Try* gives the activity to wait for when it answers true.

// The scene's tutorials.
class ITutorialsHolder {
public:
    virtual ~ITutorialsHolder() = default;
    virtual bool TryStartLobbyTutorial(Engine::Routine& activity) = 0;
    virtual bool TryStartAfterLevelTutorial(Engine::Routine& activity) = 0;
};

// The rewarded ads' lobby step.
class IAdsLobbyStep {
public:
    virtual ~IAdsLobbyStep() = default;
    virtual bool TryShowTvWindow(Engine::Routine& activity) = 0;
};

// The offers' lobby steps.
class IOffersLobbySteps {
public:
    virtual ~IOffersLobbySteps() = default;
    virtual bool TryGetCyclicOfferActivity(Engine::Routine& activity) = 0;
    virtual bool TryGetWinOfferActivity(Engine::Routine& activity) = 0;
};

// The windows of the level flow, each queued behind the windows already up and waited for until
// it has hidden. The routine ends at once when the window cannot be shown.
class ILevelFlowWindows {
public:
    using LevelInfo = Core::Defs::LevelInfo;
    using ObjectiveType = Core::Defs::ObjectiveType;
    virtual ~ILevelFlowWindows() = default;
    // The buy-more window's one-life offer.
    virtual Engine::Routine OneLifeOffer() = 0;
    // Its play button sets LevelController's confirmation.
    virtual Engine::Routine StartLevelWindow() = 0;
    virtual Engine::Routine ObjectivesWindow(const LevelInfo& levelInfo) = 0;
    // The won level's index is given: a write during the win may have finished the level already.
    virtual Engine::Routine WinWindow(const LevelInfo& levelInfo, std::int32_t coins, std::int32_t levelIndex) = 0;
    virtual Engine::Routine LevelFailedWindow(ObjectiveType reason) = 0;
    // Its hiding reloads the scene (into the level again when retry was pressed).
    virtual Engine::Routine RetryLevelWindow(const LevelInfo& levelInfo) = 0;
    virtual Engine::Routine RateUsWindow() = 0;
    virtual Engine::Routine JournalWindow(Meta::UpgradeType upgrade) = 0;
    // The back key during play.
    virtual void ShowPauseWindow() = 0;
};

struct LevelFlowSeams {
    // Never null: the registered object, or a stand-in with nothing to show. Set null to go back
    // to the stand-in. Cleared at the engine's reset.
    static ITutorialsHolder& Tutorials();
    static IAdsLobbyStep& Ads();
    static IOffersLobbySteps& Offers();
    static ILevelFlowWindows& Windows();
    static void SetTutorials(std::shared_ptr<ITutorialsHolder> tutorials);
    static void SetAds(std::shared_ptr<IAdsLobbyStep> ads);
    static void SetOffers(std::shared_ptr<IOffersLobbySteps> offers);
    static void SetWindows(std::shared_ptr<ILevelFlowWindows> windows);
    // Whether windows or tutorials of an owner (not the stand-in) are registered.
    static bool HasWindows();
    // Whether an owner registered the ads', the offers' or the tutorials' steps.
    static bool HasAds();
    static bool HasOffers();
    static bool HasTutorials();
};

} // namespace Quarvel::Game

#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// What the level-flow windows and buttons call in other folders: the scene starter's level start
// and quit (the registered starter unless calls are set in its place), the drone's "being
// applied" query and the rewarded ad that doubles a win. The last two answer "nothing there"
// until their owners register; the engine's shutdown clears them all.
namespace Quarvel::UI {

// The rewarded ad of the win window's double-rewards button; its reward pays the won coins again.
class IDoublingAd {
public:
    virtual ~IDoublingAd() = default;
    virtual bool IsAdAvailableAndLoaded() const = 0;
    virtual void ShowRewardedAd(std::int32_t earnedCoins) = 0;
};

struct LevelFlowHooks {
    struct StarterCalls {
        std::function<void()> StartLevel;
        std::function<void()> OnLevelQuit;
    };

    // Calls in place of the scene starter's (an empty set takes them out).
    static void SetStarter(StarterCalls calls);
    // False when there is neither a starter nor calls in its place.
    static bool StartLevel();
    static bool OnLevelQuit();

    // The drone controller's IsApplying; false while nobody answers.
    static void SetDroneApplying(std::function<bool()> query);
    static bool IsDroneApplying();

    // Null while there is no ads controller: the doubling button then stays hidden.
    static void SetDoublingAd(std::shared_ptr<IDoublingAd> ad);
    static IDoublingAd* DoublingAd();
};

} // namespace Quarvel::UI

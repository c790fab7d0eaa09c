#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

// What the level-flow windows and buttons call that lives in other folders and may not be
// built yet: the scene starter's level start and quit, the drone's "being applied" query and
// the rewarded ad that doubles a win. Each answers "nothing there" until its owner registers;
// the engine's shutdown clears them.
namespace Quarvel::UI {

// The rewarded ad of the win window's double-rewards button.
class IDoublingAd {
public:
    virtual ~IDoublingAd() = default;
    virtual bool IsAdAvailableAndLoaded() const = 0;
    virtual void ShowRewardedAd(const std::map<std::string, std::string>& parameters) = 0;
};

struct LevelFlowSeams {
    struct StarterCalls {
        std::function<void()> StartLevel;
        std::function<void()> OnLevelQuit;
    };

    // The scene starter registers its calls while it exists (an empty set takes them out).
    static void SetStarter(StarterCalls calls);
    // False when no starter is registered.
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

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The rewarded-video ad network of the platform: consent, start-up, whether a video is ready,
// showing one, pause and resume, and the callbacks of a show. Every callback reaches the
// listener on the main thread, in a later drain of the main-thread queue, never inside the call
// that caused it.
namespace Engine::Ads {

// The ad formats a network can be started with; the game asks for rewarded videos only.
enum class AdUnit { RewardedVideo, Interstitial, Offerwall, Banner };

// What the network pays for a watched video.
struct Placement {
    std::string PlacementName;
    std::string RewardName;
    int RewardAmount = 0;
};

// The revenue report of one shown video; the revenue may be unknown.
struct ImpressionData {
    std::string AdNetwork;
    std::string AdUnit;
    std::string InstanceName;
    std::optional<double> Revenue;
};

class IRewardedAdListener {
public:
    virtual ~IRewardedAdListener() = default;
    virtual void OnAdOpened() = 0;
    virtual void OnAdClosed() = 0;
    virtual void OnAvailabilityChanged(bool available) = 0;
    virtual void OnAdStarted() = 0;
    virtual void OnAdEnded() = 0;
    virtual void OnAdRewarded(const Placement& placement) = 0;
    virtual void OnAdShowFailed(const std::string& error) = 0;
    // Null when the network reported no data.
    virtual void OnImpressionSuccess(const ImpressionData* data) = 0;
};

class IRewardedAdNetwork {
public:
    virtual ~IRewardedAdNetwork() = default;
    // The network's name as analytics report it.
    virtual std::string Name() const = 0;
    virtual void SetConsent(bool consent) = 0;
    // The listener is held weakly: callbacks for a listener that is gone are dropped.
    virtual void SetListener(std::weak_ptr<IRewardedAdListener> listener) = 0;
    virtual void Init(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

// The network of this process; tests and the desktop put theirs here, the engine's shutdown
// clears it.
class AdNetworkService {
public:
    static void Set(std::shared_ptr<IRewardedAdNetwork> network);
    // The one set, else a simulated network that completes every video, made on first use.
    static std::shared_ptr<IRewardedAdNetwork> Get();
};

} // namespace Engine::Ads

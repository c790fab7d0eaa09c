#pragma once

#include "engine/ads/RewardedAds.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Ads {

// A rewarded-video network without videos: each show ends as a script says (tests), as a
// person decides (the desktop's fake video), or, with neither, as a watched video. A shown
// video is used up; the next one is ready after the refill delay of real time.
class SimulatedAdNetwork final : public IRewardedAdNetwork {
public:
    static constexpr const char* NetworkName = "quarvel_ads";
    static constexpr const char* PlacementName = "DefaultRewardedVideo";

    enum class ShowOutcome {
        Complete,         // opened, started, impression, ended, rewarded, closed
        Skipped,          // opened, started, closed
        Failed,           // show failed
        RewardAfterClose, // opened, started, impression, ended, closed, rewarded
        DuplicateReward,  // as Complete, with the reward twice
        NoCallback,       // nothing at all
    };

    // Asked for each show with no script left; answers through the callback, at any later time.
    using Decider = std::function<void(std::function<void(ShowOutcome)> answer)>;

    SimulatedAdNetwork();
    ~SimulatedAdNetwork() override;

    std::string Name() const override { return NetworkName; }
    void SetConsent(bool consent) override { _consent = consent; }
    void SetListener(std::weak_ptr<IRewardedAdListener> listener) override { _listener = std::move(listener); }
    void Init(const std::string& appKey, const std::vector<AdUnit>& units) override;
    bool IsRewardedVideoAvailable() const override { return _available; }
    void ShowRewardedVideo() override;
    void OnApplicationPause(bool paused) override { _paused = paused; }

    void ScriptShow(ShowOutcome outcome) { _scripts.push_back(outcome); }
    void SetDecider(Decider decider) { _decider = std::move(decider); }
    // Real seconds until a video is ready, after the start-up and after each show (1 s unless set).
    void SetRefillDelay(double seconds) { _refillDelay = seconds; }
    // Takes the ready video away (a network with nothing to show), or makes one ready now.
    void SetAvailable(bool available);

    std::optional<bool> Consent() const { return _consent; }
    bool Initialized() const { return _initialized; }
    bool KeyGiven() const { return !_appKey.empty(); }
    bool HasKey(const std::string& key) const { return _appKey == key; }
    const std::vector<AdUnit>& Units() const { return _units; }
    bool Paused() const { return _paused; }
    int Shows() const { return _shows; }
    // A show is waiting for the decider's answer.
    bool Deciding() const { return _deciding; }

private:
    void Finish(ShowOutcome outcome);
    void Post(std::function<void(IRewardedAdListener&)> call);
    void ScheduleRefill();
    void CancelRefill();

    std::weak_ptr<IRewardedAdListener> _listener;
    std::shared_ptr<bool> _alive;
    std::deque<ShowOutcome> _scripts;
    Decider _decider;
    std::optional<bool> _consent;
    std::string _appKey;
    std::vector<AdUnit> _units;
    double _refillDelay = 1.0;
    std::optional<std::uint64_t> _refillSystem;
    double _refillDue = 0.0;
    bool _initialized = false;
    bool _available = false;
    bool _paused = false;
    bool _deciding = false;
    int _shows = 0;
};

} // namespace Engine::Ads

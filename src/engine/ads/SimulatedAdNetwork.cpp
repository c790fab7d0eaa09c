/*
 * Imitates an ad network by posting listener callbacks to the main-thread queue. Init and each
 * played video schedule a refill, a frame system that waits for a due time and then announces a
 * video. ShowRewardedVideo takes its outcome from the next script, else from the decider, else
 * assumes a complete view, and Finish turns that outcome into an ordered series of posts.
 */
#include "engine/ads/SimulatedAdNetwork.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <utility>

namespace Engine::Ads {

SimulatedAdNetwork::SimulatedAdNetwork() : _alive(std::make_shared<bool>(true)) {}

SimulatedAdNetwork::~SimulatedAdNetwork() { CancelRefill(); }

void SimulatedAdNetwork::Post(std::function<void(IRewardedAdListener&)> call) {
    // The queued call can outlive both this network and the listener, so it holds weak pointers to
    // each and does nothing when either is gone. The listener is the one set at the time of
    // posting.
    std::weak_ptr<bool> alive = _alive;
    std::weak_ptr<IRewardedAdListener> listener = _listener;
    Application::Instance().MainThread().Post([alive, listener, call = std::move(call)] {
        if (alive.expired()) return;
        if (auto target = listener.lock()) call(*target);
    });
}

void SimulatedAdNetwork::Init(const std::string& appKey, const std::vector<AdUnit>& units) {
    // The key is a secret of the build: it is kept, never written anywhere.
    _appKey = appKey;
    _units = units;
    // A repeated Init replaces the key and units but does not restart a refill under way.
    if (_initialized) return;
    _initialized = true;
    ScheduleRefill();
}

void SimulatedAdNetwork::SetAvailable(bool available) {
    // A pending refill would otherwise overturn the value set here once it came due.
    CancelRefill();
    if (_available == available) return;
    _available = available;
    Post([available](IRewardedAdListener& l) { l.OnAvailabilityChanged(available); });
}

void SimulatedAdNetwork::ScheduleRefill() {
    CancelRefill();
    // With the clock at 5.0 and a delay of 1.0, the video is ready on the first input phase at or
    // after 6.0.
    _refillDue = Time::RealtimeSinceStartup() + _refillDelay;
    std::weak_ptr<bool> alive = _alive;
    _refillSystem = Application::Instance().AddSystem(FramePhase::Input, [this, alive] {
        if (alive.expired() || Time::RealtimeSinceStartup() < _refillDue) return;
        CancelRefill();
        if (_available) return;
        _available = true;
        Post([](IRewardedAdListener& l) { l.OnAvailabilityChanged(true); });
    });
}

void SimulatedAdNetwork::CancelRefill() {
    if (!_refillSystem) return;
    // The application may already be gone when the destructor gets here; then there is no system
    // to remove, only the id to forget.
    if (Application::Exists()) Application::Instance().RemoveSystem(*_refillSystem);
    _refillSystem.reset();
}

void SimulatedAdNetwork::ShowRewardedVideo() {
    // Waiting for the decider does not clear _available, so _deciding is what refuses a second
    // show. Refused shows do not count in _shows.
    if (!_initialized || !_available || _deciding) {
        Post([why = std::string(!_initialized ? "not initialized"
                                : _deciding   ? "a video is showing"
                                              : "no video ready")](IRewardedAdListener& l) { l.OnAdShowFailed(why); });
        return;
    }
    ++_shows;
    if (!_scripts.empty()) {
        const ShowOutcome outcome = _scripts.front();
        _scripts.pop_front();
        Finish(outcome);
        return;
    }
    if (!_decider) {
        Finish(ShowOutcome::Complete);
        return;
    }
    _deciding = true;
    std::weak_ptr<bool> alive = _alive;
    // Shared by the copies of the answer callback, so that only the first answer ends the show.
    auto answered = std::make_shared<bool>(false);
    _decider([this, alive, answered](ShowOutcome outcome) {
        if (alive.expired() || *answered) return;
        *answered = true;
        _deciding = false;
        Finish(outcome);
    });
}

void SimulatedAdNetwork::Finish(ShowOutcome outcome) {
    using O = ShowOutcome;
    // A failed show leaves the video available and starts no refill, so another show can follow
    // directly.
    if (outcome == O::Failed) {
        Post([](IRewardedAdListener& l) { l.OnAdShowFailed("simulated failure"); });
        return;
    }
    // A video that plays is used up; the next one loads.
    _available = false;
    Post([](IRewardedAdListener& l) { l.OnAvailabilityChanged(false); });
    ScheduleRefill();
    // The video is still used up in this case; only the callbacks of the show itself are left out.
    if (outcome == O::NoCallback) return;

    const Placement placement{PlacementName, "Reward", 1};
    const ImpressionData impression{NetworkName, "rewarded_video", "Simulated", 0.01};
    Post([](IRewardedAdListener& l) { l.OnAdOpened(); });
    Post([](IRewardedAdListener& l) { l.OnAdStarted(); });
    if (outcome == O::Skipped) {
        Post([](IRewardedAdListener& l) { l.OnAdClosed(); });
        return;
    }
    // The lambda owns a copy of the data, so the pointer is valid just for the length of the
    // callback.
    Post([impression](IRewardedAdListener& l) { l.OnImpressionSuccess(&impression); });
    Post([](IRewardedAdListener& l) { l.OnAdEnded(); });
    auto reward = [placement](IRewardedAdListener& l) { l.OnAdRewarded(placement); };
    if (outcome == O::RewardAfterClose) {
        Post([](IRewardedAdListener& l) { l.OnAdClosed(); });
        Post(reward);
        return;
    }
    Post(reward);
    if (outcome == O::DuplicateReward) Post(reward);
    Post([](IRewardedAdListener& l) { l.OnAdClosed(); });
}

} // namespace Engine::Ads

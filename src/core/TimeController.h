#pragma once

#include "core/ITimeCtrl.h"
#include "core/StateController.h"
#include "core/persistence/CoreStates.h"
#include "core/utils/DateTime.h"
#include "core/utils/TimeDelta.h"
#include "meta/GameClock.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quarvel::Core {

// The game clock ("time"): the device's UTC time plus a saved debugging offset, read by every
// saved countdown; each frame it fires UnscaledTimeTick after more than a second of clock time
// and ScaledTimeTick after more than 0.1 s of scaled frame time.
class TimeController final : public StateController<TimeController>, public ::Quarvel::Core::State::IGameClock {
public:
    using TimeDelta = Ostrel::State::Common::TimeDelta;

    // The saved part of the clock (element "time").
    using State = ::Quarvel::Core::State::Time::State;

    explicit TimeController(GameState& owner);
    ~TimeController() override;

    // The game's current UTC time.
    Utils::DateTime InterpolatedTime() const override;
    // The source's time without the debugging offset.
    Utils::DateTime CleanInterpolatedTime() const;
    bool IsAvailable() const override;
    bool IsUnavailable() const;
    // Whole hours of the device's time zone; half hours go to the even neighbour.
    int TimeZoneHoursOffset() const;
    // The player's wall-clock time, still labelled UTC.
    Utils::DateTime TimeZoneTime() const override;
    int InterpolatedDay() const;
    int TimeZoneInterpolatedDay() const;
    Utils::DateTime UtcNextMidnight() const;
    // The player's next local midnight, in UTC.
    Utils::DateTime TimeZoneNextMidnight() const;

    // Debugging tools: move the game clock forward (or back) and save.
    void AddTimeCheatSeconds(int value);
    void AddTimeCheatMinutes(int value);
    void AddTimeCheatHours(int value);
    void AddTimeCheatDays(int value);

    // The localized short form of a span, in the current language.
    static std::string PrettyLocalized(TimeDelta span);

    void Init() override;
    void Update() override;
    void Reset() override;
    void Load(const pugi::xml_node& node) override;
    void Save(pugi::xml_node& element) override;

    const State& GetState() const { return state; }

private:
    void ReleaseGameClock();

    State state;
    std::unique_ptr<ITimeCtrl> _timeCtrl;
    Utils::DateTime lastSavedTime;
    float scaledTimeDiff = 0.0f;
};

} // namespace Quarvel::Core

#pragma once

#include <chrono>
#include <memory>

namespace Engine {

// The device's wall clock. Local time is UTC plus the offset of the local time zone.
class IClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~IClock() = default;
    virtual TimePoint UtcNow() const = 0;
    virtual std::chrono::seconds UtcOffset() const = 0;
    TimePoint LocalNow() const { return UtcNow() + UtcOffset(); }
};

class SystemClock final : public IClock {
public:
    TimePoint UtcNow() const override { return std::chrono::system_clock::now(); }
    std::chrono::seconds UtcOffset() const override;
};

// A clock that moves only when told; optionally it follows the frames' unscaled time.
class FakeClock final : public IClock {
public:
    explicit FakeClock(TimePoint start = TimePoint{std::chrono::seconds{1767225600}}, std::chrono::seconds offset = {})
        : _now(start), _offset(offset) {}

    TimePoint UtcNow() const override { return _now; }
    std::chrono::seconds UtcOffset() const override { return _offset; }

    void Set(TimePoint now) { _now = now; }
    void SetOffset(std::chrono::seconds offset) { _offset = offset; }
    template <typename Rep, typename Period>
    void Advance(std::chrono::duration<Rep, Period> by) {
        _now += std::chrono::duration_cast<std::chrono::system_clock::duration>(by);
    }
    void AdvanceSeconds(double seconds) { Advance(std::chrono::duration<double>(seconds)); }

    // When set, every frame advances this clock by the frame's unscaled time.
    bool FollowFrames = false;

private:
    TimePoint _now;
    std::chrono::seconds _offset;
};

} // namespace Engine

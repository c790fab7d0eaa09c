#pragma once

#include "core/utils/DateTime.h"

namespace Quarvel::Core {

// Where the game clock takes its time from.
class ITimeCtrl {
public:
    virtual ~ITimeCtrl() = default;
    virtual void Update() = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool IsUnavailable() const = 0;
    virtual Utils::DateTime ServerTime() const = 0;
    virtual Utils::DateTime InterpolatedTime() const = 0;
};

// The device's UTC clock: always available.
class LocalTimeCtrl final : public ITimeCtrl {
public:
    void Update() override {}
    bool IsAvailable() const override { return true; }
    bool IsUnavailable() const override { return false; }
    Utils::DateTime ServerTime() const override { return Now(); }
    Utils::DateTime InterpolatedTime() const override { return Now(); }

private:
    static Utils::DateTime Now();
};

} // namespace Quarvel::Core

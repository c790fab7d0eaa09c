#pragma once

#include <memory>

// The push-notification switch as the settings see it. The notification controller registers its
// side here; until it does, the switch reads on and a change is only logged.
namespace Quarvel::UI {

class IPushSwitch {
public:
    virtual ~IPushSwitch() = default;
    virtual bool EnablePush() const = 0;
    // Stores the switch; the controller fires Notification_Switch.
    virtual void SetPushEnabled(bool enabled) = 0;
};

class PushSwitch {
public:
    static void Set(std::shared_ptr<IPushSwitch> push);
    static IPushSwitch* Get();
};

} // namespace Quarvel::UI

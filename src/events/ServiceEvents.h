#pragma once

// Events of the outside services: push notifications and the network.

namespace Quarvel::Events {

struct Notification_Switch {
    bool Enabled = false;

    Notification_Switch() = default;
    explicit Notification_Switch(bool enabled) : Enabled(enabled) {}
};

// Whether the device reports a network connection (the field keeps its established spelling).
struct Network_ConnectionStatusChanged {
    bool NetworkReacheable = false;

    Network_ConnectionStatusChanged() = default;
    explicit Network_ConnectionStatusChanged(bool netWorkReacheable) : NetworkReacheable(netWorkReacheable) {}
};

} // namespace Quarvel::Events

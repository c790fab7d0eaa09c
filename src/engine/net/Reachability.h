#pragma once

#include <functional>
#include <string_view>

namespace Engine::Net {

// The device's internet reachability.
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

// Reachability read from the system's routes: a usable default route makes the device
// reachable, through the carrier's data network when its interface is a mobile modem's.
class Reachability {
public:
    static NetworkReachability Current();
    // Replaces the system's answer (tests); an empty function restores it. Resets with the
    // application.
    static void SetSource(std::function<NetworkReachability()> source);

    // The answer for the texts of the IPv4 and IPv6 route tables (/proc/net/route,
    // /proc/net/ipv6_route).
    static NetworkReachability FromRouteTables(std::string_view ipv4, std::string_view ipv6);
    static bool IsCarrierInterface(std::string_view name);
};

} // namespace Engine::Net

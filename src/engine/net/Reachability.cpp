/*
 * Works out from the kernel's route tables whether the device has a way to the internet, and of
 * which kind. Current reads both tables and caches the answer; the parsing collects the interfaces
 * of usable default routes, and their names decide the result. A source set by the caller takes
 * precedence and is asked each time, uncached. No packet is sent, so a route counts even if
 * nothing answers beyond it.
 */
#include "engine/net/Reachability.h"

#include "engine/Application.h"

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Engine::Net {

namespace {

// Bits of the hexadecimal flags column: 0003 is usable, while 0201 is up but rejects, and is not.
constexpr unsigned long RouteUp = 0x0001;
constexpr unsigned long RouteReject = 0x0200;

std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string field; in >> field;) fields.push_back(field);
    return fields;
}

// The whole field must be a number: stoul alone would stop at the first bad character and accept
// 00zz as 0. Empty or too large text throws and also gives none.
std::optional<unsigned long> Hex(const std::string& text) {
    try {
        std::size_t used = 0;
        const unsigned long value = std::stoul(text, &used, 16);
        if (used != text.size()) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool AllZero(const std::string& text) { return !text.empty() && text.find_first_not_of('0') == std::string::npos; }

bool Usable(const std::string& iface, const std::string& flagsText) {
    const auto flags = Hex(flagsText);
    return iface != "lo" && flags && (*flags & RouteUp) != 0 && (*flags & RouteReject) == 0;
}

// The interfaces of the default routes of both tables.
std::vector<std::string> DefaultInterfaces(std::string_view ipv4, std::string_view ipv6) {
    std::vector<std::string> interfaces;
    std::istringstream v4{std::string(ipv4)};
    std::string line;
    bool header = true;
    while (std::getline(v4, line)) {
        if (std::exchange(header, false)) continue; // "Iface Destination Gateway Flags ..."
        const auto f = Fields(line);
        // Iface Destination Gateway Flags RefCnt Use Metric Mask ...
        if (f.size() < 8) continue;
        // Both destination and mask must be zero. Destination 00000000 with another mask covers
        // only part of the addresses and is no default route.
        if (AllZero(f[1]) && AllZero(f[7]) && Usable(f[0], f[3])) interfaces.push_back(f[0]);
    }
    std::istringstream v6{std::string(ipv6)};
    while (std::getline(v6, line)) {
        const auto f = Fields(line);
        // destination prefix source prefix next-hop metric refcount use flags iface
        if (f.size() < 10) continue;
        // This table has no header line, and a prefix length stands in place of the mask.
        if (AllZero(f[0]) && AllZero(f[1]) && Usable(f[9], f[8])) interfaces.push_back(f[9]);
    }
    return interfaces;
}

// A file that cannot be opened reads as an empty table, which adds no routes.
std::string ReadFile(const char* path) {
    std::ifstream in(path);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Source {
    std::function<NetworkReachability()> Override;
    std::optional<NetworkReachability> Cached;
    std::chrono::steady_clock::time_point ReadAt;
};

Source& State() {
    static Source source;
    static const bool hooked = [] {
        Application::AddResetHook([] { source = Source{}; });
        return true;
    }();
    (void)hooked;
    return source;
}

} // namespace

bool Reachability::IsCarrierInterface(std::string_view name) {
    // Names are matched from their start, so rmnet_data0 counts, and rev_rmnet needs its own
    // entry.
    for (std::string_view prefix : {"wwan", "rmnet", "ppp", "ccmni", "rev_rmnet"}) {
        if (name.substr(0, prefix.size()) == prefix) return true;
    }
    return false;
}

NetworkReachability Reachability::FromRouteTables(std::string_view ipv4, std::string_view ipv6) {
    const auto interfaces = DefaultInterfaces(ipv4, ipv6);
    if (interfaces.empty()) return NetworkReachability::NotReachable;
    // One other interface is enough: wwan0 together with eth0 gives the local network, whatever
    // their order.
    for (const auto& name : interfaces) {
        if (!IsCarrierInterface(name)) return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return NetworkReachability::ReachableViaCarrierDataNetwork;
}

NetworkReachability Reachability::Current() {
    auto& state = State();
    if (state.Override) return state.Override();
    // The tables are read at most once a second: asked every frame, they rarely change.
    const auto now = std::chrono::steady_clock::now();
    // Read at 10.0 s, the answer is reused at 10.9 s and renewed at 11.0 s.
    if (!state.Cached || now - state.ReadAt >= std::chrono::seconds(1)) {
        state.Cached = FromRouteTables(ReadFile("/proc/net/route"), ReadFile("/proc/net/ipv6_route"));
        state.ReadAt = now;
    }
    return *state.Cached;
}

void Reachability::SetSource(std::function<NetworkReachability()> source) { State().Override = std::move(source); }

} // namespace Engine::Net

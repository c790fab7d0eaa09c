/*
 * Checks how reachability is worked out from the text of the Linux IPv4 and IPv6 route tables, and
 * that a replaceable source can give the answer instead. Small builders write the table rows, so a
 * case is plain text handed to FromRouteTables and does not depend on the network of the machine.
 * The last test goes through the shared application, with a shutdown between two sources.
 */
#include "engine/net/Reachability.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Engine::Net::NetworkReachability;
using Engine::Net::Reachability;

// Column titles as in /proc/net/route. The IPv6 table has no title line, so only the IPv4 texts
// start with one.
constexpr const char* V4Header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

std::string V4(const char* iface, const char* destination, const char* flags, const char* mask) {
    return std::string(iface) + "\t" + destination + "\t0102A8C0\t" + flags + "\t0\t0\t100\t" + mask + "\t0\t0\t0\n";
}

// Fields are parted by spaces, where V4 uses tabs, and the interface name comes last instead of
// first.
std::string V6(const char* destination, const char* prefix, const char* flags, const char* iface) {
    return std::string(destination) + " " + prefix +
           " 00000000000000000000000000000000 00 fe800000000000000000000000000001 00000400 00000001 00000000 " + flags + " " + iface + "\n";
}

constexpr const char* Zero6 = "00000000000000000000000000000000";

TEST(ReachabilityTest, StatesFromTheRouteTables) {
    struct Case {
        const char* Name;
        std::string Ipv4;
        std::string Ipv6;
        NetworkReachability Expected;
    };
    // The two default routes with flags 0003 and 0002 differ only in the lowest bit, and just the
    // first counts as reachable. With a modem and wifi both up the local network wins, although
    // the modem's row comes first. The garbled case mixes a short row, an empty line and flags
    // that are not hex: they must give no route and no exception.
    const Case cases[] = {
        {"no tables", "", "", NetworkReachability::NotReachable},
        {"header only", V4Header, "", NetworkReachability::NotReachable},
        {"ethernet default", std::string(V4Header) + V4("eth0", "00000000", "0003", "00000000"), "",
         NetworkReachability::ReachableViaLocalAreaNetwork},
        {"wifi default", std::string(V4Header) + V4("wlp2s0", "00000000", "0003", "00000000"), "", NetworkReachability::ReachableViaLocalAreaNetwork},
        {"modem default", std::string(V4Header) + V4("wwan0", "00000000", "0003", "00000000"), "",
         NetworkReachability::ReachableViaCarrierDataNetwork},
        {"modem and wifi", std::string(V4Header) + V4("rmnet0", "00000000", "0003", "00000000") + V4("wlan0", "00000000", "0003", "00000000"), "",
         NetworkReachability::ReachableViaLocalAreaNetwork},
        {"only a local subnet", std::string(V4Header) + V4("eth0", "0002A8C0", "0001", "00FFFFFF"), "", NetworkReachability::NotReachable},
        {"default route down", std::string(V4Header) + V4("eth0", "00000000", "0002", "00000000"), "", NetworkReachability::NotReachable},
        {"loopback only", std::string(V4Header) + V4("lo", "00000000", "0003", "00000000"), "", NetworkReachability::NotReachable},
        {"ipv6 default", "", V6(Zero6, "00", "00000003", "eth0"), NetworkReachability::ReachableViaLocalAreaNetwork},
        {"ipv6 reject on lo", "", V6(Zero6, "00", "00200200", "lo"), NetworkReachability::NotReachable},
        {"ipv6 reject route", "", V6(Zero6, "00", "00000201", "eth0"), NetworkReachability::NotReachable},
        {"ipv6 link-local only", "", V6("fe800000000000000000000000000000", "40", "00000001", "eth0"), NetworkReachability::NotReachable},
        {"garbled lines", std::string(V4Header) + "eth0 zz\n\n" + V4("eth0", "00000000", "zz", "00000000"), "x y z",
         NetworkReachability::NotReachable},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Reachability::FromRouteTables(test.Ipv4, test.Ipv6), test.Expected) << test.Name;
    }
}

using ReachabilitySourceTest = TestWorld;

TEST_F(ReachabilitySourceTest, ASetSourceAnswersUntilTheApplicationResets) {
    Reachability::SetSource([] { return NetworkReachability::ReachableViaCarrierDataNetwork; });
    EXPECT_EQ(Reachability::Current(), NetworkReachability::ReachableViaCarrierDataNetwork);
    Engine::Application::Shutdown();
    // Had the first source survived the shutdown, or its answer been kept, this would still report
    // the carrier network.
    Reachability::SetSource([] { return NetworkReachability::NotReachable; });
    EXPECT_EQ(Reachability::Current(), NetworkReachability::NotReachable);
}

} // namespace
} // namespace QuarvelTest

// The desktop's network check: which interfaces count as a way out of this machine.

#include <gtest/gtest.h>

#include "backends/linux/linux_network_status.h"

namespace {

using engine::InterfaceFacts;
using Family = InterfaceFacts::Family;

// The flags are three bools in a row, so a swapped pair would compile: the order is up, running,
// loopback.
InterfaceFacts Facts(bool up, bool running, bool loopback, Family family) {
    InterfaceFacts f;
    f.up = up;
    f.running = running;
    f.loopback = loopback;
    f.family = family;
    return f;
}

TEST(LinuxNetworkStatus, OnlyAnInterfaceThatIsUpRunningNotLoopbackAndRoutableCounts) {
    // Loopback is up, running and has an IPv4 address, so only its loopback flag rules it out. It
    // sits in nearly every row to show that it neither counts itself nor hides a usable interface
    // beside it.
    const InterfaceFacts lo = Facts(true, true, true, Family::IPv4);
    const struct {
        const char* what;
        std::vector<InterfaceFacts> interfaces;
        bool available;
    } cases[] = {
        {"nothing", {}, false},
        {"loopback only", {lo, Facts(true, true, true, Family::IPv6Global)}, false},
        {"wired with IPv4", {lo, Facts(true, true, false, Family::IPv4)}, true},
        {"wired with a global IPv6", {lo, Facts(true, true, false, Family::IPv6Global)}, true},
        {"only a link-local IPv6", {lo, Facts(true, true, false, Family::IPv6LinkLocal)}, false},
        {"cable out (up, not running)", {lo, Facts(true, false, false, Family::IPv4)}, false},
        {"switched off", {lo, Facts(false, false, false, Family::IPv4)}, false},
        {"a packet entry without an address", {lo, Facts(true, true, false, Family::None)}, false},
    };
    // One usable interface is enough, and an empty list gives false.
    for (const auto& c : cases) EXPECT_EQ(engine::AnyUsableInterface(c.interfaces), c.available) << c.what;
}

TEST(LinuxNetworkStatus, TheServiceAnswersFromTheMachinesOwnInterfaces) {
    // Both sides read the real interfaces, so the test holds with or without a network, as long as
    // nothing changes between the two readings.
    EXPECT_EQ(engine::LinuxNetworkStatus().Available(), engine::AnyUsableInterface(engine::ReadInterfaces()));
}

}  // namespace

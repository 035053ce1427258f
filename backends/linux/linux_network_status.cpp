/*
 * Judges the network from local interface flags and addresses alone; nothing is sent, so a link
 * that is up but leads nowhere still counts. Available() runs ReadInterfaces and then
 * AnyUsableInterface at most once per kRecheck, and returns the kept answer in between.
 */
#include "backends/linux/linux_network_status.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>

namespace engine {

namespace {
constexpr std::chrono::seconds kRecheck{1};

InterfaceFacts::Family FamilyOf(const sockaddr* address) {
    // An interface without an address is reported with a null pointer.
    if (!address) return InterfaceFacts::Family::None;
    if (address->sa_family == AF_INET) return InterfaceFacts::Family::IPv4;
    if (address->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        return IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr) ? InterfaceFacts::Family::IPv6LinkLocal
                                                     : InterfaceFacts::Family::IPv6Global;
    }
    return InterfaceFacts::Family::None;
}
}  // namespace

bool AnyUsableInterface(const std::vector<InterfaceFacts>& interfaces) {
    return std::any_of(interfaces.begin(), interfaces.end(), [](const InterfaceFacts& i) {
        const bool routable =
            i.family == InterfaceFacts::Family::IPv4 || i.family == InterfaceFacts::Family::IPv6Global;
        return i.up && i.running && !i.loopback && routable;
    });
}

std::vector<InterfaceFacts> ReadInterfaces() {
    std::vector<InterfaceFacts> facts;
    ifaddrs* list = nullptr;
    // A failed read gives an empty list, which Available() then reports as no network.
    if (getifaddrs(&list) != 0) return facts;
    // One entry per address: a card with an IPv4 and a link-local IPv6 address gives two facts,
    // and the IPv4 one is enough.
    for (const ifaddrs* i = list; i; i = i->ifa_next) {
        InterfaceFacts f;
        f.up = (i->ifa_flags & IFF_UP) != 0;
        f.running = (i->ifa_flags & IFF_RUNNING) != 0;
        f.loopback = (i->ifa_flags & IFF_LOOPBACK) != 0;
        f.family = FamilyOf(i->ifa_addr);
        facts.push_back(f);
    }
    freeifaddrs(list);
    return facts;
}

bool LinuxNetworkStatus::Available() {
    const auto now = std::chrono::steady_clock::now();
    // The flag forces a read on the first call, whatever the clock shows; otherwise the initial
    // true could be returned unread.
    if (!everChecked_ || now - checked_ >= kRecheck) {
        available_ = AnyUsableInterface(ReadInterfaces());
        checked_ = now;
        everChecked_ = true;
    }
    return available_;
}

std::shared_ptr<NetworkStatus> MakeLinuxNetworkStatus() { return std::make_shared<LinuxNetworkStatus>(); }

}  // namespace engine

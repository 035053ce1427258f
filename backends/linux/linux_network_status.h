#pragma once
// The network status of a Linux desktop: an interface other than loopback that is up, running
// and holds an IPv4 or a global IPv6 address. Asked every frame, so the answer is kept a second.

#include <chrono>
#include <memory>
#include <vector>

#include "platform/network_status.h"

namespace engine {

/// What the check needs to know about one interface address.
struct InterfaceFacts {
    bool up = false, running = false, loopback = false;
    enum class Family { None, IPv4, IPv6Global, IPv6LinkLocal } family = Family::None;
};

/// True when one of the interfaces could carry traffic beyond this machine.
bool AnyUsableInterface(const std::vector<InterfaceFacts>& interfaces);

/// The interfaces as getifaddrs reports them (empty when it fails).
std::vector<InterfaceFacts> ReadInterfaces();

class LinuxNetworkStatus final : public NetworkStatus {
  public:
    bool Available() override;

  private:
    std::chrono::steady_clock::time_point checked_{};
    bool available_ = true;
    bool everChecked_ = false;
};

std::shared_ptr<NetworkStatus> MakeLinuxNetworkStatus();

}  // namespace engine

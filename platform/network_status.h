#pragma once
// Whether the device has a network: the menu and the level cover the screen with a notice when it
// has none. app/ chooses the service; without one the network counts as available.

#include <memory>

namespace engine {

class NetworkStatus {
  public:
    virtual ~NetworkStatus() = default;
    /// A connection that could reach the internet is up.
    virtual bool Available() = 0;
};

namespace NetworkStatusServices {
/// Replaces the service the game asks (null: none, the network counts as available).
void SetService(std::shared_ptr<NetworkStatus> service);
NetworkStatus* Current();
}  // namespace NetworkStatusServices

/// The current service's answer (true without a service).
bool NetworkAvailable();

}  // namespace engine

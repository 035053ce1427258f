/*
 * Holds one process-wide network service and answers availability through it.
 */
#include "platform/network_status.h"

namespace engine {

namespace NetworkStatusServices {
namespace {
std::shared_ptr<NetworkStatus>& Slot() {
    // Built empty on the first call, so it is ready whenever another file's initialisation needs
    // it.
    static std::shared_ptr<NetworkStatus> service;
    return service;
}
}  // namespace
void SetService(std::shared_ptr<NetworkStatus> service) { Slot() = std::move(service); }
NetworkStatus* Current() { return Slot().get(); }
}  // namespace NetworkStatusServices

bool NetworkAvailable() {
    NetworkStatus* service = NetworkStatusServices::Current();
    return !service || service->Available();
}

}  // namespace engine

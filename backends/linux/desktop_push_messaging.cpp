#include "backends/linux/desktop_push_messaging.h"

#include "platform/engine/log.h"

namespace engine {

Subscription DesktopPushMessaging::SubscribeTokenReceived(std::function<void(const std::string&)> handler) {
    Debug::Log(
        "push messaging: token handler registered (the desktop has no push service; no token will come)");
    return tokenReceived_.Subscribe(std::move(handler));
}

Subscription DesktopPushMessaging::SubscribeMessageReceived(std::function<void(const PushMessage&)> handler) {
    Debug::Log(
        "push messaging: message handler registered (the desktop has no push service; no message will come)");
    return messageReceived_.Subscribe(std::move(handler));
}

std::shared_ptr<PushMessagingService> MakeDesktopPushMessaging() {
    return std::make_shared<DesktopPushMessaging>();
}

}  // namespace engine

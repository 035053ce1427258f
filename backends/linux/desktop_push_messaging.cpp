/*
 * Takes handlers for push tokens and messages and returns their subscriptions, but raises neither
 * event, so a handler is kept and not called.
 */
#include "backends/linux/desktop_push_messaging.h"

#include "platform/engine/log.h"

namespace engine {

void DesktopPushMessaging::LogRegistration() {
    // One flag serves both subscribe calls: registering for tokens and then for messages logs one
    // line.
    if (logged_) return;
    logged_ = true;
    Debug::Log(
        "push messaging: registered on the desktop, which has no push service: no token or message will "
        "come");
}

Subscription DesktopPushMessaging::SubscribeTokenReceived(std::function<void(const std::string&)> handler) {
    LogRegistration();
    return tokenReceived_.Subscribe(std::move(handler));
}

Subscription DesktopPushMessaging::SubscribeMessageReceived(std::function<void(const PushMessage&)> handler) {
    LogRegistration();
    return messageReceived_.Subscribe(std::move(handler));
}

std::shared_ptr<PushMessagingService> MakeDesktopPushMessaging() {
    return std::make_shared<DesktopPushMessaging>();
}

}  // namespace engine

#pragma once
// The desktop has no push-messaging service: registration is accepted and logged, and nothing
// ever arrives. The game's registration path runs the same on every platform.

#include <memory>

#include "platform/notification_service.h"

namespace engine {

class DesktopPushMessaging final : public PushMessagingService {
  public:
    Subscription SubscribeTokenReceived(std::function<void(const std::string&)> handler) override;
    Subscription SubscribeMessageReceived(std::function<void(const PushMessage&)> handler) override;

  private:
    void LogRegistration();

    bool logged_ = false;
    Event<const std::string&> tokenReceived_;
    Event<const PushMessage&> messageReceived_;
};

std::shared_ptr<PushMessagingService> MakeDesktopPushMessaging();

}  // namespace engine

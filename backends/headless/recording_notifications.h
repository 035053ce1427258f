#pragma once
// Notification services for tests and the flow simulator: the desktop's kept schedule with a
// list for a screen, and a push service whose events the test raises.

#include <memory>
#include <string>
#include <vector>

#include "platform/kept_notifications.h"

namespace engine {

class RecordingNotificationService final : public KeptNotificationService {
  public:
    using KeptNotificationService::KeptNotificationService;

    bool PermissionGranted() override { return granted; }
    void RequestPermission() override {
        ++permissionRequests;
        granted = grantOnRequest;
    }
    void RegisterChannel(const NotificationChannel& channel) override {
        channels.push_back(channel);
        KeptNotificationService::RegisterChannel(channel);
    }
    void SendRepeating(const RepeatingNotification& notification) override {
        sent.push_back(notification);
        KeptNotificationService::SendRepeating(notification);
    }

    bool granted = true;
    bool grantOnRequest = true;
    int permissionRequests = 0;
    std::vector<NotificationChannel> channels;  ///< every registration, in order
    std::vector<RepeatingNotification> sent;    ///< every schedule asked for, in order
    std::vector<RepeatingNotification> shown;   ///< every occurrence put on the "screen"

  protected:
    bool Show(const RepeatingNotification& notification, const NotificationChannel*) override {
        shown.push_back(notification);
        return true;
    }
};

class RecordingPushMessaging final : public PushMessagingService {
  public:
    Subscription SubscribeTokenReceived(std::function<void(const std::string&)> handler) override {
        return tokenReceived.Subscribe(std::move(handler));
    }
    Subscription SubscribeMessageReceived(std::function<void(const PushMessage&)> handler) override {
        return messageReceived.Subscribe(std::move(handler));
    }
    Event<const std::string&> tokenReceived;
    Event<const PushMessage&> messageReceived;
};

}  // namespace engine

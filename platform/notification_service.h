#pragma once
// What the game needs of the device's notifications: the permission to post them, a daily
// reminder with an explicit identifier on a channel, and the push-messaging registration.
// app/ chooses the services; without one nothing is scheduled and nothing registers.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/event.h"

namespace engine {

/// Where a notification with an identifier stands.
enum class NotificationStatus {
    Unknown,    ///< neither scheduled nor delivered: nothing is kept under the identifier
    Scheduled,  ///< kept, not shown yet
    Delivered,  ///< kept and shown at least once
};

enum class NotificationImportance { Low, Default, High };

/// A group of notifications the player can tune as one (name and description are shown to them).
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

/// A notification shown at `firstFireTime` and every `repeatSeconds` after it (times in seconds
/// since 1970-01-01 00:00:00 UTC).
struct RepeatingNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    double firstFireTime = 0;
    double repeatSeconds = 0;
};

class NotificationService {
  public:
    virtual ~NotificationService() = default;
    virtual bool PermissionGranted() = 0;
    /// Asks the player for the permission; the answer shows in PermissionGranted later.
    virtual void RequestPermission() = 0;
    virtual NotificationStatus Status(int id) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Schedules `notification` under its identifier (replacing one kept under it).
    virtual void SendRepeating(const RepeatingNotification& notification) = 0;
    /// Called once per frame with the wall clock: a service that shows its own notifications
    /// (the desktop's, while the game runs) does it here. Others need nothing.
    virtual void Update(double /*now*/) {}
};

/// A message from the push console: its sender, its notification part and its data.
struct PushMessage {
    std::string from;
    std::string title;
    std::string body;
    std::map<std::string, std::string> data;
};

/// The push-messaging service. Subscribing is what registers the device for delivery.
class PushMessagingService {
  public:
    virtual ~PushMessagingService() = default;
    /// The registration token, when the service hands one out (again when it changes).
    [[nodiscard]] virtual Subscription SubscribeTokenReceived(
        std::function<void(const std::string&)> handler) = 0;
    [[nodiscard]] virtual Subscription SubscribeMessageReceived(
        std::function<void(const PushMessage&)> handler) = 0;
};

namespace NotificationServices {
/// Replaces the service the game asks (null: none).
void SetService(std::shared_ptr<NotificationService> service);
NotificationService* Current();
}  // namespace NotificationServices

namespace PushMessagingServices {
/// Replaces the push service the game registers with (null: none).
void SetService(std::shared_ptr<PushMessagingService> service);
PushMessagingService* Current();
}  // namespace PushMessagingServices

}  // namespace engine

#pragma once
// The desktop's side of a repeating notification: no system keeps a schedule for a game that is
// not running, so the service keeps it (through a keeper, the settings store in the game) and
// shows each occurrence itself when its time passes while the game runs. Backends derive from
// KeptNotificationService and only put a notification on the screen.
//
// An occurrence is shown only when it passes while the game watches: one that fell before the
// service began watching (a start after 18:00, days the game was closed) is not caught up, since
// the player it would call back is already playing. After a long sleep only the latest one shows.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/notification_service.h"

namespace engine {

/// A schedule as kept between runs.
struct KeptNotification {
    RepeatingNotification notification;
    double lastDelivered = 0;  ///< the occurrence last shown; 0: never shown
};

/// Where a service keeps its schedule between runs. The game has one daily notification, so one
/// schedule is kept.
class NotificationKeeper {
  public:
    virtual ~NotificationKeeper() = default;
    virtual std::optional<KeptNotification> Load() = 0;
    virtual void Save(const KeptNotification& kept) = 0;
};

/// The latest occurrence of `notification` at or before `now`: first + k · repeat (k ≥ 0); none
/// before the first. Without a positive repeat only the first occurs.
std::optional<double> LatestOccurrence(const RepeatingNotification& notification, double now);

class KeptNotificationService : public NotificationService {
  public:
    explicit KeptNotificationService(std::shared_ptr<NotificationKeeper> keeper);

    /// A desktop asks no permission.
    bool PermissionGranted() override { return true; }
    void RequestPermission() override {}
    NotificationStatus Status(int id) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void SendRepeating(const RepeatingNotification& notification) override;
    void Update(double now) override;

  protected:
    /// Puts the notification on the screen (`channel` null when it was registered in an earlier
    /// run); false when it could not be handed over.
    virtual bool Show(const RepeatingNotification& notification, const NotificationChannel* channel) = 0;

  private:
    const std::optional<KeptNotification>& Kept();

    std::shared_ptr<NotificationKeeper> keeper_;
    std::optional<KeptNotification> kept_;
    bool loaded_ = false;
    std::map<std::string, NotificationChannel> channels_;
    /// Occurrences at or before this moment are not shown (set by the first Update after a load
    /// or a new schedule).
    std::optional<double> watchingSince_;
    double handledThrough_ = 0;  ///< the last occurrence offered to Show this run
};

}  // namespace engine

#pragma once
// The freedesktop notification call: org.freedesktop.Notifications.Notify(app_name, replaces_id,
// app_icon, summary, body, actions, hints, expire_timeout) on the session bus, built apart from
// any connection so its arguments can be checked without a bus.

#include <dbus/dbus.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/notification_service.h"

namespace engine {

inline constexpr const char* kNotificationsName = "org.freedesktop.Notifications";
inline constexpr const char* kNotificationsPath = "/org/freedesktop/Notifications";
inline constexpr const char* kNotificationsInterface = "org.freedesktop.Notifications";

/// The arguments of one Notify call.
struct NotifyCall {
    std::string appName = "Hexpop";
    std::uint32_t replacesId = 0;  ///< the server's id of the notification to replace; 0: a new one
    std::string appIcon;
    std::string summary;
    std::string body;
    std::uint8_t urgency = 1;         ///< hint "urgency": 0 low, 1 normal, 2 critical
    std::int32_t expireTimeout = -1;  ///< milliseconds; -1: the server's default
};

/// The call that shows `notification`: its title as the summary, its text as the body, the
/// channel's importance as the urgency (normal without a channel).
NotifyCall NotifyCallFor(const RepeatingNotification& notification, const NotificationChannel* channel,
                         std::uint32_t replacesId);

struct MessageUnref {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using MessagePtr = std::unique_ptr<DBusMessage, MessageUnref>;

/// The method call message (null only when libdbus is out of memory).
MessagePtr NewNotifyMessage(const NotifyCall& call);

/// The notification id of a Notify reply, or none with `error` set (an error reply, or a reply
/// that does not hold one uint32).
std::optional<std::uint32_t> NotifyReplyId(DBusMessage* reply, std::string& error);

}  // namespace engine

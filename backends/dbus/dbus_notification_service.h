#pragma once
// The desktop's notifications: the kept daily schedule (KeptNotificationService) shown through
// the freedesktop notification service on the D-Bus session bus while the game runs, minimised
// or in the background. Nothing blocks a frame: the call is sent and its reply read by later
// Updates. Without a session bus, or with no notification server on it, the schedule is still
// kept and one log line says nothing will show.

#include <memory>
#include <string>

#include "platform/kept_notifications.h"

namespace engine {

/// The session bus's address: DBUS_SESSION_BUS_ADDRESS, else $XDG_RUNTIME_DIR/bus when that
/// socket exists; empty when neither (no bus is launched for the game).
std::string SessionBusAddress();

/// A service on the bus at `busAddress` (empty: the session bus).
std::shared_ptr<NotificationService> MakeDbusNotificationService(std::shared_ptr<NotificationKeeper> keeper,
                                                                 const std::string& busAddress = {});

}  // namespace engine

#pragma once
// The desktop notification service's schedule, kept in the settings store (stored_keys.cpp), so a
// second start finds the daily notification scheduled and does not make another.

#include "platform/kept_notifications.h"

namespace hexpop {

class StoredNotificationKeeper final : public engine::NotificationKeeper {
  public:
    /// The kept schedule; none while no identifier is stored, or when its times do not read back
    /// as a positive first fire time and interval (logged: the game then schedules it again).
    std::optional<engine::KeptNotification> Load() override;
    /// Writes the schedule and flushes the store (it must survive a crash of this run).
    void Save(const engine::KeptNotification& kept) override;
};

}  // namespace hexpop

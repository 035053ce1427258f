#pragma once
// NotificationManager: the daily reminder of the free lucky spin. Made with the loading scene's
// persistent services; when made it asks for the permission to post notifications and, unless
// notification ID_18H is kept already (scheduled or delivered), registers its channel and
// schedules it for today at 18:00:00 local time, repeating every day. The schedule is made once
// and then left to the service, which it ticks once per frame with the wall clock.

#include <string_view>

#include "platform/engine/component.h"

namespace hexpop {

class NotificationManager : public engine::Cloneable<NotificationManager> {
  public:
    static constexpr std::string_view CHANNEL_18H = "notification-18h";
    static constexpr int ID_18H = 1000;
    static constexpr std::string_view kChannelName = "Channel 18h";
    static constexpr std::string_view kChannelDescription = "Generic notifications";
    static constexpr std::string_view kTitle = "Spin spin spin!";
    static constexpr std::string_view kText = "Spin to win~ Your FREE SPIN is ready now!";
    static constexpr int kFireHour = 18;
    static constexpr double kRepeatSeconds = 24 * 60 * 60;

    /// Today at 18:00:00 in the game clock's local time (seconds since the epoch); earlier than
    /// now on a start after 18:00.
    static double TodayAtFireTime();

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace hexpop

/*
 * Schedules one daily reminder with the current notification service and drives that service each
 * frame. Awake stops if the reminder's id is already known; otherwise it registers the channel
 * before sending the notification that names it.
 */
#include "services/notification_manager.h"

#include <cmath>
#include <string>

#include "model/clock.h"
#include "platform/engine/log.h"
#include "platform/notification_service.h"

namespace hexpop {

namespace {
int SecondsOfDay(const LocalTime& local) { return local.hour * 3600 + local.minute * 60 + local.second; }
}  // namespace

double NotificationManager::TodayAtFireTime() {
    const Clock& clock = GameClock::Current();
    const double now = std::floor(clock.Now());
    // Goes back to midnight, then forward 18 hours: at 09:30:00 this is now - 34200 + 64800, or
    // 30600 seconds ahead.
    double fire = now - SecondsOfDay(clock.ToLocal(now)) + kFireHour * 3600;
    // A day whose clocks change has an hour more or less before 18:00: one step puts it right.
    const LocalTime local = clock.ToLocal(fire);
    // Started at 01:00 on a day that later skips an hour, the first guess reads 19:00, and 64800 -
    // 68400 takes 3600 seconds off. Without a clock change this adds 0.
    if (local.dayOfYear == clock.ToLocal(now).dayOfYear) fire += kFireHour * 3600 - SecondsOfDay(local);
    return fire;
}

void NotificationManager::Awake() {
    engine::NotificationService* service = engine::NotificationServices::Current();
    if (!service) {
        engine::Debug::Log("notifications: no notification service; the daily reminder is not scheduled");
        return;
    }
    // The answer is not waited for; scheduling goes on either way.
    if (!service->PermissionGranted()) service->RequestPermission();
    if (service->Status(ID_18H) != engine::NotificationStatus::Unknown) return;  // made on an earlier start

    service->RegisterChannel({std::string(CHANNEL_18H), std::string(kChannelName),
                              std::string(kChannelDescription), engine::NotificationImportance::Default});
    engine::RepeatingNotification daily;
    daily.id = ID_18H;
    daily.channel = CHANNEL_18H;
    daily.title = kTitle;
    daily.text = kText;
    daily.firstFireTime = TodayAtFireTime();
    daily.repeatSeconds = kRepeatSeconds;
    service->SendRepeating(daily);
}

void NotificationManager::Update() {
    if (engine::NotificationService* service = engine::NotificationServices::Current())
        service->Update(GameClock::Now());
}

}  // namespace hexpop

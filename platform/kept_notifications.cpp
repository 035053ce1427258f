/*
 * Keeps one repeating schedule and turns the passing clock into Show calls, one attempt per
 * occurrence. Kept() reads the schedule from the keeper on first use, and Status, SendRepeating
 * and Update all reach it that way. Update shows the latest occurrence only if it is later than
 * the start of watching, the last delivery and the last attempt.
 */
#include "platform/kept_notifications.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"

namespace engine {

std::optional<double> LatestOccurrence(const RepeatingNotification& notification, double now) {
    const double first = notification.firstFireTime;
    if (!std::isfinite(now) || !std::isfinite(first) || now < first) return std::nullopt;
    const double repeat = notification.repeatSeconds;
    // The negated comparison makes a NaN repeat count as none too.
    if (!(repeat > 0) || !std::isfinite(repeat)) return first;
    // With first 100, repeat 60 and now 250, floor(150 / 60) = 2 gives 220.
    return first + std::floor((now - first) / repeat) * repeat;
}

KeptNotificationService::KeptNotificationService(std::shared_ptr<NotificationKeeper> keeper)
    : keeper_(std::move(keeper)) {}

const std::optional<KeptNotification>& KeptNotificationService::Kept() {
    if (!loaded_) {
        // Set before Load, so a keeper with nothing stored is asked just once.
        loaded_ = true;
        if (keeper_) kept_ = keeper_->Load();
    }
    return kept_;
}

NotificationStatus KeptNotificationService::Status(int id) {
    const auto& kept = Kept();
    if (!kept || kept->notification.id != id) return NotificationStatus::Unknown;
    return kept->lastDelivered > 0 ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void KeptNotificationService::RegisterChannel(const NotificationChannel& channel) {
    channels_[channel.id] = channel;
}

void KeptNotificationService::SendRepeating(const RepeatingNotification& notification) {
    const auto& kept = Kept();
    // `kept` refers to kept_ itself, so the old identifier has to be read before the assignment
    // below.
    if (kept && kept->notification.id != notification.id)
        Debug::Log("notifications: notification " + std::to_string(notification.id) + " replaces " +
                   std::to_string(kept->notification.id) + " (one schedule is kept)");
    kept_ = KeptNotification{notification, 0};
    watchingSince_.reset();
    handledThrough_ = 0;
    if (keeper_) keeper_->Save(*kept_);
}

void KeptNotificationService::Update(double now) {
    const auto& kept = Kept();
    if (!kept) return;
    if (!watchingSince_) watchingSince_ = now;
    const std::optional<double> due = LatestOccurrence(kept->notification, now);
    // A delivery stamped later than now was made under a clock set wrong: it holds nothing back.
    const double delivered = kept->lastDelivered <= now ? kept->lastDelivered : 0;
    if (!due || *due <= std::max({*watchingSince_, delivered, handledThrough_})) return;
    // Recorded before Show: a failed hand-over is not retried every frame, and lastDelivered stays
    // as it was.
    handledThrough_ = *due;
    auto channel = channels_.find(kept->notification.channel);
    if (!Show(kept->notification, channel == channels_.end() ? nullptr : &channel->second)) return;
    kept_->lastDelivered = *due;
    if (keeper_) keeper_->Save(*kept_);
}

}  // namespace engine

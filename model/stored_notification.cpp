/*
 * Copies one notification schedule field by field between a KeptNotification and the settings
 * store. Load reads the same seven keys that Save writes, so a field added to one side needs its
 * counterpart on the other. The identifier decides whether a schedule counts as kept at all.
 */
#include "model/stored_notification.h"

#include <string>

#include "model/stored_keys.h"
#include "platform/engine/log.h"
#include "platform/settings_store.h"

namespace hexpop {

std::optional<engine::KeptNotification> StoredNotificationKeeper::Load() {
    using namespace StoredKeys;
    const int id = Peek(notificationId);
    // The key's fallback doubles as the mark for "nothing stored", so a schedule saved under that
    // number would not load back.
    if (id == notificationId.fallback) return std::nullopt;
    engine::KeptNotification kept;
    kept.notification.id = id;
    kept.notification.channel = Read(notificationChannel);
    kept.notification.title = Read(notificationTitle);
    kept.notification.text = Read(notificationText);
    kept.notification.firstFireTime = Read(notificationFirstFire);
    kept.notification.repeatSeconds = Read(notificationRepeat);
    kept.lastDelivered = Read(notificationLastDelivered);
    // Either time at 0 or below drops the whole schedule, while lastDelivered is handed on
    // unchecked.
    if (kept.notification.firstFireTime <= 0 || kept.notification.repeatSeconds <= 0) {
        engine::Debug::Log("notifications: the kept schedule of notification " + std::to_string(id) +
                           " has no usable time; it counts as not scheduled");
        return std::nullopt;
    }
    return kept;
}

void StoredNotificationKeeper::Save(const engine::KeptNotification& kept) {
    using namespace StoredKeys;
    Write(notificationId, kept.notification.id);
    Write(notificationChannel, kept.notification.channel);
    Write(notificationTitle, kept.notification.title);
    Write(notificationText, kept.notification.text);
    Write(notificationFirstFire, kept.notification.firstFireTime);
    Write(notificationRepeat, kept.notification.repeatSeconds);
    Write(notificationLastDelivered, kept.lastDelivered);
    engine::PlayerPrefs::Save();
}

}  // namespace hexpop

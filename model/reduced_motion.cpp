/*
 * Keeps the reduced-motion flag in the settings store, flushing each change at once, and shortens
 * long tweens while the flag is on.
 */
#include "model/reduced_motion.h"

#include <algorithm>

#include "model/stored_keys.h"
#include "platform/settings_store.h"

namespace hexpop::ReducedMotion {

bool IsOn() { return StoredKeys::Peek(StoredKeys::reducedMotionSetting); }

void Set(bool on) {
    StoredKeys::Write(StoredKeys::reducedMotionSetting, on);
    engine::PlayerPrefs::Save();
}

float Seconds(float seconds, bool reduced) {
    if (!reduced || !(seconds > kLongTween)) return seconds;
    // 3 s becomes 1 s; 0.9 s becomes 0.5 s, because a third would be 0.3.
    return std::max(kLongTween, seconds / 3);
}

float Seconds(float seconds) { return Seconds(seconds, IsOn()); }

}  // namespace hexpop::ReducedMotion

/*
 * Runs countdowns that continue from stored values, using a start time and a length under two
 * keys. StartCountdown reads or creates both values and returns the seconds left. RunCountdown
 * shows that time once a second and, at zero, calls the end callback and deletes the keys, so the
 * next start begins afresh.
 */
#include "model/countdown.h"

#include <cmath>

#include "model/clock.h"
#include "model/pref_reader.h"
#include "model/remote_config.h"
#include "model/stored_keys.h"
#include "model/stored_value.h"
#include "platform/engine/log.h"
#include "platform/settings_store.h"

namespace hexpop {

CountdownKeys ChallengeCountdown() {
    return {StoredKeys::challengeStartTime, StoredKeys::challengeCountdownTime,
            static_cast<double>(RemoteConfig::values.challengeCountDownTime)};
}

CountdownKeys LuckySpinCountdown() {
    return {StoredKeys::luckySpinStartTime, StoredKeys::luckySpinCountdownTime,
            StoredKeys::luckySpinCountdownTime.fallback};
}

namespace {
// The stored number, or `fallback` when absent; a text that is not a number counts as absent.
double ReadSeconds(const StoredKeys::SecondsKey& key, double fallback) {
    constexpr std::string_view kUnset = "\x01";  // absent, or not text (logged by Text)
    std::string text = PrefReader::Text(key.key, kUnset);
    // An absent value is normal and returns quietly; only text that fails to decode is logged
    // below.
    if (text == kUnset) return fallback;
    if (auto v = StoredValue::DecodeTimeStamp(text)) return *v;
    PrefReader::LogBadValue(key.key, text, "a number of seconds");
    return fallback;
}
}  // namespace

double StartCountdown(const CountdownKeys& keys) {
    double now = GameClock::Now();
    // A stored start wins over now, so calling this again resumes the countdown. With a length of
    // 3600 and a start 600 s ago, 3000 is returned.
    double start = ReadSeconds(keys.start, now);
    double length = ReadSeconds(keys.length, keys.defaultLength);
    StoredKeys::Write(keys.start, start);
    StoredKeys::Write(keys.length, length);
    engine::PlayerPrefs::Save();
    return length - (GameClock::Now() - start);
}

// The arguments are taken by value because the routine goes on using them after the caller's own
// are gone.
engine::Routine RunCountdown(CountdownKeys keys, std::function<void(const std::string&)> show,
                             std::function<void()> onEnd) {
    double remaining = StartCountdown(keys);
    for (;;) {
        if (remaining <= 0) {
            // The callback runs while both keys are still stored; they are deleted after it
            // returns.
            if (onEnd) onEnd();
            engine::PlayerPrefs::DeleteKey(keys.start.key);
            engine::PlayerPrefs::DeleteKey(keys.length.key);
            engine::PlayerPrefs::Save();
            co_return;
        }
        if (show) show(FormatCountdown(remaining));
        co_await engine::WaitForSeconds(1);
        remaining -= 1;
    }
}

}  // namespace hexpop

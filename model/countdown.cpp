#include "model/countdown.h"

#include <cmath>

#include "model/clock.h"
#include "model/player_pref_keys.h"
#include "model/pref_reader.h"
#include "model/remote_config.h"
#include "model/stored_value.h"
#include "platform/engine/log.h"
#include "platform/settings_store.h"

namespace hexpop {

CountdownKeys ChallengeCountdown() {
    return {PrefKey::CHALLENGE_START_TIME, PrefKey::CHALLENGE_COUNTDOWN_TIME,
            static_cast<double>(RemoteConfig::challengeCountDownTime)};
}

CountdownKeys LuckySpinCountdown() {
    return {PrefKey::LUCKY_SPIN_START_TIME, PrefKey::LUCKY_SPIN_COUNTDOWN_TIME, 21600.0};
}

namespace {
// The stored number, or `fallback` when absent; a text that is not a number counts as absent.
double ReadSeconds(std::string_view key, double fallback) {
    constexpr std::string_view kUnset = "\x01";  // absent, or not text (logged by Text)
    std::string text = PrefReader::Text(key, kUnset);
    if (text == kUnset) return fallback;
    if (auto v = StoredValue::DecodeTimeStamp(text)) return *v;
    PrefReader::LogBadValue(key, text, "a number of seconds");
    return fallback;
}
}  // namespace

double StartCountdown(const CountdownKeys& keys) {
    double now = GameClock::Now();
    double start = ReadSeconds(keys.startKey, now);
    double length = ReadSeconds(keys.lengthKey, keys.defaultLength);
    PrefReader::WriteTimeStamp(keys.startKey, start);
    PrefReader::WriteTimeStamp(keys.lengthKey, length);
    engine::PlayerPrefs::Save();
    return length - (GameClock::Now() - start);
}

engine::Routine RunCountdown(CountdownKeys keys, std::function<void(const std::string&)> show,
                             std::function<void()> onEnd) {
    double remaining = StartCountdown(keys);
    for (;;) {
        if (remaining <= 0) {
            if (onEnd) onEnd();
            engine::PlayerPrefs::DeleteKey(keys.startKey);
            engine::PlayerPrefs::DeleteKey(keys.lengthKey);
            engine::PlayerPrefs::Save();
            co_return;
        }
        if (show) show(FormatCountdown(remaining));
        co_await engine::WaitForSeconds(1);
        remaining -= 1;
    }
}

}  // namespace hexpop

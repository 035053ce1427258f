#include "model/countdown.h"

#include <cmath>
#include <cstdio>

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

std::string FormatCountdown(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    long long total = seconds >= 9e18 ? 0 : static_cast<long long>(std::floor(seconds));
    int h = static_cast<int>(total / 3600 % 24), m = static_cast<int>(total / 60 % 60), s = static_cast<int>(total % 60);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
    return text;
}

namespace {
// The stored number, or `fallback` when absent; a text that is not a number counts as absent.
double ReadSeconds(std::string_view key, double fallback) {
    if (!engine::PlayerPrefs::HasKey(key)) return fallback;
    std::string text = PrefReader::Text(key, "");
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

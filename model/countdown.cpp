#include "model/countdown.h"

#include <cmath>
#include <cstdint>
#include <map>

#include "hubs/hub_state.h"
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
    double start = ReadSeconds(keys.start, now);
    // A start after now is a clock set back: counting from it would run past the full length,
    // for as long as the clock was moved. The countdown starts again from now instead.
    if (start > now) start = now;
    double length = ReadSeconds(keys.length, keys.defaultLength);
    StoredKeys::Write(keys.start, start);
    StoredKeys::Write(keys.length, length);
    engine::PlayerPrefs::Save();
    return length - (GameClock::Now() - start);
}

namespace {
// The routine counting each countdown now, by its start key. A newer start takes the key over;
// an older routine finds itself replaced at its next tick and ends without showing or granting.
struct Runs {
    std::map<std::string, std::uint64_t, std::less<>> current;
    std::uint64_t last = 0;
};

Runs& TheRuns() {
    static HubState<Runs> runs;
    return runs;
}

bool IsCurrent(std::string_view key, std::uint64_t run) {
    auto it = TheRuns().current.find(key);
    return it != TheRuns().current.end() && it->second == run;
}
}  // namespace

engine::Routine RunCountdown(CountdownKeys keys, std::function<void(const std::string&)> show,
                             std::function<void()> onEnd) {
    const std::uint64_t run = ++TheRuns().last;
    TheRuns().current.insert_or_assign(std::string(keys.start.key), run);
    double remaining = StartCountdown(keys);
    for (;;) {
        if (!IsCurrent(keys.start.key, run)) co_return;
        if (remaining <= 0) {
            TheRuns().current.erase(std::string(keys.start.key));
            // The keys go first: an end action that starts the same countdown again (one more
            // challenge attempt left) must find it absent and start it from its full length.
            engine::PlayerPrefs::DeleteKey(keys.start.key);
            engine::PlayerPrefs::DeleteKey(keys.length.key);
            if (onEnd) onEnd();
            engine::PlayerPrefs::Save();
            co_return;
        }
        if (show) show(FormatCountdown(remaining));
        co_await engine::WaitForSeconds(1);
        remaining -= 1;
    }
}

}  // namespace hexpop

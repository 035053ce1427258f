#pragma once
// Persisted countdowns (challenge, free spin). They store their start time and their length, not
// the time left, so closing the game does not pause them: the time left is worked out afresh
// from the clock whenever the countdown routine starts.

#include <functional>
#include <string>
#include <string_view>

#include "model/stored_keys.h"
#include "platform/engine/routine.h"

namespace hexpop {

struct CountdownKeys {
    StoredKeys::SecondsKey start;   ///< when it started (absent: now)
    StoredKeys::SecondsKey length;  ///< how long it runs
    double defaultLength;           ///< seconds, used when the length key is absent
};

/// The challenge countdown (length "CHALLENGE_TIME_COUNT_DOWN" of the remote values).
CountdownKeys ChallengeCountdown();
/// The free-spin countdown (six hours).
CountdownKeys LuckySpinCountdown();

/// "hh:mm:ss" of `seconds` (whole seconds; the hours of the day part, so 25 h shows 01:00:00).
std::string FormatCountdown(double seconds);

/// Reads (or starts) the countdown, writes both keys back and flushes; returns the time left.
double StartCountdown(const CountdownKeys& keys);

/// The countdown routine: shows the time left every second; once it is up, deletes both keys,
/// runs `onEnd` and ends. Start it on the component of the screen that shows it. One routine
/// counts each countdown: starting it again replaces the running one, which then ends at its next
/// tick without showing or granting anything.
engine::Routine RunCountdown(CountdownKeys keys, std::function<void(const std::string&)> show,
                             std::function<void()> onEnd);

}  // namespace hexpop

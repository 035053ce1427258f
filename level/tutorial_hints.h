#pragma once
// The level tutorial's hints: which hint a tutorial event brings on which level, what it says,
// what it points at, and the stored flag that keeps it from showing again once dismissed. Pure
// rules over the attempt's tutorial flags; the Tutorial component shows what they choose.

#include <optional>
#include <span>
#include <string_view>

#include "hubs/booster.h"
#include "model/stored_keys.h"

namespace hexpop {

struct LevelAttempt;

/// The three tutorial events of the level hub.
enum class HintEvent {
    Picture,   ///< onTutorialEvent: a picture popup ("Check It!")
    Item,      ///< onTutorialItemEvent: the mask over a booster button
    Gameplay,  ///< onTutorialGameplayEvent: how to aim, bounce or swap
};

/// What a hint points at; it is skipped (with a log line) when that is not on screen.
enum class HintTarget {
    AimHand,     ///< the hand the launcher's aim follows, sweeping side to side
    BounceHand,  ///< the hand near a wall, moving up and down
    SwapButton,  ///< the launcher's swap button
    Booster,     ///< the button of `booster`
    Picture,     ///< the picture popup's picture for the level
};

struct TutorialHint {
    std::string_view name;  ///< for log lines and the simulator's output
    int level;
    HintEvent event;
    HintTarget target;
    std::string_view text;  ///< the hint's line (a picture popup's title)
    Booster booster = Booster::Bomb;
    /// Stored once the hint is dismissed; null for a reminder that comes back every few shots.
    const StoredKeys::FlagKey* seen = nullptr;
};

/// Every hint, in level order.
std::span<const TutorialHint> TutorialHints();

/// The hint `event` brings on `level` given the attempt's tutorial flags; nothing when there is
/// none or it was dismissed before.
const TutorialHint* HintFor(HintEvent event, int level, const LevelAttempt& attempt);

/// True when the hint's stored flag says it was dismissed once.
bool HintSeen(const TutorialHint& hint);
/// Stores that the hint was dismissed (reminders store nothing).
void MarkHintSeen(const TutorialHint& hint);

/// At level start: switches off the tutorial flags of `level` whose hints were all dismissed
/// before, so neither the start gate nor the launcher's tutorial aiming runs them again.
void ForgetSeenTutorials(int level, LevelAttempt& attempt);

}  // namespace hexpop

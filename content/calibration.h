#pragma once
// Calibration: the player model and the expert bot play each generated level. The move limit is
// set from the player model's games so that its win rate lands on the designed curve
// (TargetWinRate); the stars come from its winning scores; the expert bot must still win within
// the limit (on every seed on the first thirty levels, on at least one later). A level that
// fails is drawn again with the next attempt of the generator.
//
// The player model never looks at the moves left, so one game with a generous limit tells the
// tightest limit it would have won under (BotRun::movesNeeded): a limit is chosen from those
// and the games are then played again under it, which gives the win rate and the scores as
// shipped.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/bot_play.h"
#include "content/calibration_table.h"
#include "content/level_generator.h"

namespace hexpop::content {

/// Plays a level text as level `level` on `seed` with `who`.
using PlayFn = std::function<BotRun(const std::string& levelText, int level, std::uint64_t seed, Player who)>;

struct CalibrationSettings {
    int seeds = 5;         ///< expert bot games a level (seeds firstSeed…)
    int playerSeeds = 30;  ///< player model games a level
    std::uint64_t firstSeed = 1;
    int maxAttempts = 4;
};

struct CalibratedLevel {
    bool accepted = false;
    std::string text;    ///< the level file as shipped
    LevelRecord record;  ///< the designers' table line
};

/// Expert bot wins the level needs out of `seeds`: all on levels 1–30, else one.
int RequiredWins(int level, bool hard, int seeds);

/// The smallest limit under which at least `rate` of the games would be won, from each won
/// game's movesNeeded (0: a game that was not won). Nothing when too few games were won at all.
std::optional<int> LimitForRate(const std::vector<int>& movesNeeded, double rate);

/// STARS from the player model's winning scores: the first star at half the weakest win (and
/// within `countedBubbles` × 5, below any win), the second at the median win, the third at the
/// 90th percentile, each a multiple of 50 and rising.
std::array<int, 3> StarsFromScores(std::vector<int> winningScores, int countedBubbles);

/// Generates and calibrates one level. When no attempt passes, the closest attempt is returned
/// with accepted false and its true figures.
CalibratedLevel CalibrateLevel(GeneratorKey key, const PlayFn& play, const CalibrationSettings& settings);

/// Rebuilds a shipped level from its table line (attempt, move limit, stars) without playing.
std::string RebuildLevel(GeneratorKey key, const LevelRecord& record);

}  // namespace hexpop::content

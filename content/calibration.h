#pragma once
// Calibration: the player model and the expert bot play each generated level. The move limit is
// set from the player model's games so that its win rate lands on the designed curve
// (TargetWinRate); the stars come from its winning scores; the expert bot must still win within
// the limit (on every seed on the first thirty levels, on at least one later). A level that
// fails is drawn again with the next attempt of the generator.
//
// The player model never looks at the moves left, so one game with a generous limit tells the
// tightest limit it would have won under (BotRun::movesNeeded): a limit is chosen from those
// and games on as many other seeds are then played under it, which gives the scores as shipped;
// the win rate is read from both samples.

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
    int seeds = 5;  ///< expert bot games a level (seeds firstSeed…)
    /// Player model games a level, twice: the generous games on seeds firstSeed…, the games under
    /// the chosen limit on the next as many. A limit's share of wins is read from both, 200 games,
    /// to about ±3.5 points.
    int playerSeeds = 100;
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

/// The limit under which the share of games won is nearest `rate` (the easier limit on a tie),
/// from each won game's movesNeeded (0: a game that was not won). Nothing when too few games
/// were won to come within five points of the rate.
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

#pragma once
// Calibration: the bot plays each generated level over several seeds. A level is kept only when
// the bot wins it within its move limit without boosters on enough seeds (every seed on the first
// thirty levels, most seeds later, at least one on hard levels); otherwise the next attempt of the
// generator is tried. The move limit is the curve's budget, raised where the bot needed more; the
// stars come from the bot's scores.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/bot_play.h"
#include "content/calibration_table.h"
#include "content/level_generator.h"

namespace hexpop::content {

/// Plays a level text as level `level` with the bot on `seed`.
using PlayFn = std::function<BotRun(const std::string& levelText, int level, std::uint64_t seed)>;

struct CalibrationSettings {
    int seeds = 5;
    std::uint64_t firstSeed = 1;
    int maxAttempts = 6;
};

struct CalibratedLevel {
    bool accepted = false;
    std::string text;    ///< the level file as shipped
    LevelRecord record;  ///< the designers' table line
};

/// Wins the level needs out of `seeds`: all on levels 1–30, one on hard levels, else a majority.
int RequiredWins(int level, bool hard, int seeds);

/// STARS from the bot's winning scores: the first star half the weakest win, the second most of
/// the median win, the third the best win (reached by the bot, so reachable, but on one seed).
std::array<int, 3> StarsFromScores(std::vector<int> winningScores);

/// Generates and calibrates one level. When no attempt passes, the best attempt is returned with
/// accepted false and its true figures.
CalibratedLevel CalibrateLevel(GeneratorKey key, const PlayFn& play, const CalibrationSettings& settings);

/// Rebuilds a shipped level from its table line (attempt, move limit, stars) without the bot.
std::string RebuildLevel(GeneratorKey key, const LevelRecord& record);

}  // namespace hexpop::content

#pragma once
// Plays one level to its end with the expert bot or the player model, as the calibration needs
// it: no boosters, and a continue offer counts as a loss (the game must be won within the level's
// move limit).

#include <cstdint>
#include <filesystem>
#include <string>

#include "sim/level_driver.h"

namespace engine {
class Engine;
}

namespace hexpop::content {

struct BotRun {
    bool won = false;
    bool finished = false;  ///< false: the level did not load or stopped answering
    int shots = 0;
    int score = 0;      ///< final score, the moves-left bonus of a win included
    int movesLeft = 0;  ///< moves left after the last shot
    /// A won game: the tightest move limit it would still have been won under, the limit less the
    /// fewest moves left before a shot, plus one (the player model never looks at the moves left,
    /// so its game under that limit is the same game).
    int movesNeeded = 0;
};

/// Who plays: the expert bot (the proof that a level can be won) or the player model.
enum class Player { Bot, Model };

/// Returns the game's static hubs and models to their process-start state (before every run); the
/// log sink is left as it is.
void ResetGameState();

/// Plays level `level` (map level or challenge file number) read from `assetsRoot`/Levels in the
/// level scene of `engine`, a fresh engine made for this run; `pointer` reaches its backend's
/// pointer. `seed` seeds every random draw of the run.
BotRun PlayLevelWithBot(engine::Engine& engine, const sim::PointerFn& pointer,
                        const std::filesystem::path& assetsRoot, int level, std::uint64_t seed,
                        Player who = Player::Bot);
/// The same with `levelText` played as level `level` (a level being made: no file is read).
BotRun PlayLevelTextWithBot(engine::Engine& engine, const sim::PointerFn& pointer,
                            const std::string& levelText, int level, std::uint64_t seed,
                            Player who = Player::Bot);

}  // namespace hexpop::content

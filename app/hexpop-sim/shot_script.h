#pragma once
// Shot scripts: one command a line, '#' starts a comment.
//   aim X Y        hold the pointer at world point X, Y for one frame, then release
//   cell C R       the same, aimed at the centre of cell C, R
//   swap           press the swap button
//   booster NAME   press that booster's button (BOMB, RAINBOW, LIGHTNING, BEAM)
//   cancel         press the booster panel's cancel button
//   wait SECONDS   let the game run

#include <istream>
#include <string>
#include <variant>
#include <vector>

#include "hubs/booster.h"

namespace hexpop::simapp {

struct ShotCommand {
    enum class Kind { Aim, Cell, Swap, Booster, Cancel, Wait };
    Kind kind = Kind::Wait;
    float x = 0, y = 0;               ///< aim
    int column = 0, row = 0;          ///< cell
    Booster booster = Booster::Bomb;  ///< booster
    float seconds = 0;                ///< wait
    int line = 0;                     ///< 1-based line in the script
};

/// The commands of a script, or the first fault as "line N: …".
std::variant<std::vector<ShotCommand>, std::string> ParseShotScript(std::istream& in);

}  // namespace hexpop::simapp

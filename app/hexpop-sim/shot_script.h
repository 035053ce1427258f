#pragma once
// Shot scripts: one command a line, '#' starts a comment. Each command first waits until the
// player can act (the launcher is ready, or a panel waits for an answer).
//   aim X Y           hold the pointer at world point X, Y for one frame, then release
//   cell C R          the same, aimed at the centre of cell C, R
//   aim-only X Y      show the aim at X, Y (landing cell, booster range) without firing
//   swap              press the swap button
//   booster NAME      press that booster's button (BOMB, RAINBOW, LIGHTNING, BEAM)
//   cancel            press the booster panel's cancel button
//   wait SECONDS      let the game run
//   continue buy|decline   answer the continue offer
//   pause             press the pause button
//   close             close the open panel (coins offer, booster purchase, pause)
//   buy               the booster purchase panel's buy button
//   music, sound      the pause panel's switches

#include <istream>
#include <string>
#include <variant>
#include <vector>

#include "hubs/booster.h"

namespace hexpop::simapp {

struct ShotCommand {
    enum class Kind {
        Aim,
        AimOnly,
        Cell,
        Swap,
        Booster,
        Cancel,
        Wait,
        Continue,
        Pause,
        Close,
        Buy,
        Music,
        Sound
    };
    Kind kind = Kind::Wait;
    float x = 0, y = 0;               ///< aim, aim-only
    int column = 0, row = 0;          ///< cell
    Booster booster = Booster::Bomb;  ///< booster
    float seconds = 0;                ///< wait
    bool buy = false;                 ///< continue
    int line = 0;                     ///< 1-based line in the script
};

/// The commands of a script, or the first fault as "line N: …".
std::variant<std::vector<ShotCommand>, std::string> ParseShotScript(std::istream& in);

}  // namespace hexpop::simapp

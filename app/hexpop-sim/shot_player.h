#pragma once
// Plays a shots script in the running level scene through the level driver: the one reading of
// the commands that hexpop-sim --shots and hexpop --shots share, so a game the simulator printed
// plays the same, frame for frame, in the window.
//
// Before each command the game runs until the player can act: the launcher is ready, a panel
// (booster purchase, the coins offer over it, pause) waits for an answer, or the continue offer
// is open — which a `continue` command answers, and otherwise the hooks' default answer (the
// window has none and stops there, leaving the offer on screen).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/hexpop-sim/shot_script.h"
#include "platform/engine/math.h"
#include "sim/level_driver.h"

namespace hexpop::simapp {

struct ShotPlayHooks {
    std::string program = "hexpop-sim";  ///< names the program in warnings ("hexpop-sim: shots line 3: …")
    float patience = 120.f;              ///< seconds a command waits for the player to be able to act
    /// The answer to a continue offer the script does not answer itself; none: stop at the offer.
    std::optional<bool> continueAnswer;
    /// aim-only keeps the pointer pressed, the guide on screen, until the next command.
    bool holdAimOnly = false;
    /// After the script, run until the last shot has resolved (or the level ended).
    bool resolveLast = true;
    std::function<bool()> finished;   ///< true: stop now (the window closed, the screenshot taken)
    std::function<void()> afterWait;  ///< after each wait for the player (the simulator prints reports)
    std::function<void(engine::Vec2, const sim::AimPreview&)> aimOnly;  ///< what aim-only saw
};

struct ShotPlayEnd {
    int done = 0;       ///< commands carried out
    std::string fault;  ///< set when play could not go on (the level stopped answering …)
};

ShotPlayEnd PlayShots(sim::LevelDriver& driver, const std::vector<ShotCommand>& commands,
                      const ShotPlayHooks& hooks);

}  // namespace hexpop::simapp

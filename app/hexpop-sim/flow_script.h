#pragma once
// Flow scripts: the whole game driven from the loading scene, one command a line, '#' starts a
// comment.
//   tap X Y     touch canvas point X, Y for a frame and let go (canvas units: 1080 × 1920, origin
//               at the centre, y up — where the UI places its buttons)
//   key NAME    press a key: escape, space, return, backspace, home, 1, 2, 3, 4
//   wait S      let the game run S seconds of game time
//   bot         let the bot play the running level to its end

#include <istream>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/input.h"

namespace hexpop::simapp {

struct FlowCommand {
    enum class Kind { Tap, Key, Wait, Bot };
    Kind kind = Kind::Wait;
    float x = 0, y = 0;                           ///< tap
    engine::KeyCode key = engine::KeyCode::None;  ///< key
    float seconds = 0;                            ///< wait
    int line = 0;                                 ///< 1-based line in the script
};

/// The commands of a script, or the first fault as "line N: …".
std::variant<std::vector<FlowCommand>, std::string> ParseFlowScript(std::istream& in);

}  // namespace hexpop::simapp

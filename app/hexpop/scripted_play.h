#pragma once
// A shots script played in the real window: the simulator's script reader and player, with the
// script holding the pointer instead of the mouse, so a game the simulator printed plays the same
// here. Playing stops at a continue offer the script does not answer (it stays open to be seen),
// at the level's end, or when the backend has taken its screenshot. aim-only leaves the aim guide
// on screen until the next command.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/hexpop-sim/shot_script.h"
#include "platform/engine/math.h"

namespace engine {
class Engine;
}

namespace hexpop {

/// Reads the script at `path`; the fault ("cannot read …", "line N: …") goes to `error`.
bool ReadShotScript(const std::string& path, std::vector<simapp::ShotCommand>& commands, std::string& error);

struct ScriptHooks {
    std::function<void(engine::Vec2 screen, bool pressed)> pointer;  ///< viewport pixels, origin bottom left
    std::function<bool()> finished;  ///< true: stop (screenshot taken, window closed)
    std::optional<engine::Vec2>
        hold;  ///< after the script: press and keep holding at this world point (aiming)
};

struct ScriptPlayed {
    int done = 0;          ///< commands carried out
    bool holding = false;  ///< the pointer is still pressed (hooks.hold, or a last aim-only)
};

/// Plays `commands` in the running level scene, then presses at `hooks.hold` when the launcher is
/// ready and keeps it pressed.
ScriptPlayed PlayShotScript(engine::Engine& engine, const std::vector<simapp::ShotCommand>& commands,
                            const ScriptHooks& hooks);

}  // namespace hexpop

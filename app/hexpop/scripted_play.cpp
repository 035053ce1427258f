/*
 * Turns a shots file into commands and plays them through a LevelDriver whose presses go out
 * through the caller's pointer hook. ReadShotScript comes first, and PlayShotScript takes the list
 * it fills. The pointer may still be pressed when playing ends, and the result tells the caller
 * so.
 */
#include "app/hexpop/scripted_play.h"

#include <fstream>

#include "app/hexpop-sim/shot_player.h"
#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "sim/level_driver.h"

namespace hexpop {

using simapp::ShotCommand;

// `commands` is replaced only on success; either failure leaves it as it was.
bool ReadShotScript(const std::string& path, std::vector<ShotCommand>& commands, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the shots file '" + path + "'";
        return false;
    }
    auto parsed = simapp::ParseShotScript(in);
    if (auto* fault = std::get_if<std::string>(&parsed)) {
        error = "shots " + *fault;
        return false;
    }
    commands = std::move(std::get<std::vector<ShotCommand>>(parsed));
    return true;
}

ScriptPlayed PlayShotScript(engine::Engine& engine, const std::vector<ShotCommand>& commands,
                            const ScriptHooks& hooks) {
    sim::LevelDriver driver(engine, hooks.pointer);
    simapp::ShotPlayHooks play;
    play.program = "hexpop";
    play.patience = 10.f;
    play.holdAimOnly = true;  // the guide stays on screen until the next command
    play.resolveLast = false;
    play.finished = hooks.finished;
    play.aimOnly = [](engine::Vec2 point, const sim::AimPreview& preview) {
        std::string where = preview.landing ? std::to_string(preview.landing->first) + "," +
                                                  std::to_string(preview.landing->second)
                                            : std::string("nowhere");
        engine::Debug::Log("hexpop: aim-only " + std::to_string(point.x) + " " + std::to_string(point.y) +
                           " lands at " + where + ", " + std::to_string(preview.range.size()) +
                           " cells in range");
    };
    const simapp::ShotPlayEnd end = simapp::PlayShots(driver, commands, play);
    // A fault is only logged here; the caller still gets the count in `done`.
    if (!end.fault.empty()) engine::Debug::LogWarning("hexpop: shots: " + end.fault);
    // A last aim-only keeps its guide on screen: letting go there would fire.
    ScriptPlayed played{end.done, driver.holding()};
    // `finished` is called directly here, so it must be set whenever `hold` is. The driver runs on
    // only after the other checks pass, and without a main camera nothing is pressed.
    if (hooks.hold && !played.holding && !hooks.finished() && driver.RunUntilInput(10.f) == sim::Halt::Ready)
        if (const engine::Camera* camera = engine::Camera::main()) {
            // The pointer hook takes viewport pixels, so the world point is projected first.
            const engine::Vec3 screen = camera->WorldToScreenPoint({hooks.hold->x, hooks.hold->y, 0});
            hooks.pointer({screen.x, screen.y}, true);
            played.holding = true;
        }
    return played;
}

}  // namespace hexpop

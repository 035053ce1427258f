/*
 * Reads a shots script and plays it through a LevelDriver that moves the pointer by way of the
 * hooks. PlayShotScript lets the game run until the launcher takes input before each command other
 * than a wait, then Execute carries the command out. A command the level refuses is logged with
 * its script line, and play goes on with the next one.
 */
#include "app/hexpop/scripted_play.h"

#include <fstream>

#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "sim/level_driver.h"

namespace hexpop {

namespace {

using simapp::ShotCommand;

void Warn(const ShotCommand& c, const std::string& what) {
    engine::Debug::LogWarning("hexpop: shots line " + std::to_string(c.line) + ": " + what);
}

void Execute(sim::LevelDriver& driver, const ShotCommand& c) {
    switch (c.kind) {
        case ShotCommand::Kind::Aim:
            if (!driver.AimAt({c.x, c.y})) Warn(c, "the aim fired no shot");
            break;
        case ShotCommand::Kind::Cell:
            if (auto p = driver.CellPoint(c.column, c.row)) {
                if (!driver.AimAt(*p)) Warn(c, "the aim at the cell fired no shot");
            } else {
                Warn(c, "there is no cell " + std::to_string(c.column) + "," + std::to_string(c.row));
            }
            break;
        case ShotCommand::Kind::Swap:
            if (!driver.Swap()) Warn(c, "the swap button could not be pressed");
            break;
        case ShotCommand::Kind::Booster:
            if (!driver.PressBooster(c.booster))
                Warn(c, "the " + std::string(Name(c.booster)) + " button could not be pressed");
            break;
        case ShotCommand::Kind::Cancel:
            if (!driver.Cancel()) Warn(c, "the cancel button could not be pressed");
            break;
        case ShotCommand::Kind::Wait:
            driver.Wait(c.seconds);
            break;
    }
}

}  // namespace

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
    // Reached only when the whole script parsed, so on failure the caller's list is left as it
    // was.
    commands = std::move(std::get<std::vector<ShotCommand>>(parsed));
    return true;
}

int PlayShotScript(engine::Engine& engine, const std::vector<ShotCommand>& commands,
                   const ScriptHooks& hooks) {
    sim::LevelDriver driver(engine, hooks.pointer);
    int done = 0;
    for (const ShotCommand& c : commands) {
        // A wait needs no ready launcher: it may watch a pop, a fall or a popup.
        if (c.kind != ShotCommand::Kind::Wait) {
            // This runs the game, so `finished` is asked again before the halt is judged: a window
            // closed meanwhile ends the script without a warning about the launcher.
            const sim::Halt halt = driver.RunUntilInput(10.f);
            if (hooks.finished()) break;
            if (halt == sim::Halt::ContinueOffer || halt == sim::Halt::Ended) break;
            if (halt == sim::Halt::Stalled) {
                Warn(c, "the launcher did not become ready");
                break;
            }
        }
        Execute(driver, c);
        // Refused commands count too: if the second of three fires no shot, the result is still 3.
        ++done;
        if (hooks.finished()) break;
    }
    // `finished` is tested before the driver runs the game any further. This is also reached after
    // a break above, so the launcher must be ready again before the press.
    if (hooks.hold && !hooks.finished() && driver.RunUntilInput(10.f) == sim::Halt::Ready)
        if (const engine::Camera* camera = engine::Camera::main()) {
            // The hold point is in world units while the pointer hook takes viewport pixels, hence
            // the conversion. No release follows, so the pointer is still down when the function
            // returns.
            const engine::Vec3 screen = camera->WorldToScreenPoint({hooks.hold->x, hooks.hold->y, 0});
            hooks.pointer({screen.x, screen.y}, true);
        }
    return done;
}

}  // namespace hexpop

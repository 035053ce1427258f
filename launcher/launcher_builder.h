#pragma once
// Builds the launcher's scene objects and its Shooter from the named scene data
// (launcher_scene_data.h). The level scene calls it once after the board frame; tests call it
// with a small board.

namespace engine {
class Button;
class GameObject;
class Slider;
class Transform;
}  // namespace engine

namespace hexpop {

class Shooter;

/// Objects of other features the launcher works with; each may be absent.
struct LauncherLinks {
    engine::Transform* scorePanel = nullptr;    ///< the HUD's score panel, faded while aiming
    engine::Transform* tutorialHand = nullptr;  ///< the tutorial hand the aim follows on tutorial levels
    engine::Transform* topBorder = nullptr;     ///< default: the board's ceiling "top"
    engine::Transform* canvas = nullptr;  ///< a Canvas object for the launcher's UI; default: its own canvas
};

/// What BuildLauncher made; the HUD binds its booster buttons to the Shooter's handlers.
struct LauncherParts {
    engine::GameObject* root = nullptr;  ///< "launcher": carries the Shooter, parent of its world objects
    Shooter* shooter = nullptr;
    engine::GameObject* ui = nullptr;  ///< "launcher-ui": the swap button, bars and combo label
    engine::Button* swapButton = nullptr;
    engine::Slider* bombBar = nullptr;
    engine::Slider* beamBar = nullptr;
};

/// Creates the launcher: launch point, next-bullet slot, five aim segments and the dot template,
/// the moves text, the praise text, the cheer points, the bomb-button target, and on a canvas the
/// swap button (bound to SwapBullet), the drop and combo bars and the combo label.
LauncherParts BuildLauncher(const LauncherLinks& links = {});

}  // namespace hexpop

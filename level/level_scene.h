#pragma once
// The level scene "Level": camera, board, launcher, HUD, result screen, in-level popups, the
// level controller (GameScene), the result and exits (GameSceneMenu) and the camera intro.
// It plays the stored map level (StoredKeys::mapLevel), or the level request it was handed.

#include <optional>

#include "hubs/level_request.h"
#include "platform/engine/ref.h"

namespace engine {
class Transform;
}

namespace hexpop {

class GameScene;
class GameSceneMenu;
class IngamePopupManager;
class Shooter;
class Tutorial;

/// What the level scene builder made (tools and tests reach the scene through it).
struct LevelScene {
    engine::Ref<GameScene> gameScene;
    engine::Ref<GameSceneMenu> menu;
    engine::Ref<IngamePopupManager> popups;
    engine::Ref<Shooter> shooter;
    engine::Ref<Tutorial> tutorial;
};

/// Builds the whole level scene (the scene registry calls it for "Level").
LevelScene BuildLevelScene();
/// The level scene built last; each reference reads null once its component is gone.
const LevelScene& CurrentLevelScene();

/// The level scenes built from now on play `request` instead of the stored map level (a restart
/// plays it again) until the player moves on to the next level; none: the stored map level.
void SetLevelRequest(std::optional<LevelRequest> request);
/// The request the level scene plays, or null when it plays the stored map level.
const LevelRequest* CurrentLevelRequest();

// Parts of the scene, each in its own file.
/// The HUD on its canvas: top bar with score, moves and keys, booster panel, notices, buttons.
void BuildHud(GameScene& scene, engine::Transform& canvas);
/// The result screen (win and lose panels) and the notice banner.
void BuildResultScreen(GameSceneMenu& menu, engine::Transform& canvas);

}  // namespace hexpop

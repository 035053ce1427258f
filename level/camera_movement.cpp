/*
 * Opens a level with a camera glide and then decides what the player meets first. The level-setup
 * event places the camera at the board top and starts Intro, which glides it to y 0, reports the
 * level ready, clears startLevel and calls OpenGate. The gate hands over to a popup or a tutorial,
 * or else releases play itself.
 */
#include "level/camera_movement.h"

#include "hubs/game_controller.h"
#include "hubs/level_session.h"
#include "hubs/main_controller.h"
#include "level/level_scene_data.h"
#include "model/main_model.h"
#include "model/reduced_motion.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"
#include "popups/ingame_popup_manager.h"

namespace hexpop {

namespace {
using namespace LevelSceneData;
}

void CameraMovement::Awake() {
    engine::Ref<CameraMovement> self(this);
    setup_ = GameController::onLevelSetupCompleteEvent.Subscribe([self](int height) {
        if (self) self->StartMovement(height);
    });
}

void CameraMovement::StartMovement(int) {
    gameObject().SetActive(true);
    const float top = boardTop ? boardTop->position().y : 0.f;
    transform().set_position({0, top, kCameraZ});
    StartRoutine(Intro());
}

engine::Routine CameraMovement::Intro() {
    // Reduced motion cuts the long glide down the board short; the level is ready as it ends.
    const float glide = ReducedMotion::Seconds(kIntroMove), ready = ReducedMotion::Seconds(kIntroReady);
    engine::TweenRef move = engine::DOMoveY(transform(), 0, glide).SetEase(engine::Ease::OutQuad);
    // The glide's own speed is eased down to 0.8 over `ready` seconds, so the move lasts longer
    // than `glide`.
    engine::DOTween::To([move] { return move.timeScale(); },
                        [move](float v) mutable { move.set_timeScale(v); }, 0.8f, ready)
        .SetTarget(&gameObject());
    co_await engine::WaitForSeconds(ready);
    GameController::OnLevelReady();
    co_await engine::WaitForSeconds(kIntroGate);
    // Must fall only after the level is set up: while it is true, GameScene::OnLevelHeightChange
    // jumps the board into place and GameScene::Update stays idle.
    MainModel::attempt.startLevel = false;
    OpenGate();
}

void CameraMovement::OpenGate() {
    LevelSession::SetPhase(LevelSession::Phase::Playing);
    // A branch is taken only when something in this build answers it; otherwise play would wait
    // for a popup or a tutorial that never comes.
    if (!MainModel::attempt.boostedItem.empty() && IngamePopupManager::Hosts(PopupType::BoosterAds)) {
        MainController::OpenPopup(PopupType::BoosterAds, false);
        return;
    }
    if (MainModel::attempt.newObjLevel && !GameController::onTutorialEvent.empty()) {
        GameController::OnTutorialLevel("Check It!");
        return;
    }
    if (MainModel::attempt.newItemLevel && !GameController::onTutorialItemEvent.empty()) {
        GameController::OnTutorialItemLevel();
        return;
    }
    if (MainModel::attempt.tutorialGameplayLevel && !GameController::onTutorialGameplayEvent.empty()) {
        GameController::OnTutorialGameplayLevel();
        return;
    }
    // Reached only when no branch above applied; those return without clearing either flag here,
    // so play is not released while a popup or tutorial takes over.
    MainModel::attempt.isShooting = false;
    MainModel::attempt.showingPopup = false;
}

}  // namespace hexpop

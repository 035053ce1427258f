/*
 * Turns the first load of a playable scene into one delayed InitAds; its object survives scene
 * changes, so the wait does too.
 */
#include "menu/loader.h"

#include "hubs/system_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"

namespace hexpop {

void Loader::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    engine::Ref<Loader> self(this);
    sceneWatch_ = engine::SceneManager::sceneLoaded().Subscribe([self](engine::Scene scene) {
        if (self) self->OnSceneLoaded(scene);
    });
}

void Loader::OnSceneLoaded(const engine::Scene& scene) {
    if (scene.name != "Main" && scene.name != "Level") return;
    // Dropped before the routine starts, so a later scene load cannot start a second wait.
    sceneWatch_.Reset();
    StartRoutine(StartAdsLater());
}

engine::Routine Loader::StartAdsLater() {
    co_await engine::WaitForSeconds(kAdsDelaySeconds);
    adsStarted_ = true;
    SystemController::InitAds();
}

}  // namespace hexpop

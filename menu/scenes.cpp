/*
 * Ties scene indices to their builders, starts the shared services and offers a direct way into a
 * level. StartGame does the whole sequence itself, without the extra objects
 * StartPersistentServices adds on top of StartServices.
 */
#include "menu/scenes.h"

#include "board/assets_controller.h"
#include "level/level_scene.h"
#include "menu/loading_scene.h"
#include "menu/main_scene.h"
#include "platform/engine/scene_manager.h"
#include "services/ads_manager.h"
#include "services/app_open_ad_manager.h"
#include "services/board_sound.h"
#include "services/sound_manager.h"

namespace hexpop {

void RegisterScenes() {
    engine::SceneManager::AddScene(SceneIndex::Loading, "Loading", [] { BuildLoadingScene(); });
    engine::SceneManager::AddScene(SceneIndex::Main, "Main", [] { BuildMenuScene(); });
    engine::SceneManager::AddScene(SceneIndex::Level, "Level", [] { BuildLevelScene(); });
}

void StartServices() {
    ConfigLoader::Load();
    SoundManager::Create();
    AdsManager::Create();
    AppOpenAdManager::Create();
    // Board sounds go through a sink, so the board side needs no direct call to SoundManager; this
    // connects the two.
    BoardSound::SetSink(
        [](std::string_view clip, bool loop, bool music) { SoundManager::PlaySound(clip, loop, music); });
}

void StartGame(std::optional<LevelRequest> request) {
    RegisterScenes();
    StartServices();
    // Set before LoadScene, so the request is already in place when the level scene is built.
    SetLevelRequest(std::move(request));
    engine::SceneManager::LoadScene(SceneIndex::Level);
}

}  // namespace hexpop

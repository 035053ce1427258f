#include "menu/scenes.h"

#include "board/assets_controller.h"
#include "services/board_sound.h"
#include "level/level_scene.h"
#include "model/main_model.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "services/sound_manager.h"

namespace hexpop {

namespace {
/// A placeholder scene: on its first frame it moves on to the level scene.
class MoveOnToLevel : public engine::Cloneable<MoveOnToLevel> {
protected:
    void Start() override {
        if (MainModel::GetMapLevel() <= 0) MainModel::SaveMapLevel(1, false);
        engine::SceneManager::LoadScene(SceneIndex::Level);
    }
};

void BuildPlaceholder(const char* name) {
    engine::GameObject::Create(name)->AddComponent<MoveOnToLevel>();
}
}  // namespace

void RegisterScenes() {
    engine::SceneManager::AddScene(SceneIndex::Loading, "Loading", [] { BuildPlaceholder("loading"); });
    engine::SceneManager::AddScene(SceneIndex::Main, "Main", [] { BuildPlaceholder("main"); });
    engine::SceneManager::AddScene(SceneIndex::Level, "Level", [] { BuildLevelScene(); });
}

void StartServices() {
    ConfigLoader::Load();
    SoundManager::Create();
    BoardSound::SetSink([](std::string_view clip, bool loop, bool music) { SoundManager::PlaySound(clip, loop, music); });
}

void StartGame(std::optional<LevelRequest> request) {
    RegisterScenes();
    StartServices();
    SetLevelRequest(std::move(request));
    engine::SceneManager::LoadScene(SceneIndex::Level);
}

}  // namespace hexpop

#pragma once
// The level scene headless: the scenes registered, a level file from a fixtures folder
// (tests/level/fixtures/Levels unless the suite names its own) copied in as the map level's file,
// and helpers to play it through the real input path.

#include <filesystem>
#include <string>

#include "board/assets_controller.h"
#include "board/hex_grid_layout.h"
#include "hubs/game_controller.h"
#include "hubs/hub_state.h"
#include "hubs/level_session.h"
#include "hubs/main_controller.h"
#include "hubs/system_controller.h"
#include "launcher/shooter.h"
#include "level/game_scene.h"
#include "level/game_scene_menu.h"
#include "level/level_scene.h"
#include "level/tutorial_hints.h"
#include "menu/scenes.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text.h"
#include "platform/settings_store.h"
#include "popups/ingame_popup_manager.h"
#include "services/ads_manager.h"
#include "services/sound_manager.h"
#include "tests/support/support.h"

namespace level_testing {

using namespace hexpop;
namespace fs = std::filesystem;

class LevelSceneTest : public testing_support::EngineTest {
  protected:
    /// `fixtures`: the folder under tests/ whose Levels/ holds the level files UseLevel copies.
    explicit LevelSceneTest(fs::path fixtures = "level/fixtures")
        : fixtures_(testing_support::SourceDir() / "tests" / fixtures / "Levels") {
        engine::PlayerPrefs::SetStore(nullptr);
        ResetAllHubState();
        engine::Random::InitState(3);
        engine_->set_assetsRoot(assets_.path());
        fs::create_directories(assets_.path() / "Levels");
    }
    ~LevelSceneTest() override {
        engine_.reset();
        ResetAllHubState();
    }

    /// Makes fixture "level-<fixture>.txt" the file of map level `level`.
    void UseLevel(const std::string& fixture, int level) {
        fs::copy_file(fixtures_ / ("level-" + fixture + ".txt"),
                      assets_.path() / "Levels" / ("level-" + std::to_string(level) + ".txt"),
                      fs::copy_options::overwrite_existing);
    }

    /// A player who has dismissed every tutorial hint: a level that has one plays as any other.
    static void SkipTutorials() {
        for (const TutorialHint& hint : TutorialHints()) MarkHintSeen(hint);
    }

    /// Opens the level scene on map level `level` and runs until play begins (or it failed).
    void StartLevel(int level) {
        MainModel::SaveMapLevel(level, false);
        RegisterScenes();
        StartServices();
        engine::SceneManager::LoadScene(SceneIndex::Level);
        RunUntil(
            [] { return LevelSession::phase() == LevelSession::Phase::Playing || LevelSession::ended(); },
            10);
        RunUntil([] { return !MainModel::attempt.isShooting; }, 3);
    }

    /// Runs frames until `done` holds or `seconds` have passed; returns whether it held.
    template <typename F>
    bool RunUntil(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            RunFrames(1);
        }
        return done();
    }

    /// Aims at a world point for one frame and releases there (the launcher's real input path).
    void Shoot(engine::Vec2 world) {
        engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        backend.SetPointer({s.x, s.y}, true);
        RunFrames(1);
        backend.SetPointer({s.x, s.y}, false);
        RunFrames(1);
    }

    /// The launcher reports the end of a shot with `movesLeft` (as after its last move).
    void ShotFinished(int movesLeft) {
        GameController::OnShootFinished(movesLeft);
        RunSeconds(0.5f);
    }

    GameScene& scene() { return *CurrentLevelScene().gameScene; }
    GameSceneMenu& menu() { return *CurrentLevelScene().menu; }
    IngamePopupManager& popups() { return *CurrentLevelScene().popups; }
    engine::GameObject* Popup(PopupType type) { return popups().popups.at(type); }
    bool IsOpen(PopupType type) { return popups().IsOpen(type); }
    /// The text of the child at `path` under `root`.
    static std::string TextAt(engine::GameObject* root, const std::string& path) {
        engine::GameObject* child = root ? root->FindChild(path) : nullptr;
        auto* text = child ? child->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : std::string("<missing " + path + ">");
    }
    static engine::Button* ButtonAt(engine::GameObject* root, const std::string& path) {
        engine::GameObject* child = root ? root->FindChild(path) : nullptr;
        return child ? child->GetComponent<engine::Button>() : nullptr;
    }
    static bool Visible(engine::GameObject* root, const std::string& path) {
        engine::GameObject* child = root ? root->FindChild(path) : nullptr;
        return child && child->activeInHierarchy();
    }

    fs::path fixtures_;
    testing_support::TempDir assets_;
};

}  // namespace level_testing

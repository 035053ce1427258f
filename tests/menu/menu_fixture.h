#pragma once
// The game from its loading scene, headless: the scenes registered, level files of our own
// (tests/menu/fixtures/Levels) in a folder of their own, and helpers to move through the flow.

#include <filesystem>
#include <string>

#include "hubs/hub_state.h"
#include "hubs/level_session.h"
#include "hubs/scene_index.h"
#include "level/game_scene.h"
#include "level/game_scene_menu.h"
#include "level/level_scene.h"
#include "level/tutorial_hints.h"
#include "menu/loading_scene.h"
#include "menu/main_scene.h"
#include "menu/scenes.h"
#include "model/main_model.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/remote_config_service.h"
#include "platform/settings_store.h"
#include "popups/popup_manager.h"
#include "popups/popup_play_game.h"
#include "tests/support/support.h"

namespace menu_testing {

using namespace hexpop;
namespace fs = std::filesystem;

class FlowTest : public testing_support::EngineTest {
  protected:
    FlowTest() {
        engine::Random::InitState(3);
        engine_->set_assetsRoot(assets_.path());
        fs::create_directories(assets_.path() / "Levels");
    }
    ~FlowTest() override {
        engine_.reset();
        engine::RemoteConfigServices::SetService(nullptr);
    }

    /// A fresh process: a new engine, the hubs reset, an empty settings store.
    void NewProcess() {
        engine_.reset();
        engine::PlayerPrefs::SetStore(nullptr);
        ResetAllHubState();
        engine_ = std::make_unique<engine::Engine>(&backend);
        engine_->set_assetsRoot(assets_.path());
        engine::Random::InitState(3);
    }

    /// A player who has dismissed every tutorial hint: the early levels play as any other.
    static void SkipTutorials() {
        for (const TutorialHint& hint : TutorialHints()) MarkHintSeen(hint);
    }

    /// Makes the one-shot fixture (two bubbles a straight shot clears) the file of `level`.
    void UseOneShotLevel(int level) {
        fs::copy_file(testing_support::SourceDir() / "tests/menu/fixtures/Levels/level-one-shot.txt",
                      assets_.path() / "Levels" / ("level-" + std::to_string(level) + ".txt"),
                      fs::copy_options::overwrite_existing);
    }

    /// Registers the scenes and opens the loading scene, as the game starts.
    void StartGame() {
        RegisterScenes();
        engine::SceneManager::LoadScene(SceneIndex::Loading);
        RunFrames(1);
    }
    /// Opens a scene directly, with the player's state loaded and the services started, as the
    /// loading scene would have done.
    void OpenScene(int index) {
        RegisterScenes();
        MainModel::LoadUserInfo();
        StartServices();
        engine::SceneManager::LoadScene(index);
        RunFrames(1);
    }

    static std::string Scene() { return engine::SceneManager::GetActiveScene().name; }
    static double Now() { return engine::Time::timeAsDouble(); }

    template <typename F>
    bool RunUntil(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            RunFrames(1);
        }
        return done();
    }
    bool RunUntilScene(const std::string& name, float seconds = 15) {
        return RunUntil([&] { return Scene() == name; }, seconds);
    }

    static LoadingScene* Loading() {
        engine::GameObject* go = engine::GameObject::Find("loading-canvas");
        return go ? go->GetComponent<LoadingScene>() : nullptr;
    }
    static MainScene* Menu() {
        engine::GameObject* go = engine::GameObject::Find("menu-canvas");
        return go ? go->GetComponent<MainScene>() : nullptr;
    }

    /// Runs until the menu's start-up mask lets taps through (7.3 s after the menu opened).
    void WaitForMenuButtons() {
        ASSERT_NE(Menu(), nullptr);
        ASSERT_TRUE(RunUntil([] { return !Menu()->m_startUpMask->activeSelf(); }, 8));
    }

    /// The menu's play button (once the start-up mask is down), then the level-start popup's
    /// once it has opened.
    void PlayFromMenu() {
        WaitForMenuButtons();
        Tap(Menu()->m_playButton);
        RunSeconds(0.4f);  // the popup scales open
        ASSERT_TRUE(Menu()->m_popups->IsOpen(PopupType::PlayGame));
        engine::GameObject* popup = Menu()->m_popups->PopupObject(PopupType::PlayGame);
        ASSERT_NE(popup, nullptr);
        Tap(popup->GetComponent<PopupPlayGame>()->m_btnPlay);
    }

    /// Touches the centre of `button` for a frame and lets go, as a finger would.
    void Tap(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        const engine::Rect r = button->gameObject().GetComponent<engine::RectTransform>()->canvasRect();
        const engine::Vec2 c = r.center();
        const engine::Vec2 screen{
            (c.x + engine::kCanvasWidth / 2) * engine::Screen::width() / engine::kCanvasWidth,
            (c.y + engine::kCanvasHeight / 2) * engine::Screen::height() / engine::kCanvasHeight};
        backend.SetPointer(screen, true);
        RunFrames(1);
        backend.SetPointer(screen, false);
        RunFrames(1);
    }

    /// Plays the running one-shot level to its win: waits for play, fires straight up, waits for
    /// the result screen's buttons.
    void WinOneShotLevel() {
        ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Playing; }, 15));
        ASSERT_TRUE(RunUntil([] { return !MainModel::attempt.isShooting; }, 5));
        const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint({0, 3, 0});
        backend.SetPointer({s.x, s.y}, true);
        RunFrames(1);
        backend.SetPointer({s.x, s.y}, false);
        RunFrames(1);
        ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Won; }, 15));
        RunSeconds(2);  // stars and the gift bar
    }

    testing_support::TempDir assets_;
};

}  // namespace menu_testing

// The scene moves between "Main" and "Level": the menu's play button, the level's exits (home,
// replay, restart, next with the return rule), the fade between them, and many round trips.

#include <gtest/gtest.h>

#include "hubs/main_controller.h"
#include "platform/engine/ui/image.h"
#include "popups/ingame_popup_manager.h"
#include "tests/menu/menu_fixture.h"
#include "ui/fade_transition.h"

namespace menu_testing {
namespace {

class SceneMovesTest : public FlowTest {
  protected:
    /// Counts scene activations from now on.
    void CountLoads() {
        loads_ = 0;
        watch_ = engine::SceneManager::sceneLoaded().Subscribe([this](engine::Scene) { ++loads_; });
    }
    bool RunUntilNextScene(float seconds = 5) {
        return RunUntil([this] { return loads_ > 0; }, seconds);
    }
    static engine::Button* PauseButton(const char* name) {
        engine::GameObject* pause = CurrentLevelScene().popups->popups.at(PopupType::PauseSetting);
        engine::GameObject* button = pause ? pause->FindChild(std::string("content/") + name) : nullptr;
        return button ? button->GetComponent<engine::Button>() : nullptr;
    }
    /// The level is playing; pause it and press `name` on the pause panel.
    void PauseAndPress(const char* name) {
        ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Playing; }, 15));
        ASSERT_TRUE(RunUntil([] { return !MainModel::attempt.isShooting; }, 5));
        Tap(CurrentLevelScene().gameScene->m_btnPause);
        RunSeconds(0.5f);
        Tap(PauseButton(name));
    }

    int loads_ = 0;
    engine::Subscription watch_;
};

TEST_F(SceneMovesTest, ThePlayButtonStartsTheStoredMapLevelBehindAFadeThatClearsInTheLevel) {
    UseOneShotLevel(9);
    engine::PlayerPrefs::SetInt("top-level", 8);
    engine::PlayerPrefs::SetInt("map-level", 9);
    engine::PlayerPrefs::SetInt("spin-quantity", 0);  // no free spin: the wheel does not open itself
    OpenScene(SceneIndex::Main);
    ASSERT_EQ(Scene(), "Main");
    std::vector<int> requested;
    engine::Subscription watch =
        MainController::onLoadLevelEvent.Subscribe([&](int l) { requested.push_back(l); });

    PlayFromMenu();
    EXPECT_EQ(requested, std::vector<int>{9});
    ASSERT_TRUE(Menu()->fade->loading());
    RunSeconds(0.9f);
    EXPECT_EQ(Scene(), "Main") << "the fade takes its second";
    ASSERT_TRUE(RunUntilScene("Level", 1));
    // The level's first frame is covered, and the cover lets taps through while it clears.
    engine::Image* mask = CurrentLevelScene().menu->fade->mask;
    EXPECT_TRUE(mask->gameObject().activeInHierarchy());
    EXPECT_GT(mask->color.a, 0.9f);
    EXPECT_FALSE(mask->raycastTarget);
    RunSeconds(0.6f);
    EXPECT_FALSE(mask->gameObject().activeInHierarchy());
    ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Playing; }, 15));
    EXPECT_EQ(CurrentLevelScene().gameScene->currentLevel, 9);
}

TEST_F(SceneMovesTest, EachExitOfTheLevelGoesWhereTheTableSays) {
    struct Case {
        const char* name;
        int topLevel, level;
        bool win;
        const char* press;  // a result button, or a pause-panel button when the level is not won
        const char* scene;
        int mapLevel;
        bool nextLevelOnClick;
    };
    const Case cases[] = {
        // The result screen shows home and replay from level 6 on, the HUD its pause button from 8.
        {"home from the result screen", 6, 7, true, "home", "Main", 7, false},
        {"home from the pause panel", 7, 8, false, "home", "Main", 8, false},
        {"replay after a win", 6, 7, true, "replay", "Level", 7, false},
        {"restart from the pause panel", 7, 8, false, "restart", "Level", 8, false},
        {"next, the next level plays", 1, 2, true, "next", "Level", 3, false},
        {"next onto levelBackToMain after the top level", 4, 5, true, "next", "Main", 6, true},
        {"next after an old level onto a feature level", 10, 5, true, "next", "Main", 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewProcess();
        SkipTutorials();  // the early levels' hints would wait for a tap
        UseOneShotLevel(c.level);
        UseOneShotLevel(c.level + 1);
        engine::PlayerPrefs::SetInt("top-level", c.topLevel);
        engine::PlayerPrefs::SetInt("map-level", c.level);
        OpenScene(SceneIndex::Level);
        if (c.win) {
            WinOneShotLevel();
            GameSceneMenu* menu = CurrentLevelScene().menu.get();
            engine::GameObject* button = menu->winPanel->FindChild(c.press);
            ASSERT_NE(button, nullptr);
            CountLoads();
            Tap(button->GetComponent<engine::Button>());
        } else {
            CountLoads();
            PauseAndPress(c.press);
        }
        ASSERT_TRUE(RunUntilNextScene());
        EXPECT_EQ(Scene(), c.scene);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("map-level", 0), c.mapLevel);
        EXPECT_EQ(MainModel::menu.nextLevelOnClick, c.nextLevelOnClick);
    }
}

TEST_F(SceneMovesTest, RoundTripsBetweenMenuAndLevelLeaveNoObjectsBehind) {
    UseOneShotLevel(9);
    engine::PlayerPrefs::SetInt("top-level", 8);
    engine::PlayerPrefs::SetInt("map-level", 9);
    engine::PlayerPrefs::SetInt("spin-quantity", 0);  // no free spin: the wheel does not open itself
    OpenScene(SceneIndex::Main);
    std::vector<std::size_t> inMenu;
    for (int cycle = 0; cycle < 4; ++cycle) {
        PlayFromMenu();
        ASSERT_TRUE(RunUntilScene("Level", 3));
        PauseAndPress("home");
        ASSERT_TRUE(RunUntilScene("Main", 3));
        RunSeconds(1);  // the arrival fade and any sounds of the exit are over
        inMenu.push_back(engine_->objectCount());
    }
    for (std::size_t i = 1; i < inMenu.size(); ++i) EXPECT_EQ(inMenu[i], inMenu[0]) << "cycle " << i;
}

}  // namespace
}  // namespace menu_testing

// The menu shell: the top bar's figures, a reward shown over it, and the level a selection stores.

#include <gtest/gtest.h>

#include "hubs/main_controller.h"
#include "platform/engine/ui/text.h"
#include "popups/popup_manager.h"
#include "tests/menu/menu_fixture.h"
#include "ui/fade_transition.h"

namespace menu_testing {
namespace {

// Opens the menu scene directly and checks that its widgets, the player's data and the settings
// store agree. Each test starts a fresh process, seeds what it needs and calls OpenScene(), then
// acts through MainController rather than through taps. Effects that take time, such as a popup
// closing or a fade, are awaited by stepping frames with a time limit.
class MainSceneTest : public FlowTest {};

// The level shown is top-level + 1, held at 1115: 8 gives "Level 9" and 1115 stays "Level 1115".
// Coins are grouped with the separator of the device language, while stars are printed without
// one, as 3345 shows.
TEST_F(MainSceneTest, TheTopBarShowsStarsCoinsAndTheNextLevel) {
    const struct {
        int stars, coins, topLevel;
        const char* language;
        const char* starsText;
        const char* coinsText;
        const char* levelText;
    } cases[] = {
        {0, 0, 0, "English", "0", "0", "Level 1"},
        {21, 12500, 8, "English", "21", "12,500", "Level 9"},
        {21, 12500, 8, "Vietnamese", "21", "12.500", "Level 9"},
        {3345, 1234567, 1115, "English", "3345", "1,234,567", "Level 1115"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelText);
        NewProcess();
        engine_->device().systemLanguage = c.language;
        engine::PlayerPrefs::SetInt("user-star", c.stars);
        engine::PlayerPrefs::SetInt("user-coin", c.coins);
        engine::PlayerPrefs::SetInt("top-level", c.topLevel);
        // The loading scene is skipped, so the stored figures are read into the model here, before
        // the menu shows them.
        MainModel::LoadUserInfo();
        OpenScene(SceneIndex::Main);
        MainScene* menu = Menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->m_starsText->text, c.starsText);
        EXPECT_EQ(menu->m_coinText->text, c.coinsText);
        EXPECT_EQ(menu->m_levelText->text, c.levelText);
    }
}

TEST_F(MainSceneTest, ARewardInTheMenuIsPaidAtOnceAndTheTopBarFollowsWhenThePopupHasClosed) {
    NewProcess();
    OpenScene(SceneIndex::Main);
    MainScene* menu = Menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->m_popups, nullptr);
    MainController::ShowRewardPopup(0, 250);  // coins
    // Requested while the first reward is still on screen; its bombs must be credited without
    // waiting for that popup to close.
    MainController::ShowRewardPopup(1, 2);    // two bombs
    EXPECT_EQ(MainModel::player.totalCoin, 250);
    EXPECT_EQ(MainModel::player.boosterPool[Booster::Bomb], 2);
    EXPECT_TRUE(menu->m_popups->IsOpen(PopupType::Gift));
    EXPECT_EQ(menu->m_coinText->text, "0") << "the top bar waits for the popup";
    EXPECT_TRUE(RunUntil([&] { return !menu->m_popups->IsOpen(PopupType::Gift); }, 20));
    // Gives the top bar time to reach its new figure after the popup has gone.
    RunFrames(30);
    EXPECT_EQ(menu->m_coinText->text, "250");
}

TEST_F(MainSceneTest, ASelectedLevelOutOfRangeBecomesTheNextOrTheLastLevelAndItsStartPopupOpens) {
    // With top-level 7, -1 stores 8, the level after it, and 1116 stores 7, the top level itself.
    // 5 and 1115 are in range and are stored unchanged.
    const struct { int selected, stored; } cases[] = {{5, 5}, {-1, 8}, {1116, 7}, {1115, 1115}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        NewProcess();
        engine::PlayerPrefs::SetInt("top-level", 7);
        OpenScene(SceneIndex::Main);
        MainController::LoadGameScene(c.selected);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("map-level", 0), c.stored);
        EXPECT_TRUE(Menu()->m_popups->IsOpen(PopupType::PlayGame));
        EXPECT_FALSE(Menu()->fade->loading()) << "nothing moves before the popup's play";
    }
}

TEST_F(MainSceneTest, BackToMainSceneFadesIntoTheMenuAgainLeavingChallengeModeOnlyWhenAskedTo) {
    for (bool reset : {true, false}) {
        SCOPED_TRACE(reset);
        NewProcess();
        OpenScene(SceneIndex::Main);
        MainModel::attempt.isChallengeLevel = true;
        int loads = 0;
        // Counts loads because the scene name is "Main" before and after and could not show that
        // the scene was opened again. Subscribing after OpenScene() leaves the first load out of
        // the count.
        engine::Subscription watch =
            engine::SceneManager::sceneLoaded().Subscribe([&](engine::Scene) { ++loads; });
        MainController::BackToMainScene(reset);
        ASSERT_TRUE(RunUntil([&] { return loads > 0; }, 2));
        EXPECT_EQ(Scene(), "Main");
        EXPECT_EQ(MainModel::attempt.isChallengeLevel, !reset);
    }
}

}  // namespace
}  // namespace menu_testing

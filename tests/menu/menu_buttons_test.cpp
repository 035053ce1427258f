// The menu's buttons: shown by the unlock gates, each asking for its popup, the challenge switch,
// the quest button's count, the play key and the next new bubble.

#include <gtest/gtest.h>

#include "menu/panel_next_obj.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "tests/menu/menu_scene_fixture.h"

namespace menu_testing {
namespace {

class MenuButtonsTest : public MenuSceneTest {
  protected:
    // Reads the button's own switch and ignores its parents, so a button counts as shown even
    // while the content around it is inactive.
    static bool Shown(engine::Button* button) { return button->gameObject().activeSelf(); }
};

TEST_F(MenuButtonsTest, EachFeatureButtonIsShownFromItsUnlockLevel) {
    // The gates compare with the next level, which is the stored top level plus one. A top level
    // of 6 means next level 7 and no feature button, and 7 means next level 8, where the lucky
    // spin appears.
    const struct {
        int topLevel;
        bool piggyIntroduced;
        int attempts;
        bool daily, spin, piggy, quest, challenge;
    } cases[] = {
        {6, true, 1, false, false, false, false, false},  // next level 7: nothing yet
        {7, true, 1, false, true, false, false, false},   // 8: the lucky spin
        {10, false, 1, true, true, false, false, false},  // 11: the piggy waits for its introduction
        {10, true, 1, true, true, true, false, false},    // … and shows once introduced
        {16, true, 1, true, true, true, true, true},      // 17: quests and the challenge
        {16, true, 0, true, true, true, true, false},     // no challenge attempt left today
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "top " << c.topLevel << " attempts " << c.attempts);
        // The restart gives an empty settings store. The values must be written after it and
        // before OpenMenu, which loads the player's state from them.
        Restart();
        engine::PlayerPrefs::SetInt("top-level", c.topLevel);
        // The stored flag runs the other way round from the table's column: 0 stands for an
        // introduced piggy and 1 for one still waiting.
        engine::PlayerPrefs::SetInt("new-feature", c.piggyIntroduced ? 0 : 1);
        engine::PlayerPrefs::SetInt("challenge-attemp", c.attempts);
        Stamp("challenge-rewards-time", kNoon);  // today's attempts are as stored
        MainScene* menu = OpenMenu();
        EXPECT_EQ(Shown(menu->m_btnDaily), c.daily);
        EXPECT_EQ(Shown(menu->m_btnLuckySpin), c.spin);
        EXPECT_EQ(Shown(menu->m_btnPiggy), c.piggy);
        EXPECT_EQ(Shown(menu->m_btnQuest), c.quest);
        EXPECT_EQ(Shown(menu->m_btnChallenge), c.challenge);
        // These five buttons have no unlock gate and must be shown in every row, even at the
        // lowest top level.
        for (engine::Button* always : {menu->m_btnRescue, menu->m_btnCoinAds, menu->m_btnSetting,
                                       menu->m_btnRating, menu->m_playButton})
            EXPECT_TRUE(Shown(always));
    }
}

TEST_F(MenuButtonsTest, EachFeatureButtonAsksForItsPopupWithTheClickSound) {
    engine::PlayerPrefs::SetInt("top-level", 19);
    engine::PlayerPrefs::SetInt("new-feature", 0);
    engine::PlayerPrefs::SetString("user-rescue-girl", "12");
    Stamp("daily-rewards-time", kNoon);  // today's reward claimed: the calendar does not open itself
    engine::PlayerPrefs::SetInt("spin-quantity", 0);  // nor the wheel
    MainScene* menu = OpenMenu();
    WaitForMenuButtons();
    // Drops whatever the menu asked for by itself during start-up, so that the first tap is judged
    // by its own request.
    requested.clear();
    const struct {
        engine::Button* button;
        PopupType popup;
    } cases[] = {
        {menu->m_btnQuest, PopupType::Quest},          {menu->m_btnCoinAds, PopupType::CoinAds},
        {menu->m_btnDaily, PopupType::DailyReward},    {menu->m_btnPiggy, PopupType::Piggy},
        {menu->m_btnLuckySpin, PopupType::LuckySpin},  {menu->m_btnRescue, PopupType::RescueCollection},
        {menu->m_btnSetting, PopupType::PauseSetting},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.popup));
        // The recording is emptied before the tap, so the first name in it afterwards is the sound
        // of this click.
        backend.recordedAudio().Clear();
        Tap(c.button);
        ASSERT_FALSE(requested.empty());
        EXPECT_EQ(requested.back().type, c.popup);
        const std::vector<std::string> sounds = backend.recordedAudio().names();
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.front(), "common_button");
        // Gives an opened panel time to finish its opening move before Back closes it. The second
        // wait lets the closing end, so that the panel does not cover the next button.
        RunSeconds(0.4f);
        Menu()->m_popups->Back();  // closes the settings panel; the others are not in the menu yet
        RunSeconds(0.4f);
    }
    // The stored list held 12. After the rescue collection was opened from its button, the list of
    // girls already seen holds the same entry.
    EXPECT_EQ(MainModel::player.playerOldRescueGirls, std::vector<int>{12}) << "the album has been seen";
}

TEST_F(MenuButtonsTest, TheChallengeButtonSwitchesToTheChallengeScreenAndItsCloseButtonBack) {
    engine::PlayerPrefs::SetInt("top-level", 19);
    Stamp("daily-rewards-time", kNoon);               // no calendar over the buttons
    engine::PlayerPrefs::SetInt("spin-quantity", 0);  // nor the wheel
    MainScene* menu = OpenMenu();
    WaitForMenuButtons();
    Tap(menu->m_btnChallenge);
    // The tap sets the attempt's flag and swaps the two contents together. Flag and visible
    // content have to agree, because the menu chooses its content by the flag when it opens again.
    EXPECT_TRUE(MainModel::attempt.isChallengeLevel);
    EXPECT_FALSE(menu->m_mainContent->activeSelf());
    EXPECT_TRUE(menu->m_challengeContent->activeSelf());
    Tap(menu->m_btnCloseChallenge);
    EXPECT_FALSE(MainModel::attempt.isChallengeLevel);
    EXPECT_TRUE(menu->m_mainContent->activeSelf());
    EXPECT_FALSE(menu->m_challengeContent->activeSelf());

    MainModel::attempt.isChallengeLevel = true;  // back from a challenge level
    // ReopenMenu loads the scene without loading the player's state again, so the flag set above
    // is what the new menu sees. The old pointer belongs to the scene that was left and has to be
    // replaced.
    menu = ReopenMenu();
    EXPECT_TRUE(menu->m_challengeContent->activeSelf());
}

TEST_F(MenuButtonsTest, TheQuestButtonCountsTheStageAndHidesOnceTheDayIsDone) {
    // The first case shows a count of 40 against a target of 100. In the second the count of 99 is
    // above the target of 15 and is shown capped, as 15/15. In the third, stage 3 means no stage
    // is left and the button goes.
    const struct {
        const char* quest;  // type,stage,count
        bool shown;
        const char* count;
    } cases[] = {{"2,0,40", true, "40/100"}, {"6,1,99", true, "15/15"}, {"1,3,0", false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quest);
        Restart();
        engine::PlayerPrefs::SetInt("top-level", 19);
        engine::PlayerPrefs::SetString("user-daily-quest", c.quest);
        // A stamp from today keeps the stored quest, as the start of a new day would replace its
        // progress.
        Stamp("quest-rewards-time", kNoon);
        MainScene* menu = OpenMenu();
        RunSeconds(0.5f);
        EXPECT_EQ(menu->m_btnQuest->gameObject().activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(menu->m_questCount->text, c.count);
        }
        // The refresh runs the button's gate a second time. A finished quest must stay hidden
        // then, although the top level of 19 is past the unlock level.
        MainController::LoadMainScene();  // the menu refreshes itself (the map corrected the stars)
        EXPECT_EQ(menu->m_btnQuest->gameObject().activeSelf(), c.shown);
    }
}

TEST_F(MenuButtonsTest, AStageReachedOutsideTheDaysFirstPopupOpensTheQuestAtOnce) {
    engine::PlayerPrefs::SetInt("top-level", 19);
    // The fields are type, stage and count: quest type 0 in its first stage with a count of 100,
    // which reaches that stage's target.
    engine::PlayerPrefs::SetString("user-daily-quest", "0,0,100");
    engine::PlayerPrefs::SetInt("user-quest-reset", 0);
    Stamp("quest-rewards-time", kNoon);
    OpenMenu();
    RunSeconds(0.5f);
    // The whole list is compared, so the quest popup must be requested exactly once and nothing
    // else may be asked for in the first half second.
    EXPECT_EQ(Types(), std::vector<PopupType>{PopupType::Quest});
}

TEST_F(MenuButtonsTest, ReturnPressesThePlayButtonOnceTheMaskIsDown) {
    // The next level is 7, below the unlock levels of the feature buttons, so no feature popup
    // mixes with the request that the key makes.
    engine::PlayerPrefs::SetInt("top-level", 6);
    engine::PlayerPrefs::SetInt("map-level", 5);
    OpenMenu();
    backend.PressKey(engine::KeyCode::Return);
    RunFrames(2);
    // The start-up mask is still up, so the key has to be ignored just as a tap would be.
    EXPECT_TRUE(requested.empty());
    WaitForMenuButtons();
    backend.PressKey(engine::KeyCode::Return);
    RunFrames(2);
    // The list was not cleared after the first press. One entry therefore also proves that the
    // early key press was not kept and carried out later.
    EXPECT_EQ(Types(), std::vector<PopupType>{PopupType::PlayGame});
}

TEST_F(MenuButtonsTest, TheNextObjectPanelNamesTheNextNewBubbleAndOpensItsLockWhenItIsNear) {
    // The panel names the first bubble level that is not done yet: 7 up to top level 6, then 15.
    // The lock opens close to it, as with top level 5 and bubble 7, but stays shut with top level
    // 0 or with 15 still eight levels away. At 200 no bubble is left to name.
    const struct {
        int topLevel;
        const char* text;
        int shownItem;  // its level
        bool lockOpens;
    } cases[] = {{0, "Level 7", 7, false},   {5, "Level 7", 7, true},    {6, "Level 7", 7, true},
                 {7, "Level 15", 15, false}, {68, "Level 69", 69, true}, {200, "Level ???", 9999, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topLevel);
        Restart();
        engine::PlayerPrefs::SetInt("top-level", c.topLevel);
        PanelNextObj* panel = OpenMenu()->m_panelNextObj;
        // One second lets the lock's opening finish, so that its scale is read at the end value.
        RunSeconds(1);
        EXPECT_EQ(panel->m_levelIndex->text, c.text);
        // The item of the expected level must be active and the others inactive, so two bubbles
        // can never show at once in the panel.
        for (const TutorialItem& item : panel->m_newObjs)
            EXPECT_EQ(item.m_item->activeSelf(), item.m_tutorialLevel == c.shownItem) << item.m_tutorialLevel;
        // An opened lock has shrunk to scale 0, while a closed one keeps its full scale of 1.
        EXPECT_FLOAT_EQ(panel->m_lock->transform().localScale().x, c.lockOpens ? 0.f : 1.f);
    }
}

}  // namespace
}  // namespace menu_testing

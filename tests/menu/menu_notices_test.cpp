// The menu's notices and requests to the outside: the sliding no-video notice, the blocking
// no-internet notice, the in-app review, and the texts of a selected level.

#include <gtest/gtest.h>

#include <algorithm>

#include "menu/menu_notices.h"
#include "model/remote_config.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "tests/menu/menu_scene_fixture.h"

namespace menu_testing {
namespace {

class MenuNoticesTest : public MenuSceneTest {
  protected:
    // The notice moves by its anchored position, so its height is read from there and compared
    // with the rest position the menu keeps.
    static float NoticeY(MainScene* menu) {
        return menu->m_noVideoNotice->gameObject()
            .GetComponent<engine::RectTransform>()
            ->anchoredPosition()
            .y;
    }
    // The popup object is used without a null check, so a level must have been selected through
    // LoadGameScene before this is called.
    PopupPlayGame* PlayPopup() {
        return Menu()->m_popups->PopupObject(PopupType::PlayGame)->GetComponent<PopupPlayGame>();
    }
};

TEST_F(MenuNoticesTest, TheNoVideoNoticeSlidesDownWaitsAndGoesAndASecondOneRestartsFromTheTop) {
    MainScene* menu = OpenMenu();
    // The rest position is taken from the menu before anything moves. The notice slides 1100 units
    // down from it and returns to it at the end.
    const float rest = menu->m_startPosNoVideo.y;
    engine::GameObject* notice = &menu->m_noVideoNotice->gameObject();
    EXPECT_FALSE(notice->activeSelf());

    MainController::ShowNotice("No Video ads are available at the moment");
    EXPECT_TRUE(notice->activeSelf());
    RunSeconds(0.6f);
    EXPECT_NEAR(NoticeY(menu), rest - 1100, 0.5f);
    EXPECT_EQ(menu->m_noVideoNotice->m_text->text, "No Video ads are available at the moment");

    MainController::ShowNotice("again");
    // No frame runs between the call and this check: the jump back to the rest position and the
    // new text happen inside ShowNotice itself.
    EXPECT_FLOAT_EQ(NoticeY(menu), rest) << "the second notice starts from the rest position";
    EXPECT_EQ(menu->m_noVideoNotice->m_text->text, "again");
    // This is 3.2 s after the first notice and 2.6 s after the second. A notice is gone 3.1 s
    // after it was shown, so a hide left over from the first would already have taken effect here.
    RunSeconds(2.6f);
    EXPECT_TRUE(notice->activeSelf()) << "the first notice's moves were stopped";
    RunSeconds(0.5f);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_FLOAT_EQ(NoticeY(menu), rest);
}

TEST_F(MenuNoticesTest,
       OfflineFromItsLevelTheNoInternetNoticeCoversTheMenuAfterStartUpUntilTheNetworkReturns) {
    // The gate looks at the next level: top level 23 gives 24 and no notice, 24 gives 25 and the
    // notice.
    for (int top : {23, 24}) {
        SCOPED_TRACE(top);
        Restart();
        engine::PlayerPrefs::SetInt("top-level", top);
        Stamp("daily-rewards-time", kNoon);               // no calendar among the start-up popups
        engine::PlayerPrefs::SetInt("spin-quantity", 0);  // nor the wheel
        // The network is switched off before the menu opens, so the menu is offline from its first
        // frame.
        network_->online = false;
        MainScene* menu = OpenMenu();
        // The two waits lie on either side of the end of start-up at 7.3 s: 7.2 s is just before
        // it and 7.4 s just after.
        RunSeconds(7.2f);
        EXPECT_FALSE(menu->m_popupNoInternet->activeSelf()) << "not during start-up";
        RunSeconds(0.2f);
        EXPECT_EQ(menu->m_popupNoInternet->activeSelf(), top == 24) << "from next level 25 on";
        if (top != 24) continue;
        // The notice counts as an open popup while it covers the menu. The flag must be cleared
        // together with it, one frame after the network returns.
        EXPECT_TRUE(MainModel::attempt.showingPopup);
        network_->online = true;
        RunFrames(1);
        EXPECT_FALSE(menu->m_popupNoInternet->activeSelf());
        EXPECT_FALSE(MainModel::attempt.showingPopup);
    }
}

TEST_F(MenuNoticesTest, TheRatingButtonOpensTheConfiguredGamePageAndNothingWithoutOne) {
    const struct {
        const char* page;
        const char* failure;
        std::size_t opened;
    } cases[] = {
        {"https://example.org/hexpop", "", 1}, {"", "", 0}, {"https://example.org/hexpop", "NoBrowser", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Restart();
        // The browser and the log outlive Restart, which clears only the popup requests, so both
        // are emptied here by hand.
        browser_->opened.clear();
        browser_->failWith = c.failure;
        log.clear();
        RemoteConfig::values.gamePageUrl = c.page;
        MainScene* menu = OpenMenu();
        WaitForMenuButtons();
        Tap(menu->m_btnRating);
        // The failing browser still records the address it was asked for, so the third case
        // expects one entry too. The size is asserted first because front() needs an entry.
        ASSERT_EQ(browser_->opened.size(), c.opened);
        if (c.opened) {
            EXPECT_EQ(browser_->opened.front(), c.page);
        }
        // Checks both directions: the browser's error reaches the log when it fails, and no such
        // line appears in the other cases.
        EXPECT_EQ(Logged("[ERROR] - NoBrowser"), std::string(c.failure) == "NoBrowser");
    }
}

TEST_F(MenuNoticesTest, AtTheRatingLevelTheStartUpAsksForAReviewOrOpensTheRateUsPopup) {
    for (bool inAppReview : {true, false}) {
        SCOPED_TRACE(inAppReview);
        Restart();
        browser_->opened.clear();
        RemoteConfig::values.gamePageUrl = "https://example.org/hexpop";
        RemoteConfig::values.showInAppReview = inAppReview;
        // One below the configured level, because the start-up compares the next level: with this
        // top level the next one is exactly the rating level.
        engine::PlayerPrefs::SetInt("top-level", RemoteConfig::values.levelShowPopupRateUs - 1);
        engine::PlayerPrefs::SetInt("new-feature", 0);
        OpenMenu();
        RunSeconds(1.5f);
        EXPECT_EQ(browser_->opened.size(), inAppReview ? 1u : 0u);
        const std::vector<PopupType> types = Types();
        // Other start-up popups may be in the list as well, so only the RateUs entries are
        // counted. Exactly one of the two ways, page or popup, may be used.
        EXPECT_EQ(std::count(types.begin(), types.end(), PopupType::RateUs), inAppReview ? 0 : 1);
    }
}

TEST_F(MenuNoticesTest, ASelectedLevelNamesItselfAndItsMovesAndAChallengeStepItsStep) {
    engine::PlayerPrefs::SetInt("top-level", 30);
    engine::PlayerPrefs::SetInt("new-feature", 0);  // no piggy introduction in between
    // The list is read by level, starting with level 1: level 4 takes the fourth number, 23, which
    // appears in the popup's description.
    engine::PlayerPrefs::SetString("levels-move-count", "20,21,22,23,24");
    engine::PlayerPrefs::SetString("current-challenge-levels", "9004,9011,9002");
    Stamp("challenge-rewards-time", kNoon);           // today's set
    Stamp("daily-rewards-time", kNoon);               // and today's reward claimed
    engine::PlayerPrefs::SetInt("spin-quantity", 0);  // nor the wheel
    OpenMenu();
    MainController::LoadGameScene(4);
    RunSeconds(0.4f);
    EXPECT_EQ(PlayPopup()->m_levelText->text, "Level 4");
    EXPECT_EQ(PlayPopup()->m_descriptionText->text, "Pop all bubbles in 23 moves!");
    // Closes the popup of level 4, so that the texts read next come from the popup opened for the
    // challenge level.
    Menu()->m_popups->Back();
    RunSeconds(0.4f);

    // The flag must be set before the level is selected, since it decides whether the popup names
    // a level or a step.
    MainModel::attempt.isChallengeLevel = true;
    MainController::LoadGameScene(9011);
    RunSeconds(0.4f);
    // Level 9011 is second in the stored set and is shown as step 2, without a number of moves.
    // The map level keeps the real number, 9011.
    EXPECT_EQ(PlayPopup()->m_levelText->text, "Level 2");
    EXPECT_EQ(PlayPopup()->m_descriptionText->text, "Pop all bubbles");
    EXPECT_EQ(MainModel::GetMapLevel(), 9011);
    EXPECT_TRUE(Logged("check challenge level: 9011"));
}

}  // namespace
}  // namespace menu_testing

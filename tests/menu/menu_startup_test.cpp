// The menu's start-up: the due popups requested in order 0.8 s after it opens, the daily resets,
// the mask over the buttons, the badges following the clock, the countdowns on the buttons.

#include <gtest/gtest.h>

#include "model/remote_config.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/text.h"
#include "tests/menu/menu_scene_fixture.h"

namespace menu_testing {
namespace {

// Drives the opened menu scene through its first seconds and checks what the player would see and
// what gets stored. A test that needs a certain state writes its preferences and time stamps
// before OpenMenu, because the start-up works from them, and then lets RunSeconds carry the timers
// on. Results are read from the popup requests collected in the fixture, from the active state and
// text of scene objects, and from the model with its stored keys. The collected requests pile up
// until a test clears them.
constexpr float kFrame = 1.f / 60;

class MenuStartUpTest : public MenuSceneTest {};

TEST_F(MenuStartUpTest, TheDuePopupsAreRequestedInOrderAndTheQuestOnlyFromTheSecondVisit) {
    // Next level 20: daily, lucky spin, quest and piggy are open; nothing was ever claimed.
    engine::PlayerPrefs::SetInt("top-level", 19);
    OpenMenu();
    RunSeconds(1.2f);
    EXPECT_EQ(Types(),
              (std::vector<PopupType>{PopupType::DailyReward, PopupType::LuckySpin, PopupType::NewFeature}))
        << "first visit of the run: no quest popup although one is due";
    // The tolerance is two and a half frames, about 0.042 s, because a delay that ends between two
    // frames is noticed on the next one.
    for (const Request& r : requested) EXPECT_NEAR(r.after, 0.8, 2.5 * kFrame);
    EXPECT_EQ(MainModel::menu.mainscenePopupCount, 0);
    EXPECT_FALSE(MainModel::player.canShowNewFeature) << "the piggy is introduced once";

    // Without this the second visit's requests would be appended to the first visit's and the
    // exact list below could not match.
    requested.clear();
    ReopenMenu();
    RunSeconds(1.2f);
    // The new-feature popup is gone because its flag was used up on the first visit, and the quest
    // popup now takes the third place.
    EXPECT_EQ(Types(),
              (std::vector<PopupType>{PopupType::DailyReward, PopupType::LuckySpin, PopupType::Quest}));
    for (const Request& r : requested) EXPECT_NEAR(r.after, 0.8, 2.5 * kFrame);
}

TEST_F(MenuStartUpTest, TheMaskHoldsTheButtonsForSevenPointThreeSeconds) {
    MainScene* menu = OpenMenu();
    // The two runs stop at 7.2 s and 7.4 s, one on either side of the mask's end at 7.3 s.
    RunSeconds(7.2f);
    Tap(menu->m_btnSetting);
    EXPECT_TRUE(requested.empty()) << "under the mask";
    RunSeconds(0.2f);
    EXPECT_FALSE(menu->m_startUpMask->activeSelf());
    Tap(menu->m_btnSetting);
    EXPECT_EQ(Types(), std::vector<PopupType>{PopupType::PauseSetting});
}

TEST_F(MenuStartUpTest, ANewDayResetsTheDailyFeaturesOnceAndStampsThem) {
    engine::PlayerPrefs::SetInt("top-level", 19);
    engine::PlayerPrefs::SetInt("user-coin-ads-progress", 4);
    engine::PlayerPrefs::SetInt("user-spin-progress", 7);
    engine::PlayerPrefs::SetString("user-daily-quest", "3,2,150");
    engine::PlayerPrefs::SetInt("challenge-attemp", 0);
    // These four stamps decide whether a feature has had its reset today. Exactly one day back
    // makes all four due at once.
    for (const char* key :
         {"spin-progress-time", "quest-rewards-time", "challenge-rewards-time", "ads-coin-rewards-time"})
        Stamp(key, kNoon - kDay);  // yesterday
    OpenMenu();
    RunSeconds(0.5f);
    const PlayerProgress& p = MainModel::player;
    EXPECT_EQ(p.playerCoinAdsProgress, 0);
    EXPECT_EQ(p.playerSpinProgress, 0);
    EXPECT_EQ(p.playerQuestProgress, 0);
    EXPECT_EQ(p.playerQuestObjectiveProgress, 0);
    EXPECT_EQ(p.challengeAttemp, 1) << "a new day brings one challenge attempt";
    for (const char* key :
         {"spin-progress-time", "quest-rewards-time", "challenge-rewards-time", "ads-coin-rewards-time"})
        EXPECT_DOUBLE_EQ(std::stod(engine::PlayerPrefs::GetString(key)), kNoon) << key;
    EXPECT_TRUE(Menu()->m_btnChallenge->gameObject().activeSelf());

    // The same day again: the progress made since stays.
    MainModel::UpdateCoinAdsProgress(3, true);
    // The stamps now read noon of the current day, so this visit finds nothing due and the 3 must
    // survive it.
    ReopenMenu();
    RunSeconds(0.5f);
    EXPECT_EQ(MainModel::player.playerCoinAdsProgress, 3);
}

TEST_F(MenuStartUpTest, TheBadgesFollowTheClockEverySecondWhileNothingElseResets) {
    engine::PlayerPrefs::SetInt("top-level", 19);
    engine::PlayerPrefs::SetInt("spin-quantity", 0);
    // 13 is in the first list but missing from the second, and that difference lights the rescue
    // badge.
    engine::PlayerPrefs::SetString("user-rescue-girl", "12,13");
    engine::PlayerPrefs::SetString("user-old-rescue-girl", "12");
    clock_->SetNow(kNoon + 11 * 3600 + 59 * 60 + 58);  // 23:59:58
    // Both stamps carry the present moment, two seconds before midnight, so the daily reward
    // counts as claimed and the quest as already reset.
    for (const char* key : {"daily-rewards-time", "quest-rewards-time"}) Stamp(key, clock_->Now());
    MainScene* menu = OpenMenu();
    RunSeconds(1.1f);
    EXPECT_FALSE(menu->m_dailyBadge->activeSelf()) << "claimed today";
    EXPECT_FALSE(menu->m_luckySpinBadge->activeSelf()) << "no spin left";
    EXPECT_TRUE(menu->m_rescueBadge->activeSelf()) << "a friend not yet seen in the album";
    EXPECT_FALSE(menu->m_piggyBadge->activeSelf());

    clock_->Advance(5);  // midnight passes with the menu open
    // Slightly more than one second, so that at least one of the once-a-second badge checks falls
    // after the change.
    RunSeconds(1.05f);
    EXPECT_TRUE(menu->m_dailyBadge->activeSelf());
    // 43198 s after noon is 23:59:58, the stamp written before the menu opened. The clock has
    // since reached the next day, yet the stamp must not move while the menu stays open.
    EXPECT_DOUBLE_EQ(std::stod(engine::PlayerPrefs::GetString("quest-rewards-time")), kNoon + 43198)
        << "the quest resets only at the next visit";

    // Both changes go through the model and the controller with the menu already open, so the
    // badges have to pick them up without a new visit.
    MainModel::UpdatePiggyBalance(RemoteConfig::values.piggyMaxBalanceRemote);
    MainController::UpdateSpin(1);
    RunSeconds(1.05f);
    EXPECT_TRUE(menu->m_piggyBadge->activeSelf());
    EXPECT_TRUE(menu->m_luckySpinBadge->activeSelf());
}

TEST_F(MenuStartUpTest, TheFreeSpinCountdownShowsOnTheButtonAndItsSpinHidesIt) {
    engine::PlayerPrefs::SetInt("top-level", 9);
    engine::PlayerPrefs::SetInt("spin-quantity", 0);
    // The wait for a free spin is 21600 s, six hours: 21597 s have passed and the button shows the
    // remaining 3.
    Stamp("lucky-spin-start-time", kNoon - 21597);  // three seconds left
    MainScene* menu = OpenMenu();
    // The text's parent is the object that is shown and hidden, so its active state is tested and
    // not that of the text itself.
    engine::GameObject* pill = &menu->m_luckySpinTime->transform().parent()->gameObject();
    EXPECT_TRUE(pill->activeSelf());
    EXPECT_EQ(menu->m_luckySpinTime->text, "00:00:03");
    RunSeconds(3.2f);
    EXPECT_EQ(MainModel::player.spinQuantity, 1);
    EXPECT_FALSE(pill->activeSelf());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("lucky-spin-start-time")) << "the next one starts afresh";
}

TEST_F(MenuStartUpTest, TheChallengeButtonShowsItsCountdownAndHidesWhenTheAttemptRunsOut) {
    engine::PlayerPrefs::SetInt("top-level", 19);
    // An older stamp would make the start-up treat this as a new day and hand out a fresh attempt.
    Stamp("challenge-rewards-time", kNoon);  // reset today: the attempt is the day's
    // The countdown lasts 10800 s, three hours, so 10798 s gone leaves the 2 seconds shown below.
    Stamp("challenge-start-time", kNoon - 10798);
    MainScene* menu = OpenMenu();
    engine::GameObject* button = &menu->m_btnChallenge->gameObject();
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(menu->m_challengeTimeText->text, "00:00:02");
    RunSeconds(2.2f);
    EXPECT_EQ(MainModel::player.challengeAttemp, 0);
    EXPECT_FALSE(button->activeSelf());
}

}  // namespace
}  // namespace menu_testing

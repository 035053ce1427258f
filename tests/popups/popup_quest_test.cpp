// The daily quest popup: the introduction once a day, the objective and the three steps as the
// counter stands, a reached step claimed for its coins and booster with the next step saved in the
// same tap (so quitting or closing mid-animation can never pay twice), and the refresh afterwards.

#include <gtest/gtest.h>

#include <string>

#include "model/daily_quest.h"
#include "platform/engine/ui/slider.h"
#include "platform/settings_store.h"
#include "popups/popup_quest.h"
#include "popups/popup_quest_items.h"
#include "tests/popups/menu_popups_fixture.h"

namespace popups_testing {
namespace {

// Drives the daily quest popup through its buttons and checks the stored keys beside the model.
// OpenWith writes the quest's type, step and count and the introduction flag before it opens the
// popup, because the view is read as it opens. The tests then click and wait, either with Settle
// or with RunUntil on Claiming. The claim button serves two purposes, claim and OK, so its caption
// is what tells a reached step from an unfinished one. The counter of updateQuestEvent shows
// whether the menu was told, and how often.
class PopupQuestTest : public MenuPopupsTest {
  protected:
    PopupQuestTest() : MenuPopupsTest(/*standIns=*/false) {
        refreshed_ = MainController::updateQuestEvent.Subscribe([this] { ++refreshes; });
    }
    PopupQuest& Quest() { return *host->PopupObject(PopupType::Quest)->GetComponent<PopupQuest>(); }
    void OpenWith(int type, int step, int count, bool introduced = true) {
        MainModel::UpdateQuestProgress(type, step, count, true);
        MainModel::ResetDailyQuestPopup(!introduced);
        Open(PopupType::Quest);
        Settle();
    }
    bool ClaimShown() { return Quest().m_btnClaimText->text == "Claim"; }
    bool CloseShown() { return Quest().m_btnClose->gameObject().activeSelf(); }
    std::string StepText(int step) {
        return Quest().m_questItems[static_cast<std::size_t>(step)]->m_progressText->text;
    }
    PopupQuestItems::Mark StepMark(int step) {
        return Quest().m_questItems[static_cast<std::size_t>(step)]->mark();
    }
    static std::string Saved(const char* key) { return engine::PlayerPrefs::GetString(key, "?"); }

    int refreshes = 0;

  private:
    engine::Subscription refreshed_;
};

// One claimed step: the quest as it stands before the tap, and what that tap must pay and save.
// The first case holds 120 where 100 are needed, and the saved "3,1,0" shows that the surplus of
// 20 is not carried into the next step.
struct ClaimCase {
    const char* name;
    int type, step, count;
    int coins;
    Booster booster;
    const char* savedAfter;  // "user-daily-quest" right after the tap
};

class QuestClaimTest : public PopupQuestTest, public ::testing::WithParamInterface<ClaimCase> {};

// Payment and saving are checked straight after the taps, with no frame run in between, so neither
// may wait for the animation. The later checks cover what the animation leaves behind.
TEST_P(QuestClaimTest, AReachedStepPaysItsRewardsAndSavesTheNextStepInTheSameTap) {
    const ClaimCase& c = GetParam();
    MainModel::player.totalCoin = 500;
    // Empty pools let the check below expect exactly one booster, whatever the fixture started
    // with.
    for (int& pool : MainModel::player.boosterPool) pool = 0;
    OpenWith(c.type, c.step, c.count);
    ASSERT_TRUE(Quest().isComplete);
    EXPECT_TRUE(ClaimShown());
    EXPECT_FALSE(CloseShown()) << "a reached step is claimed, not closed";

    Quest().m_btnClaim->Click();
    // The first click has already paid by now, so a repeat that paid again would show at once: 540
    // coins instead of 520 in the first case.
    Quest().m_btnClaim->Click();  // a second tap: nothing more
    EXPECT_EQ(MainModel::player.totalCoin, 500 + c.coins);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("user-coin", -1), 500 + c.coins);
    EXPECT_EQ(MainModel::player.boosterPool[c.booster], 1);
    // The text is type, step, count. Claiming the last step, index 2, saves "6,3,0": the step
    // index then stands one past the last step.
    EXPECT_EQ(Saved("user-daily-quest"), c.savedAfter) << "the step goes with the payment";
    EXPECT_TRUE(host->IsOpen(PopupType::Gift)) << "the rewards show over the quest";

    // A claim runs over many frames. The marks and the caption are read after Claiming turns
    // false, since they belong to the refreshed view.
    ASSERT_TRUE(RunUntil([this] { return !Quest().Claiming(); }, 8));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(StepMark(c.step), PopupQuestItems::Mark::Claimed);
    EXPECT_FALSE(ClaimShown());
    EXPECT_EQ(MainModel::player.totalCoin, 500 + c.coins) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, QuestClaimTest,
    ::testing::Values(ClaimCase{"RedStepOneWithASurplus", 3, 0, 120, 20, Booster::Rainbow, "3,1,0"},
                      ClaimCase{"BombShotsStepTwo", 6, 1, 15, 50, Booster::Bomb, "6,2,0"},
                      ClaimCase{"BombShotsLastStep", 6, 2, 30, 100, Booster::Beam, "6,3,0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupQuestTest, AfterTheClaimTheNextStepCountsFromZero) {
    OpenWith(3, 0, 120);
    Quest().m_btnClaim->Click();
    ASSERT_TRUE(RunUntil([this] { return !Quest().Claiming(); }, 8));
    // The claimed step shows its goal, 100/100, and not the 120 that was counted. The next step's
    // 0/200 shows again that the surplus is gone.
    EXPECT_EQ(StepText(0), "100/100");
    EXPECT_EQ(StepText(1), "0/200");
    EXPECT_EQ(StepMark(1), PopupQuestItems::Mark::Current);
    EXPECT_EQ(StepMark(2), PopupQuestItems::Mark::Locked);
    EXPECT_TRUE(CloseShown());
    EXPECT_EQ(Quest().m_btnClaimText->text, "OK");
}

// Cuts the claim off half a second in. The payment and the new step were saved with the tap, so
// the closing may lose the animation but neither the coins nor the refresh event.
TEST_F(PopupQuestTest, ClosingDuringTheClaimKeepsItPaidOnceAndTheMenuHearsOfIt) {
    MainModel::player.totalCoin = 0;
    OpenWith(2, 1, 250);
    Quest().m_btnClaim->Click();
    RunSeconds(0.5f);
    // The gift lies over the quest, so it is closed first.
    MainController::ClosePopup(PopupType::Gift, false);
    MainController::ClosePopup(PopupType::Quest, false);
    Settle();
    EXPECT_EQ(refreshes, 1) << "the menu's button shows the new step";
    Open(PopupType::Quest);
    Settle();
    EXPECT_FALSE(Quest().isComplete) << "step 2 starts at 0";
    // With step 2 at zero this same button is now OK. The total stays at the 50 coins of the first
    // claim, which shows that the reopened popup has nothing left to pay.
    Quest().m_btnClaim->Click();
    Settle();
    EXPECT_EQ(MainModel::player.totalCoin, 50);
    EXPECT_FALSE(host->IsOpen(PopupType::Quest)) << "OK closes";
}

TEST_F(PopupQuestTest, BelowTheGoalTheButtonOnlyCloses) {
    MainModel::player.totalCoin = 0;
    // One below the goal of 100, the nearest count that must not be claimable.
    OpenWith(0, 0, 99);
    EXPECT_FALSE(Quest().isComplete);
    EXPECT_TRUE(CloseShown());
    EXPECT_EQ(StepText(0), "99/100");
    EXPECT_EQ(DailyQuest::ShownCount(), 99);
    Quest().m_btnClaim->Click();
    Settle();
    EXPECT_FALSE(host->IsOpen(PopupType::Quest));
    EXPECT_EQ(MainModel::player.totalCoin, 0);
    // The model refuses as well as the view: with the step unreached, Claim returns -1 and the
    // coins stay at 0.
    EXPECT_EQ(DailyQuest::Claim(), -1);
}

// Opening is what uses up the introduction: questStartUp is false and "user-quest-reset" is stored
// as 0 while the popup is still showing it. The second opening therefore goes to the objective,
// without any button pressed in the first.
TEST_F(PopupQuestTest, TheFirstOpeningOfTheDayIntroducesTheQuestOnce) {
    OpenWith(7, 0, 0, /*introduced=*/false);
    EXPECT_TRUE(Quest().m_questRewardGO->activeSelf());
    EXPECT_FALSE(Quest().m_questObjectiveGO->activeSelf());
    EXPECT_EQ(Quest().m_questRewardText->text, "Use Beam from any levels you clear and get a reward!");
    EXPECT_FALSE(MainModel::player.questStartUp);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("user-quest-reset", -1), 0);
    Close(PopupType::Quest);
    Settle();
    Open(PopupType::Quest);
    Settle();
    EXPECT_FALSE(Quest().m_questRewardGO->activeSelf());
    EXPECT_TRUE(Quest().m_questObjectiveGO->activeSelf());
    EXPECT_EQ(Quest().m_questObjectiveText->text, "Lucky Beam");
    EXPECT_TRUE(Quest().m_specialObjective->activeSelf());
    EXPECT_EQ(StepText(0), "0/10");
}

// Both texts come from static functions of the type number, so no popup has to be opened. Types 0,
// 3 and 6 cover a plain colour, the sentence for a colour and a booster.
TEST_F(PopupQuestTest, NamesAndIntroductionsByType) {
    EXPECT_EQ(PopupQuest::IntroductionText(3),
              "Pop all Red Bubbles from any levels you clear and get a reward!");
    EXPECT_EQ(PopupQuest::ObjectiveName(0), "Blue");
    EXPECT_EQ(PopupQuest::ObjectiveName(6), "Bomb");
}

}  // namespace
}  // namespace popups_testing

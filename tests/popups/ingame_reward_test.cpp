// The level's reward presenter and its coins-for-a-video popup: every reward paid and saved the
// moment it is asked for, amounts of 0 read from the reward table, requests for one index merged,
// different rewards shown one after the other, boosters landing on their HUD buttons; the video
// popup pays only after a watched video and gives its buttons back when there is none.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hubs/game_constant.h"
#include "platform/settings_store.h"
#include "popups/ingame_popup_ads_coin.h"
#include "popups/ingame_popup_reward.h"
#include "tests/level/level_fixture.h"

namespace level_testing {
namespace {

// Requests rewards in a running level 12 and follows each from payment to picture. The model and
// the stored values are read straight after MainController::ShowRewardPopup, then time runs while
// the presenter works through its queue of reward indices, coins or icons land and the popup
// closes. SetUp gives 500 coins and two of each booster, the numbers the expectations are built
// on. One derived fixture repeats the flow per booster; another reaches the coins-for-a-video
// popup through a purchase the player cannot afford.
class IngameRewardTest : public LevelSceneTest {
  protected:
    IngameRewardTest() : LevelSceneTest("popups/fixtures") {}
    void SetUp() override {
        UseLevel("stuck", 12);
        engine::PlayerPrefs::SetInt("top-level", 11);
        StartLevel(12);
        ASSERT_EQ(LevelSession::phase(), LevelSession::Phase::Playing);
        // Balances are set after StartLevel so that nothing done while the level starts can
        // replace them.
        MainModel::player.totalCoin = 500;
        for (int& pool : MainModel::player.boosterPool) pool = 2;
    }
    IngamePopupReward& Presenter() { return *Popup(PopupType::Gift)->GetComponent<IngamePopupReward>(); }
    // Waits up to 15 seconds and returns false if the popup is still open, so callers must check
    // the result.
    bool GiftCloses() {
        return RunUntil([this] { return !IsOpen(PopupType::Gift); }, 15);
    }
    // The default of -1 tells a key that was never written from a stored 0.
    static int Saved(const char* key) { return engine::PlayerPrefs::GetInt(key, -1); }
    // The HUD position comes from the booster's table row, so the order of the buttons need not
    // match the order of the enum.
    engine::GameObject* BoosterButton(Booster b) {
        return &scene().specialBulletButtons[static_cast<std::size_t>(Row(b).buttonIndex)]->gameObject();
    }
};

TEST_F(IngameRewardTest, CoinsAreSavedBeforeTheyFlyAndTheBadgeCountsUpToThem) {
    MainController::ShowRewardPopup(2, 0);
    EXPECT_EQ(MainModel::player.totalCoin, 525) << "index 2 of 0 coins pays the table's 25";
    EXPECT_EQ(Saved("user-coin"), 525) << "saved before anything moves";
    ASSERT_TRUE(IsOpen(PopupType::Gift));
    EXPECT_TRUE(MainModel::attempt.isShooting) << "no shot while the reward shows";

    // This moment lies between launch and landing: the model already holds 525 while the badge
    // still shows 500.
    RunSeconds(0.8f);
    EXPECT_NE(popups().transform().Find("popup-reward/content/flying-coin"), nullptr) << "coins in the air";
    EXPECT_EQ(popups().m_userCoinText->text, "500") << "the badge counts once the coins land";

    ASSERT_TRUE(GiftCloses());
    EXPECT_EQ(popups().m_userCoinText->text, "525");
    auto heard = backend.recordedAudio().names();
    EXPECT_GT(std::count(heard.begin(), heard.end(), "common_getcoin"), 0);
    RunSeconds(0.5f);
    EXPECT_FALSE(MainModel::attempt.isShooting) << "play resumes after the last reward";
}

// One reward request and its expected result. A value of 0 takes the table's amount, here one
// charge (2 + 1 = 3), while an explicit value is added as given (2 + 2 = 4 for the beam).
struct BoosterCase {
    int index;
    int value;
    Booster booster;
    const char* key;
    int charges;  // after the reward, from 2
};

class BoosterRewardTest : public IngameRewardTest, public ::testing::WithParamInterface<BoosterCase> {};

TEST_P(BoosterRewardTest, TheChargesAreSavedAtOnceAndTheIconLandsOnItsButton) {
    const BoosterCase& c = GetParam();
    int refreshes = 0;
    // The counter is declared before the subscription that captures it by reference, so it is
    // destroyed after it.
    engine::Subscription s = GameController::updateSpecialBulletPoolEvent.Subscribe([&] { ++refreshes; });
    MainController::ShowRewardPopup(c.index, c.value);
    EXPECT_EQ(MainModel::player.boosterPool[c.booster], c.charges);
    EXPECT_EQ(Saved(c.key), c.charges);

    // The first check catches the icon in flight; one second later it must be gone and the
    // button's label refreshed.
    RunSeconds(0.7f);
    ASSERT_NE(popups().transform().Find("flying-booster"), nullptr) << "the icon flies over the level";
    EXPECT_EQ(refreshes, 0) << "the button learns of it when the icon lands";
    RunSeconds(1.f);
    EXPECT_EQ(popups().transform().Find("flying-booster"), nullptr);
    EXPECT_GT(refreshes, 0);
    EXPECT_EQ(TextAt(BoosterButton(c.booster), "content/moves/text"), std::to_string(c.charges));
    EXPECT_TRUE(GiftCloses());
}

// Test names come from the booster, and gtest needs them unique, so a second case for the same
// booster would need another naming scheme.
INSTANTIATE_TEST_SUITE_P(Level, BoosterRewardTest,
                         ::testing::Values(BoosterCase{1, 0, Booster::Bomb, "user-bomb", 3},
                                           BoosterCase{5, 2, Booster::Beam, "user-beam", 4},
                                           BoosterCase{7, 0, Booster::Rainbow, "user-rainbow", 3},
                                           BoosterCase{3, 0, Booster::Lightning, "user-lightning", 3}),
                         [](const auto& info) { return std::string(Name(info.param.booster)); });

TEST_F(IngameRewardTest, TwoRequestsForOneIndexAreShownOnceWithTheSum) {
    MainController::ShowRewardPopup(0, 30);
    MainController::ShowRewardPopup(0, 20);
    EXPECT_EQ(MainModel::player.totalCoin, 550);
    // No frame has run yet, so the merged entry is still queued: one index, although 30 + 20 coins
    // are already paid.
    EXPECT_EQ(Presenter().m_curentRewardsIndex, std::vector<int>{0});
    // Within these frames the presenter takes the index off the queue, which moves it from the
    // list into its current index.
    RunFrames(2);
    EXPECT_EQ(Presenter().index, 0);
    EXPECT_EQ(TextAt(Popup(PopupType::Gift), "content/reward-0/text"), "+50");
    EXPECT_TRUE(Presenter().m_curentRewardsIndex.empty()) << "nothing else to show";
    ASSERT_TRUE(GiftCloses());
    EXPECT_EQ(MainModel::player.totalCoin, 550);
}

TEST_F(IngameRewardTest, DifferentRewardsAreShownOneAfterTheOtherAndTheLastClosesThePopup) {
    MainController::ShowRewardPopup(6, 0);
    MainController::ShowRewardPopup(1, 0);
    // Both rewards are paid before either is shown: 500 + 10 coins and 2 + 1 bombs.
    EXPECT_EQ(MainModel::player.totalCoin, 510);
    EXPECT_EQ(MainModel::player.boosterPool[Booster::Bomb], 3);
    RunFrames(2);
    EXPECT_EQ(Presenter().index, 6);
    ASSERT_TRUE(RunUntil([this] { return Presenter().index == 1; }, 6)) << "the bomb follows the coins";
    EXPECT_TRUE(IsOpen(PopupType::Gift));
    EXPECT_FALSE(Visible(Popup(PopupType::Gift), "content/reward-6")) << "one reward at a time";
    ASSERT_TRUE(GiftCloses());
    // An index of -1 means that no reward is on show.
    EXPECT_EQ(Presenter().index, -1);
}

TEST_F(IngameRewardTest, ARewardArrivingAsThePresenterClosesReopensItAndIsShown) {
    MainController::ShowRewardPopup(6, 0);
    // Waits for the narrow window in which the last reward is done but the popup is still open; a
    // request made earlier would simply join the queue.
    ASSERT_TRUE(RunUntil([this] { return Presenter().index == -1 && !Presenter().Showing(); }, 6));
    RunFrames(3);  // the close animation has begun
    ASSERT_TRUE(IsOpen(PopupType::Gift));
    MainController::ShowRewardPopup(1, 0);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsOpen(PopupType::Gift)) << "opened again instead of closing under the new reward";
    EXPECT_EQ(Presenter().index, 1);
    ASSERT_TRUE(GiftCloses());
    EXPECT_EQ(MainModel::player.boosterPool[Booster::Bomb], 3);
}

// A reward without a picture has nothing to land, yet it must still let the popup close and
// release the block on shooting.
TEST_F(IngameRewardTest, ASpinTicketIsPaidWithoutAPictureAndThePopupCloses) {
    const int spins = MainModel::player.spinQuantity;
    MainController::ShowRewardPopup(8, 0);
    EXPECT_EQ(MainModel::player.spinQuantity, spins + 1);
    EXPECT_EQ(Saved("spin-quantity"), spins + 1);
    ASSERT_TRUE(GiftCloses());
    RunSeconds(0.5f);
    EXPECT_FALSE(MainModel::attempt.isShooting);
}

// Adds the route into the video popup, which opens over the purchase popup and must leave that one
// open underneath.
class CoinVideoTest : public IngameRewardTest {
  protected:
    /// A booster purchase the player cannot pay opens the coins-for-a-video popup over it.
    void OpenForAPurchase() {
        // 100 coins do not cover the price of 300, so pressing buy leads to the video offer
        // instead of a purchase.
        MainModel::player.totalCoin = 100;
        GameController::OpenBuySpecialMovesPanel(Booster::Bomb, nullptr, "Blast", 300);
        RunSeconds(0.5f);
        ButtonAt(Popup(PopupType::SpecialMovesCoin), "content/buy")->Click();
        RunSeconds(0.5f);
    }
    engine::Button* Claim() { return ButtonAt(Popup(PopupType::CoinAds), "content/claim"); }
    engine::Button* Close() { return ButtonAt(Popup(PopupType::CoinAds), "content/close"); }
};

TEST_F(CoinVideoTest, WithoutAVideoNothingIsPaidAndTheButtonsWorkAgain) {
    OpenForAPurchase();
    ASSERT_TRUE(IsOpen(PopupType::CoinAds));
    ASSERT_TRUE(IsOpen(PopupType::SpecialMovesCoin)) << "the purchase waits underneath";
    std::vector<std::string> notices;
    engine::Subscription s =
        MainController::noticeEvent.Subscribe([&](const std::string& m) { notices.push_back(m); });
    Claim()->Click();
    // Comparing the whole list proves that one click raised exactly one notice.
    EXPECT_EQ(notices, std::vector<std::string>{GameConstant::MESSAGE_NO_ADS});
    EXPECT_TRUE(Claim()->IsInteractable());
    EXPECT_TRUE(Close()->IsInteractable());
    // Leaves time for a late payment or an automatic close, neither of which may happen without a
    // video.
    RunSeconds(3);
    EXPECT_EQ(MainModel::player.totalCoin, 100);
    EXPECT_TRUE(IsOpen(PopupType::CoinAds));

    Close()->Click();
    RunSeconds(0.5f);
    EXPECT_FALSE(IsOpen(PopupType::CoinAds));
    EXPECT_TRUE(IsOpen(PopupType::SpecialMovesCoin));
}

TEST_F(CoinVideoTest, AWatchedVideoPaysAHundredSavedCoinsAndClosesAfterTheBurst) {
    OpenForAPurchase();
    ASSERT_TRUE(IsOpen(PopupType::CoinAds));
    // The popup hears of coins paid elsewhere while it is open; these 5 raise the balance to 105
    // but must not start its burst.
    MainController::BonusCoin(5);  // another payer's coins are not this popup's
    RunSeconds(0.5f);
    EXPECT_EQ(popups().transform().Find("popup-coin-ads/content/flying-coin"), nullptr);

    MainController::DoCoinAds(IngamePopupAdsCoin::kVideoCoins);  // what a watched video raises
    // 105 plus the video's 100.
    EXPECT_EQ(MainModel::player.totalCoin, 205);
    EXPECT_EQ(Saved("user-coin"), 205);
    RunSeconds(0.4f);
    EXPECT_NE(popups().transform().Find("popup-coin-ads/content/flying-coin"), nullptr);
    // About 1.9 seconds have now passed since the payment, and the popup must still be open; the
    // wait below allows two more.
    RunSeconds(1.5f);
    EXPECT_TRUE(IsOpen(PopupType::CoinAds)) << "open until 2 s after the last coin";
    ASSERT_TRUE(RunUntil([this] { return !IsOpen(PopupType::CoinAds); }, 2));
    EXPECT_EQ(popups().m_userCoinText->text, "205");
}

}  // namespace
}  // namespace level_testing

// The wheel and its chests as the player meets them: a ticket spin landing where it was drawn and
// paying it, the video spin, a ticket won on the wheel, the chests filling and opening once, the
// spin gift's roll and its two-reward prize, a popup left mid-animation, the interstitial on closing.

#include <gtest/gtest.h>

#include "model/lucky_spin.h"
#include "model/remote_config.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/text.h"
#include "platform/settings_store.h"
#include "popups/popup_lucky_spin.h"
#include "popups/popup_lucky_spin_gift.h"
#include "services/ads_manager.h"
#include "tests/popups/menu_popups_fixture.h"

namespace popups_testing {
namespace {

namespace Prefs = engine::PlayerPrefs;

// Drives the wheel and its chest popup through their own buttons, with real random draws. A spin
// spends a ticket or a video, fixes its result at the start, pays it when the wheel stops and adds
// one to the progress that unlocks the chests. Because the prize is not known beforehand, tests
// read the drawn result, note the matching balance with Stock() and compare it after the animation
// has run. Videos are answered by a callback set in the constructor, and time passes only when a
// test runs it.
class LuckySpinPopupTest : public MenuPopupsTest {
  protected:
    LuckySpinPopupTest() : MenuPopupsTest(false) {
        wheel = host->PopupObject(PopupType::LuckySpin)->GetComponent<PopupLuckySpin>();
        chest = host->PopupObject(PopupType::LuckySpinGift)->GetComponent<PopupLuckySpinGift>();
        // The grant runs inside the click when watchVideos is set and is dropped otherwise, so the
        // counter holds requests for a video, not rewards.
        wheel->m_playVideo = [this](std::function<void()> granted) {
            ++videos;
            if (watchVideos) granted();
        };
    }
    void OpenWheel() {
        Open(PopupType::LuckySpin);
        Settle();
    }
    /// The spin runs its six seconds; the reward popup it opens is closed again.
    void FinishSpin() {
        // Slightly more than the spin's six seconds, so the wheel has stopped and paid before the
        // reward popup is closed.
        RunSeconds(6.1f);
        if (host->IsOpen(PopupType::Gift)) gift->CloseOnclick();
        RunSeconds(2.2f);  // the bar fills
    }
    bool Shown(engine::Button* b) const { return b->gameObject().activeSelf(); }
    // Returns the balance that a reward row raises, which lets a test check any random prize by
    // comparing before and after.
    int Stock(const RewardRow& row) const {
        const PlayerProgress& p = MainModel::player;
        return row.kind == RewardKind::Coins  ? p.totalCoin
               : row.kind == RewardKind::Spin ? p.spinQuantity
                                              : p.boosterPool[row.booster];
    }

    PopupLuckySpin* wheel = nullptr;
    PopupLuckySpinGift* chest = nullptr;
    int videos = 0;
    bool watchVideos = true;
};

TEST_F(LuckySpinPopupTest, ATicketSpinLandsOnTheSegmentDrawnAndPaysIt) {
    MainModel::player.spinQuantity = 1;
    OpenWheel();
    ASSERT_TRUE(Shown(wheel->m_buttonSpin));
    EXPECT_FALSE(Shown(wheel->m_buttonSpinAds));
    wheel->m_buttonSpin->Click();
    ASSERT_TRUE(wheel->m_spining);
    EXPECT_EQ(MainModel::player.spinQuantity, 0);
    EXPECT_EQ(Prefs::GetInt("spin-quantity", -1), 0) << "the ticket is spent when the wheel starts";
    EXPECT_FALSE(Shown(wheel->m_backButton)) << "a spin cannot be interrupted";
    EXPECT_FALSE(wheel->m_buttonSpin->interactable);
    // The result exists as soon as the wheel starts; this copy is what the landing, the picture
    // and the payment are held against.
    const LuckySpin::Spin drawn = wheel->m_result;
    const RewardRow& row = *RewardFor(drawn.rewardIndex);
    // Read after the ticket was spent, so a ticket prize is measured correctly too: 0 before, 1
    // after.
    const int before = Stock(row);

    // It slows down: the first second covers far more of the turn than the last.
    const float start = wheel->m_spin->localRotation();
    RunSeconds(1);
    const float afterOne = wheel->m_spin->localRotation();
    RunSeconds(4);
    const float afterFive = wheel->m_spin->localRotation();
    // The angle falls as the wheel turns. With 20 degrees left after five seconds, for example,
    // the first second must have covered more than 200.
    EXPECT_GT(start - afterOne, 10 * (afterFive - drawn.endDegrees));
    RunSeconds(1.1f);
    EXPECT_FALSE(wheel->m_spining);
    EXPECT_FLOAT_EQ(wheel->m_spin->localRotation(), drawn.endDegrees);
    // Turning the final angle back into a segment ties what the player sees to what was drawn.
    EXPECT_EQ(LuckySpin::SegmentAt(wheel->m_spin->localRotation()), drawn.segment);
    EXPECT_EQ(wheel->m_rewards[static_cast<std::size_t>(drawn.segment)]->name(),
              std::to_string(drawn.rewardIndex))
        << "the picture under the pointer is the reward paid";
    EXPECT_EQ(Stock(row), before + row.defaultAmount);
    EXPECT_TRUE(host->IsOpen(PopupType::Gift));
    EXPECT_EQ(MainModel::player.playerSpinProgress, 1);
    EXPECT_EQ(Prefs::GetInt("user-spin-progress", -1), 1);
    EXPECT_TRUE(Shown(wheel->m_backButton));
    // Reward 8 is itself a ticket, so after that draw the ticket button is offered and the video
    // button stays hidden.
    EXPECT_EQ(Shown(wheel->m_buttonSpinAds), drawn.rewardIndex != 8) << "no ticket left: the video spin";
}

TEST_F(LuckySpinPopupTest, VideoSpinsGoOnUntilTheWheelPaysATicket) {
    MainModel::player.spinQuantity = 0;
    OpenWheel();
    ASSERT_TRUE(Shown(wheel->m_buttonSpinAds));
    int spins = 0;
    // The draw is random, so the loop is capped at 60 spins; if no ticket came by then, the checks
    // below fail instead of the test hanging.
    while (MainModel::player.spinQuantity == 0 && spins < 60) {
        wheel->m_buttonSpinAds->Click();
        ASSERT_TRUE(wheel->m_spining);
        FinishSpin();
        ++spins;
    }
    EXPECT_EQ(videos, spins);
    EXPECT_EQ(wheel->spinAdsCount, spins);
    EXPECT_EQ(wheel->m_result.rewardIndex, 8);
    EXPECT_EQ(MainModel::player.spinQuantity, 1) << "a ticket segment adds one ticket";
    EXPECT_EQ(Prefs::GetInt("spin-quantity", -1), 1);
    EXPECT_TRUE(Shown(wheel->m_buttonSpin)) << "and the ticket button comes back";
}

TEST_F(LuckySpinPopupTest, AVideoThatCannotBeShownSpinsNothingAndTakesItsCountBack) {
    MainModel::player.spinQuantity = 0;
    OpenWheel();
    wheel->m_playVideo = nullptr;  // the ad manager, with no video ready
    wheel->m_buttonSpinAds->Click();
    EXPECT_FALSE(wheel->m_spining);
    // The count of video spins ends at 0, since only a spin that really starts may count.
    EXPECT_EQ(wheel->spinAdsCount, 0);
    EXPECT_EQ(MainModel::player.playerSpinProgress, 0);
}

TEST_F(LuckySpinPopupTest, TheSecondSpinOfTheDayLightsChestOneWhichOpensOnce) {
    MainModel::player.spinQuantity = 1;
    // One spin is already counted and the first chest needs two, so the single ticket is enough to
    // light it.
    MainModel::player.playerSpinProgress = 1;
    OpenWheel();
    EXPECT_FALSE(wheel->spinGiftGlow[0]->activeSelf());
    // The argument is the number of spins the chest asks for, not its position: 2 is refused while
    // the progress is 1.
    wheel->SpinGiftOnClick(2);
    EXPECT_FALSE(host->IsOpen(PopupType::LuckySpinGift)) << "one spin short";
    wheel->m_buttonSpin->Click();
    FinishSpin();
    EXPECT_EQ(MainModel::player.playerSpinProgress, 2);
    EXPECT_TRUE(wheel->spinGiftGlow[0]->activeSelf());
    EXPECT_FALSE(wheel->spinGiftGlow[1]->activeSelf());

    wheel->spinGift[0]->Click();
    EXPECT_TRUE(host->IsOpen(PopupType::LuckySpinGift));
    EXPECT_TRUE(host->IsOpen(PopupType::LuckySpin)) << "the gift opens over the wheel";
    // The prize is drawn when the chest opens, and the first chest draws from 0 to 6.
    EXPECT_GE(chest->randGift, 0);
    EXPECT_LE(chest->randGift, 6);
    // The chest is marked as used on opening, before the prize is claimed; this is what makes the
    // later click do nothing.
    EXPECT_EQ(Prefs::GetString("user-spin-progress-claimed"), "1,0,0");
    EXPECT_FALSE(wheel->spinGiftGlow[0]->activeSelf());
    const auto pays = LuckySpin::GiftPayout(chest->randGift);
    const RewardRow& row = *RewardFor(pays[0].rewardIndex);
    // Taken after the wheel's own reward was paid, so the difference below is the chest's prize
    // alone.
    const int before = Stock(row);
    chest->btnClaim->Click();
    RunSeconds(0.8f);
    EXPECT_TRUE(chest->contentSlots->activeSelf()) << "the slots roll";
    EXPECT_EQ(Stock(row), before) << "not paid before the roll stops";
    // The roll takes 42 steps of 0.075 s, or 3.15 s; the extra second leaves room for the payment.
    RunSeconds(0.075f * 42 + 1);
    EXPECT_EQ(Stock(row), before + pays[0].amount);
    EXPECT_TRUE(chest->contentSlotsItems[static_cast<std::size_t>(chest->randGift)]->activeSelf())
        << "the roll rests on the prize paid";
    Settle();
    EXPECT_FALSE(host->IsOpen(PopupType::LuckySpinGift));

    wheel->spinGift[0]->Click();
    EXPECT_FALSE(host->IsOpen(PopupType::LuckySpinGift)) << "opened already";
}

TEST_F(LuckySpinPopupTest, PrizeNinePaysCoinsAndABoosterInOneRewardPopup) {
    MainController::OpenGiftSpin(6);
    Settle();
    // Replaces the random prize between opening and claiming; the claim pays whatever this field
    // holds.
    chest->randGift = 9;
    const int coins = MainModel::player.totalCoin;
    int boosters = 0;
    for (Booster b : {Booster::Bomb, Booster::Lightning, Booster::Beam, Booster::Rainbow})
        boosters += MainModel::player.boosterPool[b];
    int giftOpenings = 0;
    auto watch = MainController::openPopupEvent.Subscribe(
        [&](PopupType type, const std::any&) { giftOpenings += type == PopupType::Gift; });
    chest->btnClaim->Click();
    RunSeconds(0.75f + 0.075f * 42 + 1);
    // A lower bound for the coins; the booster may be any of the four, so their sum is compared
    // instead of one pool.
    EXPECT_GE(MainModel::player.totalCoin - coins, 100);
    int after = 0;
    for (Booster b : {Booster::Bomb, Booster::Lightning, Booster::Beam, Booster::Rainbow})
        after += MainModel::player.boosterPool[b];
    EXPECT_EQ(after, boosters + 1);
    // The presenter takes the reward on show out of its queue, so the total is the queue plus one
    // when an index is current.
    EXPECT_EQ(gift->m_curentRewardsIndex.size() + (gift->index >= 0 ? 1u : 0u), 2u) << "both in one popup";
    EXPECT_GE(giftOpenings, 1);
}

TEST_F(LuckySpinPopupTest, LeavingMidAnimationNeitherLosesNorDoublesTheReward) {
    // The wheel left while it turns: the spin drawn is paid once.
    MainModel::player.spinQuantity = 1;
    OpenWheel();
    wheel->m_buttonSpin->Click();
    const RewardRow& row = *RewardFor(wheel->m_result.rewardIndex);
    const int before = Stock(row);
    RunSeconds(2);
    // Deactivating the popup settles the spin within this call: reward and progress are checked
    // before any more time runs.
    host->PopupObject(PopupType::LuckySpin)->SetActive(false);
    EXPECT_EQ(Stock(row), before + row.defaultAmount);
    EXPECT_EQ(MainModel::player.playerSpinProgress, 1);
    // Longer than the four seconds the spin had left, so a leftover animation would have time to
    // pay again.
    RunSeconds(6);
    EXPECT_EQ(Stock(row), before + row.defaultAmount);

    // The gift left while its slots roll: the prize is paid once.
    MainModel::player.playerSpinProgress = 10;
    MainController::OpenGiftSpin(10);
    Settle();
    const int prize = chest->randGift;
    // The chest for ten spins draws from the higher prizes, starting at 7.
    ASSERT_GE(prize, 7);
    const auto pays = LuckySpin::GiftPayout(prize);
    const RewardRow& chestRow = *RewardFor(pays[0].rewardIndex);
    const int had = Stock(chestRow);
    chest->btnClaim->Click();
    // Long enough for the slots to be rolling, too short for them to stop and pay.
    RunSeconds(1.5f);
    host->PopupObject(PopupType::LuckySpinGift)->SetActive(false);
    EXPECT_EQ(Stock(chestRow), had + pays[0].amount);
    EXPECT_FALSE(chest->PrizeWaiting());
    RunSeconds(5);
    EXPECT_EQ(Stock(chestRow), had + pays[0].amount);
}

TEST_F(LuckySpinPopupTest, TheInterstitialSkipsTheFirstClosingAfterOneTicketSpin) {
    RemoteConfig::values.showInterSpin = true;
    // Enough tickets for both rounds, so each is a ticket spin and no video is involved.
    MainModel::player.spinQuantity = 5;
    OpenWheel();
    wheel->m_buttonSpin->Click();
    FinishSpin();
    wheel->m_backButton->Click();
    Settle();
    EXPECT_TRUE(AdsManager::requestedInterstitials().empty());
    EXPECT_FALSE(MainModel::menu.onSpinStartUp);

    OpenWheel();
    wheel->m_buttonSpin->Click();
    FinishSpin();
    wheel->m_backButton->Click();
    Settle();
    // The list covers both closings, so a single entry proves that the first asked for nothing and
    // the second asked once.
    EXPECT_EQ(AdsManager::requestedInterstitials(), std::vector<std::string>{"BACK_SPIN_FREE"});
    EXPECT_FALSE(host->IsOpen(PopupType::LuckySpin));
}

}  // namespace
}  // namespace popups_testing

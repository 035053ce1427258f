// The three-star bonus gift as the player meets it: the first chest free and the others for a
// video, four chests holding one booster and three coin heaps, the five-second wait between
// chests, a missing video giving the chest back, and a popup left while a lid is opening.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "hubs/game_constant.h"
#include "platform/engine/ui/button.h"
#include "platform/settings_store.h"
#include "popups/popup_bonus_gift.h"
#include "popups/popup_bonus_gift_item.h"
#include "popups/reward_table.h"
#include "tests/popups/menu_popups_fixture.h"

namespace popups_testing {
namespace {

// Plays through the four-chest gift by clicking its real buttons and letting time run. The fixture
// swaps the popup's video call for one that answers at once, and listens to the rewards event, so
// each test can compare videos asked for, rewards announced and what the player holds. OpenGift
// comes first, then TapChest, with a wait of kBlockSeconds before another chest or the close
// button responds. The last test leaves the scene instead, where the gift must reach the player
// without an announcement.
class BonusGiftPopupTest : public MenuPopupsTest {
  protected:
    BonusGiftPopupTest() : MenuPopupsTest(false) {
        popup = host->PopupObject(PopupType::BonusGift3Stars)->GetComponent<PopupBonusGift>();
        // Answers inside the call: the reward is granted before Click returns, or a notice is
        // shown and granted is never called.
        popup->m_playVideo = [this](std::function<void()> granted) {
            ++videos;
            if (watchVideos)
                granted();
            else
                MainController::ShowNotice(GameConstant::MESSAGE_NO_ADS);
        };
        paid_ = MainController::popupRewardsEvent.Subscribe(
            [this](int index, int value) { paid.emplace_back(index, value); });
    }
    void OpenGift() {
        Open(PopupType::BonusGift3Stars);
        Settle();
    }
    PopupBonusGiftItem& Chest(int i) { return *popup->m_objectItems[static_cast<std::size_t>(i)]; }
    /// The chest is tapped and its lid has time to open.
    void TapChest(int i) {
        Chest(i).m_button->Click();
        RunSeconds(1.f);
    }
    // Adds up the pools behind reward indices 1, 3, 5 and 7, so a test can see that a booster
    // arrived without knowing which one.
    int BoostersHeld() const {
        int n = 0;
        for (int b : {1, 3, 5, 7}) n += MainModel::player.boosterPool[RewardFor(b)->booster];
        return n;
    }

    PopupBonusGift* popup = nullptr;
    std::vector<std::pair<int, int>> paid;
    int videos = 0;
    bool watchVideos = true;

  private:
    // Declared after paid, so it is destroyed before the vector its callback writes to.
    engine::Subscription paid_;
};

TEST_F(BonusGiftPopupTest, TheFirstChestIsFreeAndTheFourHoldOneBoosterAndThreeCoinHeaps) {
    MainModel::player.totalCoin = 0;
    OpenGift();
    EXPECT_FALSE(popup->m_btnClose->gameObject().activeSelf()) << "no way out before the free chest";
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Chest(i).m_adsMark->activeSelf());

    TapChest(0);
    EXPECT_EQ(videos, 0) << "the first chest needs no video";
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_TRUE(popup->m_btnClose->gameObject().activeSelf());
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(Chest(i).m_adsMark->activeSelf()) << "chest " << i;
    EXPECT_TRUE(Chest(0).m_gift->activeSelf());

    for (int i = 1; i < 4; ++i) {
        // Without this wait the next tap would fall in the pause after the previous chest and be
        // ignored.
        RunSeconds(PopupBonusGift::kBlockSeconds);
        if (host->IsOpen(PopupType::Gift)) gift->CloseOnclick();
        TapChest(i);
    }
    EXPECT_EQ(videos, 3);
    EXPECT_EQ(popup->watchAdsCount, 3);
    ASSERT_EQ(paid.size(), 4u);
    int boosters = 0, coins = 0;
    // A coin gift is announced as kCoinGift with the amount as its value; a booster is announced
    // by its own index with a value of 1.
    for (auto [index, value] : paid) {
        if (index == BonusGift::kCoinGift) {
            EXPECT_NE(std::find(BonusGift::kCoinReward.begin(), BonusGift::kCoinReward.end(), value),
                      BonusGift::kCoinReward.end())
                << value;
            coins += value;
        } else {
            EXPECT_EQ(value, 1);
            EXPECT_NE(std::find(BonusGift::kBoosterGifts.begin(), BonusGift::kBoosterGifts.end(), index),
                      BonusGift::kBoosterGifts.end())
                << index;
            ++boosters;
        }
    }
    EXPECT_EQ(boosters, 1);
    EXPECT_TRUE(popup->m_giftItems.empty());
    // The player started at 0 coins, so the total must equal the sum of the announced heaps.
    EXPECT_EQ(MainModel::player.totalCoin, coins);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("user-coin", -1), coins) << "saved as paid";
    Chest(0).m_button->Click();
    // Runs past the whole wait, so a payment that was merely delayed would be noticed as well.
    RunSeconds(PopupBonusGift::kBlockSeconds + 1);
    EXPECT_EQ(paid.size(), 4u) << "an open chest opens no more";
}

TEST_F(BonusGiftPopupTest, ChestsAndTheCloseButtonWaitFiveSecondsAfterEachChest) {
    OpenGift();
    TapChest(0);
    // Both clicks come about one second after the free chest, inside the wait, and neither may
    // take effect later.
    Chest(1).m_button->Click();
    popup->m_btnClose->Click();
    RunSeconds(0.5f);
    EXPECT_EQ(videos, 0);
    EXPECT_TRUE(host->IsOpen(PopupType::BonusGift3Stars));
    RunSeconds(PopupBonusGift::kBlockSeconds);
    popup->m_btnClose->Click();
    Settle();
    EXPECT_FALSE(host->IsOpen(PopupType::BonusGift3Stars));
}

TEST_F(BonusGiftPopupTest, WithoutAVideoTheChestCanBeTappedAgainAndTheCountIsTakenBack) {
    OpenGift();
    TapChest(0);
    RunSeconds(PopupBonusGift::kBlockSeconds);
    watchVideos = false;
    TapChest(1);
    EXPECT_EQ(videos, 1);
    // Only the free chest has been paid so far; the failed video leaves the count at 0, not 1.
    EXPECT_EQ(popup->watchAdsCount, 0);
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_TRUE(Chest(1).m_button->IsInteractable());
    EXPECT_FALSE(Chest(1).Opened());
    watchVideos = true;
    TapChest(1);
    EXPECT_EQ(popup->watchAdsCount, 1) << "at once: nothing opened, nothing waits";
    EXPECT_EQ(paid.size(), 2u);
}

TEST_F(BonusGiftPopupTest, APopupLeftWhileALidOpensPaysTheGiftOnceWithoutTheRewardPopup) {
    MainModel::player.totalCoin = 0;
    OpenGift();
    const int boostersBefore = BoostersHeld();
    // Clicked directly, since TapChest would run a full second and let the lid finish.
    Chest(0).m_button->Click();
    RunFrames(2);
    ASSERT_TRUE(paid.empty()) << "the lid is still opening";
    // Copied before the scene changes, so the checks below don't depend on the chest still
    // existing.
    const int index = Chest(0).rewardIndex, value = Chest(0).value;
    ASSERT_TRUE(Chest(0).Opened());
    engine::SceneManager::LoadScene(kOtherScene);
    RunSeconds(1);
    EXPECT_TRUE(paid.empty()) << "no reward popup";
    const bool coins = index == BonusGift::kCoinGift;
    // Exactly one side changes: a coin gift adds its value and no booster, a booster gift adds one
    // charge and leaves the coins at 0.
    EXPECT_EQ(MainModel::player.totalCoin, coins ? value : 0);
    EXPECT_EQ(BoostersHeld() - boostersBefore, coins ? 0 : 1);
    // The default of -1 tells a missing key from a stored 0, so the total must be written even
    // when the gift was a booster.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("user-coin", -1), MainModel::player.totalCoin) << "and saved";
}

}  // namespace
}  // namespace popups_testing

// The menu's coin videos as the player meets them: a day of videos (five counted, each 20 coins
// and a booster, then the super reward), the next day starting again, a missing video, and a
// popup left while the bar grows.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "hubs/game_constant.h"
#include "model/clock.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "platform/settings_store.h"
#include "popups/popup_ads_coin.h"
#include "popups/reward_table.h"
#include "tests/popups/menu_popups_fixture.h"

namespace popups_testing {
namespace {

// Runs the coin video popup through a day of videos on a clock the test controls. The fixture
// replaces the video call with one that answers at once and records the rewards event, while
// Watch() clicks claim, lets the payment arrive and closes the reward popup, ready for the next
// round. Progress, coins and boosters are then compared both in memory and in the stored
// preferences. Opening the popup on a later day starts the count again.
constexpr double kDay = 1710028800;  // 2024-03-10 00:00:00 UTC

class CoinAdsPopupTest : public MenuPopupsTest {
  protected:
    CoinAdsPopupTest() : MenuPopupsTest(false) {
        GameClock::Set(clock);
        popup = host->PopupObject(PopupType::CoinAds)->GetComponent<PopupAdsCoin>();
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
    void OpenOffer() {
        Open(PopupType::CoinAds);
        Settle();
    }
    /// One video watched; the reward popup it opens is closed again.
    void Watch() {
        popup->m_btnClaimReward->Click();
        // Long enough for the bar to grow and the reward to be paid; with the reward popup still
        // open the next round would not start from the offer.
        RunSeconds(1.1f);
        if (host->IsOpen(PopupType::Gift)) gift->CloseOnclick();
        Settle();
    }
    int Boosters() const {
        int n = 0;
        for (int b : CoinVideos::kBoosters) n += MainModel::player.boosterPool[RewardFor(b)->booster];
        return n;
    }

    // Starts at 10:00 on the test day, well away from either midnight.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kDay + 10 * 3600);
    PopupAdsCoin* popup = nullptr;
    std::vector<std::pair<int, int>> paid;
    int videos = 0;
    bool watchVideos = true;

  private:
    // Destroyed before paid, which its callback fills, because it is declared later.
    engine::Subscription paid_;
};

TEST_F(CoinAdsPopupTest, FiveCountedVideosADayThenTheSuperRewardAndTheNextDayStartsAgain) {
    MainModel::player.totalCoin = 0;
    OpenOffer();
    EXPECT_EQ(popup->m_text->text, PopupAdsCoin::kTextCounted);
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        // Cleared every round, so the sizes checked below count the events of one video only.
        paid.clear();
        const int boosters = Boosters();
        Watch();
        if (i <= 5) {
            ASSERT_EQ(paid.size(), 2u);
            // The coins are the second of the two events; the booster shows up as one more charge
            // in the pools.
            EXPECT_EQ(paid[1], (std::pair{CoinVideos::kCoinIndex, 20}));
            EXPECT_EQ(Boosters(), boosters + 1);
        } else {
            // The super reward is announced with a value of 0, although it adds 100 coins, as the
            // total below shows.
            EXPECT_EQ(paid, (std::vector<std::pair<int, int>>{{CoinVideos::kSuperIndex, 0}}));
            EXPECT_EQ(Boosters(), boosters) << "no booster after the fifth";
        }
        // Progress stops at 5: the sixth and seventh videos leave it there, and the bar with it.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("user-coin-ads-progress", -1), std::min(i, 5));
        EXPECT_EQ(popup->m_coinAdsProgress->value(), static_cast<float>(std::min(i, 5)));
    }
    // Five counted videos give 100 coins and two super rewards give 200, so 300 in all.
    EXPECT_EQ(MainModel::player.totalCoin, 5 * 20 + 2 * 100);
    EXPECT_EQ(popup->m_text->text, PopupAdsCoin::kTextSuper);
    EXPECT_EQ(videos, 7);

    popup->m_btnClose->Click();
    Settle();
    // 10:00 plus 14 hours is midnight, which already belongs to the next day.
    clock->Advance(14 * 3600);  // past midnight
    OpenOffer();
    EXPECT_EQ(popup->m_progressText->text, "0/5");
    EXPECT_EQ(popup->m_text->text, PopupAdsCoin::kTextCounted);
    paid.clear();
    Watch();
    EXPECT_EQ(paid.size(), 2u) << "a counted video again";
}

TEST_F(CoinAdsPopupTest, WithoutAVideoTheButtonsComeBackAndNothingIsCounted) {
    watchVideos = false;
    OpenOffer();
    popup->m_btnClaimReward->Click();
    // No time runs after the click, so the buttons must be usable again before Click returns.
    EXPECT_TRUE(popup->m_btnClaimReward->IsInteractable());
    EXPECT_TRUE(popup->m_btnClose->IsInteractable());
    EXPECT_EQ(MainModel::player.playerCoinAdsProgress, 0);
    EXPECT_TRUE(paid.empty());
}

TEST_F(CoinAdsPopupTest, APopupLeftWhileTheBarGrowsPaysOnceWithoutTheRewardPopup) {
    MainModel::player.totalCoin = 0;
    OpenOffer();
    const int boosters = Boosters();
    popup->m_btnClaimReward->Click();
    // Two frames are far short of the 1.1 seconds Watch() allows, so the scene is left before the
    // payment.
    RunFrames(2);
    ASSERT_TRUE(paid.empty()) << "the bar is still growing";
    engine::SceneManager::LoadScene(kOtherScene);
    RunSeconds(1);
    EXPECT_TRUE(paid.empty());
    // Exactly one counted video's worth; a second payment would make it 40.
    EXPECT_EQ(MainModel::player.totalCoin, 20);
    EXPECT_EQ(Boosters(), boosters + 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("user-coin", -1), 20) << "and saved";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("user-coin-ads-progress", -1), 1);
}

}  // namespace
}  // namespace popups_testing

// The daily calendar popup as the player meets it: the first claim, the doubled day 7, a video
// that is not watched, the next day's reward for a video, claims either side of midnight.

#include <gtest/gtest.h>

#include "model/clock.h"
#include "model/stored_keys.h"
#include "platform/settings_store.h"
#include "popups/popup_daily_reward.h"
#include "tests/popups/menu_popups_fixture.h"

namespace popups_testing {
namespace {

constexpr double kDay = 1710028800;  // 2024-03-10 00:00:00 UTC
constexpr double kHour = 3600, kMinute = 60;
namespace Prefs = engine::PlayerPrefs;

class DailyRewardPopupTest : public MenuPopupsTest {
  protected:
    DailyRewardPopupTest() : MenuPopupsTest(false) {
        GameClock::Set(clock);
        popup = host->PopupObject(PopupType::DailyReward)->GetComponent<PopupDailyReward>();
        popup->m_playVideo = [this](std::function<void()> granted) {
            ++videos;
            if (watchVideos) granted();
        };
    }
    /// Opens the calendar as the menu's button does, once the reward popup of a claim is closed.
    void OpenCalendar() {
        if (host->IsOpen(PopupType::Gift)) gift->CloseOnclick();
        Settle();
        Open(PopupType::DailyReward);
        Settle();
    }
    bool Shown(engine::Button* b) const { return b->gameObject().activeSelf(); }
    bool Child(int day, const char* path) const {
        return popup->m_days[static_cast<std::size_t>(day)]->FindChild(path)->activeSelf();
    }
    int Booster(hexpop::Booster b) const { return MainModel::player.boosterPool[b]; }
    /// Claims stored on a previous day: `count` claimed yesterday at noon.
    void ClaimedYesterday(int count) {
        Prefs::SetInt("daily-rewards-count", count);
        StoredKeys::Write(StoredKeys::dailyRewardsTime, clock->Now() - 24 * kHour);
        Prefs::Save();
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kDay + 12 * kHour);
    PopupDailyReward* popup = nullptr;
    int videos = 0;
    bool watchVideos = true;
};

TEST_F(DailyRewardPopupTest, TheFirstClaimPaysDayOneAndRecordsIt) {
    OpenCalendar();
    EXPECT_TRUE(Child(0, "reward/glow"));
    EXPECT_FALSE(Child(1, "reward/glow"));
    EXPECT_TRUE(Child(3, "hide-reward"));
    EXPECT_FALSE(Shown(popup->m_btnClose)) << "a waiting reward must be claimed";
    popup->m_btnClaim->Click();
    EXPECT_EQ(MainModel::player.totalCoin, 20);
    EXPECT_EQ(Prefs::GetInt("user-coin", -1), 20) << "saved before it is shown";
    EXPECT_EQ(Prefs::GetInt("daily-rewards-count", -9), 0);
    EXPECT_EQ(StoredKeys::Read(StoredKeys::dailyRewardsTime), clock->Now());
    EXPECT_TRUE(host->IsOpen(PopupType::Gift));
    Settle();
    EXPECT_FALSE(host->IsOpen(PopupType::DailyReward));

    // The same day the calendar shows day 1 ticked and offers only tomorrow's reward for a video.
    OpenCalendar();
    EXPECT_TRUE(Child(0, "claimed"));
    EXPECT_TRUE(Shown(popup->m_btnClose));
    EXPECT_FALSE(Shown(popup->m_btnClaim));
    popup->m_btnClaim->Click();
    EXPECT_EQ(MainModel::player.totalCoin, 20) << "no second claim on one day";
}

TEST_F(DailyRewardPopupTest, TheDoubledDaySevenPaysTwoHundredCoinsAndTwoOfEachBooster) {
    ClaimedYesterday(5);
    OpenCalendar();
    EXPECT_TRUE(Child(6, "reward/glow"));
    popup->m_btnClaimX2->Click();
    EXPECT_EQ(videos, 1);
    EXPECT_EQ(MainModel::player.totalCoin, 200);
    for (hexpop::Booster b : {Booster::Bomb, Booster::Lightning, Booster::Beam, Booster::Rainbow})
        EXPECT_EQ(Booster(b), 2) << Name(b);
    EXPECT_EQ(Prefs::GetInt("daily-rewards-count", -9), 6);
    // A second grant of the same video pays nothing more.
    MainController::DailyRewardClaimX2();
    EXPECT_EQ(MainModel::player.totalCoin, 200);

    // Later that day every tile is covered and none is today; the next day starts at day 1.
    OpenCalendar();
    for (int day = 0; day < 7; ++day) {
        EXPECT_TRUE(Child(day, "hide-reward")) << day;
        EXPECT_FALSE(Child(day, "reward/glow")) << day;
    }
    popup->m_btnClose->Click();
    Settle();
    clock->Advance(24 * kHour);
    OpenCalendar();
    EXPECT_TRUE(Child(0, "reward/glow"));
    popup->m_btnClaim->Click();
    EXPECT_EQ(MainModel::player.totalCoin, 220);
    EXPECT_EQ(Prefs::GetInt("daily-rewards-count", -9), 0);
}

TEST_F(DailyRewardPopupTest, AVideoNotWatchedChangesNothing) {
    ClaimedYesterday(1);
    OpenCalendar();
    watchVideos = false;
    popup->m_btnClaimX2->Click();
    EXPECT_EQ(MainModel::player.totalCoin, 0);
    EXPECT_EQ(Prefs::GetInt("daily-rewards-count", -9), 1);
    EXPECT_TRUE(host->IsOpen(PopupType::DailyReward));
    EXPECT_TRUE(Shown(popup->m_btnClaim));
    // The ad manager itself, with no video ready: the notice and nothing else.
    popup->m_playVideo = nullptr;
    std::string notice;
    auto heard = MainController::noticeEvent.Subscribe([&](const std::string& m) { notice = m; });
    popup->m_btnClaimX2->Click();
    EXPECT_EQ(notice, "No Video ads are available at the moment");
    EXPECT_EQ(MainModel::player.totalCoin, 0);
    EXPECT_TRUE(host->IsOpen(PopupType::DailyReward));
}

TEST_F(DailyRewardPopupTest, TomorrowsRewardForAVideoComesAtOnceAndTheCalendarGoesOnFromIt) {
    OpenCalendar();
    popup->m_btnClaim->Click();  // day 1
    Settle();
    OpenCalendar();
    ASSERT_TRUE(Shown(popup->m_btnClaimNextDay));
    const double claimTime = StoredKeys::Read(StoredKeys::dailyRewardsTime);
    popup->m_btnClaimNextDay->Click();  // day 2: 30 coins and a bomb
    EXPECT_EQ(MainModel::player.totalCoin, 50);
    EXPECT_EQ(Booster(Booster::Bomb), 1);
    EXPECT_EQ(Prefs::GetInt("daily-rewards-count", -9), 1);
    EXPECT_EQ(StoredKeys::Read(StoredKeys::dailyRewardsTime), claimTime) << "the claim time stays";
    Settle();
    clock->Advance(24 * kHour);
    OpenCalendar();
    EXPECT_TRUE(Child(2, "reward/glow")) << "day 3 the next day";
    popup->m_btnClaim->Click();
    EXPECT_EQ(Booster(Booster::Rainbow), 1);
}

TEST_F(DailyRewardPopupTest, ClaimsAt2359AndAt0001TheNextDayBothPay) {
    clock->SetNow(kDay + 23 * kHour + 59 * kMinute);
    OpenCalendar();
    popup->m_btnClaim->Click();
    Settle();
    clock->Advance(2 * kMinute);
    OpenCalendar();
    ASSERT_TRUE(Shown(popup->m_btnClaim));
    popup->m_btnClaim->Click();
    EXPECT_EQ(MainModel::player.totalCoin, 50);
    EXPECT_EQ(Prefs::GetInt("daily-rewards-count", -9), 1);
}

}  // namespace
}  // namespace popups_testing

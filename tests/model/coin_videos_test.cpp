// The coin videos' day: when the count starts again (local calendar days on the game's clock, a
// clock set back), that the reset raises nothing that would run it again, and what each video pays.

#include <gtest/gtest.h>

#include "hubs/main_controller.h"
#include "model/coin_videos.h"
#include "model/stored_keys.h"
#include "tests/model/model_fixture.h"

using namespace hexpop;

namespace {

// Puts CoinVideos through day changes and payouts with a clock set for each case. ResetIfNewDay
// compares the stored stamp with the present in the device's zone, clears the progress when a new
// day has begun, and returns the stamp that is then stored. PayoutsAfter is checked on its own,
// from a progress count and a draw. The constant below is a moment, the midnight that starts the
// day, and not a length of time, so adding hours to it gives times of that day.
constexpr double kDay = 1710028800;  // 2024-03-10 00:00:00 UTC
constexpr double kHour = 3600, kMinute = 60;

class CoinVideosRulesTest : public model_testing::ModelTest {};

TEST_F(CoinVideosRulesTest, TheCountStartsAgainOnEachNewLocalDayAndNotWhenTheClockGoesBack) {
    struct Case {
        const char* name;
        double stamp, now;
        int offset;  // the device's zone, seconds east of UTC
        int progress;
        int after;
        bool stamped;  // the stored stamp is now
    };
    // In the zone case 20:00 and 23:00 UTC are 22:00 and 01:00 two hours east, so midnight lies
    // between them. In the last case the stamp is ten in the morning of the following day, which
    // is ahead of the clock.
    const Case cases[] = {
        {"a fresh install", 0, kDay + 9 * kHour, 0, 0, 0, true},
        {"later the same day", kDay + 8 * kHour, kDay + 23 * kHour + 59 * kMinute, 0, 5, 5, false},
        {"just past midnight", kDay - kMinute, kDay, 0, 5, 0, true},
        {"midnight is local", kDay + 20 * kHour, kDay + 23 * kHour, 2 * 3600, 5, 0, true},
        {"the clock set back a day", kDay + 34 * kHour, kDay + 12 * kHour, 0, 4, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model_testing::ResetModelState();
        // Each case gets an empty store, put in place before the stamp is written, so nothing
        // carries over from the case before.
        engine::PlayerPrefs::SetStore(engine::MakeMemorySettingsStore());
        auto clock = UseClock(c.now, c.offset);
        StoredKeys::Write(StoredKeys::adsCoinRewardsTime, c.stamp);
        MainModel::player.playerCoinAdsProgress = c.progress;
        int raised = 0;
        engine::Subscription s = MainController::updateAdsCoinEvent.Subscribe([&] { ++raised; });
        const double stamp = CoinVideos::ResetIfNewDay();
        EXPECT_EQ(MainModel::player.playerCoinAdsProgress, c.after);
        EXPECT_EQ(StoredKeys::Read(StoredKeys::adsCoinRewardsTime), c.stamped ? c.now : c.stamp);
        EXPECT_EQ(stamp, StoredKeys::Read(StoredKeys::adsCoinRewardsTime));
        EXPECT_EQ(raised, 0) << "the reset raises nothing that would land in it again";
        CoinVideos::ResetIfNewDay();
        EXPECT_EQ(MainModel::player.playerCoinAdsProgress, c.after) << "a second look the same day";
        // For the clock set back, the new time is noon of the following day. Had the old stamp of
        // 10:00 that day been kept, this would look like the same day and the progress of 4 would
        // stay.
        clock->Advance(24 * kHour);
        CoinVideos::ResetIfNewDay();
        EXPECT_EQ(MainModel::player.playerCoinAdsProgress, 0) << "the next day, whatever came before";
    }
}

TEST_F(CoinVideosRulesTest, FiveCountedVideosPayTwentyCoinsAndABoosterThenTheSuperReward) {
    using P = CoinVideos::Payout;
    // Counts 0 and 4 are the first and the last of the five ordinary videos. Each pays one booster
    // chosen by the second argument, where 0 gives index 1 and 3 gives index 7, and entry 2 with
    // its 20 coins.
    EXPECT_EQ(CoinVideos::PayoutsAfter(0, 0), (std::vector<P>{{1, 1}, {2, 20}}));
    EXPECT_EQ(CoinVideos::PayoutsAfter(4, 3), (std::vector<P>{{7, 1}, {2, 20}}));
    // From a count of 5 on, the draw no longer matters: 2 and 1 lead to the same single payout.
    EXPECT_EQ(CoinVideos::PayoutsAfter(5, 2), (std::vector<P>{{0, 0}})) << "100 coins, no booster";
    EXPECT_EQ(CoinVideos::PayoutsAfter(9, 1), (std::vector<P>{{0, 0}}));
}

}  // namespace

// The daily calendar's rules: the reward table, when a reward waits (local calendar days, a clock
// set back), the tiles' layout and a stored day that is not a day.

#include <gtest/gtest.h>

#include "model/daily_reward.h"
#include "model/stored_keys.h"
#include "model/stored_value.h"
#include "tests/model/model_fixture.h"

using namespace hexpop;
namespace Prefs = engine::PlayerPrefs;

namespace {

// Checks the daily calendar from its rules up to what it stores. Payouts and the tile layout are
// asked for with plain arguments, while a test of whether a reward waits first sets the game clock
// through the fixture, since the answer depends on that clock's local day. The later tests also
// plant or read the stored count and time, to see how a claim survives a wrong clock or unreadable
// text.
constexpr double kDay = 1710028800;  // 2024-03-10 00:00:00 UTC
constexpr double kHour = 3600, kMinute = 60;

class DailyRewardRulesTest : public model_testing::ModelTest {
  protected:
    // Puts a new manual clock in place of the current one, so a later call in the same test can
    // move time either way. The offset is in seconds: 7 * 3600 stands for UTC+7.
    void At(double now, int offset = 0) { GameClock::Set(std::make_shared<ManualClock>(now, offset)); }
};

using P = DailyReward::Payout;

TEST_F(DailyRewardRulesTest, EachDayPaysItsRowTimesTheRatio) {
    struct Case {
        int day, ratio;
        std::vector<P> pays;
    };
    // The ratio multiplies each amount of a row, not just the first: day 2 at ratio 2 pays 80 and
    // 2, from a row of 40 and 1. Days run from 0 to 6, so -1 and 7 pay an empty list.
    const Case cases[] = {
        {0, 1, {{4, 20}}},
        {1, 1, {{4, 30}, {1, 1}}},
        {2, 2, {{4, 80}, {7, 2}}},
        {5, 1, {{4, 80}}},
        {6, 2, {{4, 200}, {1, 2}, {3, 2}, {5, 2}, {7, 2}}},
        {-1, 1, {}},
        {7, 1, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(DailyReward::RewardsOf(c.day, c.ratio), c.pays) << "day " << c.day;
}

TEST_F(DailyRewardRulesTest, ARewardWaitsOnALaterLocalDayOnly) {
    struct Case {
        const char* what;
        double claim, now;
        int offset;
        bool waiting;
    };
    // Local dates are compared, not hours elapsed: two minutes across midnight are enough, twelve
    // hours within one day are not. In UTC+7 a claim at 16:00 UTC falls at 23:00 and 18:00 UTC at
    // 01:00 the next day, so two hours bring a reward.
    const Case cases[] = {
        {"never claimed", 0, kDay, 0, true},
        {"claimed at 23:59, now 00:01", kDay + 23 * kHour + 59 * kMinute, kDay + 24 * kHour + kMinute, 0,
         true},
        {"claimed this morning", kDay + 8 * kHour, kDay + 20 * kHour, 0, false},
        {"next local day in UTC+7", kDay + 16 * kHour, kDay + 18 * kHour, 7 * 3600, true},
        {"a year later, same day of the year", kDay, kDay + 365 * 24 * kHour, 0, true},
        {"clock set back a day", kDay + 24 * kHour, kDay + kHour, 0, false},
        {"clock set back a year", kDay + 365 * 24 * kHour, kDay, 0, false},
    };
    for (const Case& c : cases) {
        At(c.now, c.offset);
        EXPECT_EQ(DailyReward::HasReward(c.claim), c.waiting) << c.what;
    }
}

TEST_F(DailyRewardRulesTest, AClockSetBackCountsTodayAsClaimedAndTomorrowStillComes) {
    // Claimed "in 2025" on a clock that was wrong, then the clock is put right.
    StoredKeys::Write(StoredKeys::dailyRewardsTime, kDay + 365 * 24 * kHour);
    At(kDay + 10 * kHour);
    EXPECT_FALSE(DailyReward::HasReward());
    // Moves the stored claim from a year ahead to now. Left where it was, it would stay later than
    // today until the wrong date came round.
    EXPECT_EQ(DailyReward::Reanchored(), kDay + 10 * kHour);
    EXPECT_EQ(Prefs::GetString("daily-rewards-time"), StoredValue::EncodeTimeStamp(kDay + 10 * kHour));
    EXPECT_FALSE(DailyReward::HasReward()) << "nothing extra today";
    At(kDay + 24 * kHour + kMinute);
    EXPECT_TRUE(DailyReward::HasReward()) << "and not locked until the wrong date";
    EXPECT_EQ(DailyReward::Reanchored(), kDay + 10 * kHour) << "a claim in the past is left alone";
}

TEST_F(DailyRewardRulesTest, TheLayoutMarksTodayTheDaysBeforeItAndCoversTheRest) {
    struct Case {
        const char* what;
        int stored;
        bool waiting;
        int today;
        const char *glow, *ticks, *covers;  // one character per day
    };
    // With no reward waiting, today is the stored day and already has its tick; with one waiting,
    // it is the day after, not yet ticked. Stored day 6 wraps to 0 once the next reward waits, but
    // on the day of its claim today is -1 and no tile glows.
    const Case cases[] = {
        {"first launch", -1, true, 0, "x......", ".......", ".xxxxxx"},
        {"day 3 claimed today", 2, false, 2, "..x....", "xxx....", "...xxxx"},
        {"day 3 claimed yesterday", 2, true, 3, "...x...", "xxx....", "....xxx"},
        {"day 7 claimed today", 6, false, -1, ".......", ".......", "xxxxxxx"},
        {"day 7 claimed yesterday", 6, true, 0, "x......", ".......", ".xxxxxx"},
        {"a stored day past the cycle", 9, true, 0, "x......", ".......", ".xxxxxx"},
    };
    auto marks = [](const std::array<bool, DailyReward::kDays>& flags) {
        std::string s;
        for (bool f : flags) s += f ? 'x' : '.';
        return s;
    };
    for (const Case& c : cases) {
        const DailyReward::Layout l = DailyReward::LayOut(c.stored, c.waiting);
        EXPECT_EQ(l.today, c.today) << c.what;
        EXPECT_EQ(marks(l.glow), c.glow) << c.what;
        EXPECT_EQ(marks(l.claimed), c.ticks) << c.what;
        EXPECT_EQ(marks(l.covered), c.covers) << c.what;
    }
}

TEST_F(DailyRewardRulesTest, StoredTextThatIsNotADayOrATimeStartsAfresh) {
    model_testing::LogCapture log;
    Prefs::SetInt("daily-rewards-count", 42);
    Prefs::SetString("daily-rewards-time", "1,7e9");  // a locale's decimal comma
    At(kDay);
    const DailyReward::Calendar c = DailyReward::Load();
    EXPECT_EQ(c.count, -1);
    EXPECT_EQ(c.time, 0);
    EXPECT_TRUE(DailyReward::HasReward());
    EXPECT_GE(log.Count("daily-rewards-time"), 1);
    EXPECT_EQ(log.Count("not a day of the cycle"), 1);
}

TEST_F(DailyRewardRulesTest, AClaimIsWrittenInTheStoresOwnEncoding) {
    const double at = kDay + 0.25;
    DailyReward::WriteClaim(3, &at);
    EXPECT_EQ(Prefs::GetInt("daily-rewards-count"), 3);
    EXPECT_EQ(Prefs::GetString("daily-rewards-time"), "1710028800.25");
    DailyReward::WriteClaim(4, nullptr);
    EXPECT_EQ(Prefs::GetInt("daily-rewards-count"), 4);
    EXPECT_EQ(Prefs::GetString("daily-rewards-time"), "1710028800.25") << "the next-day claim keeps the time";
    EXPECT_EQ(DailyReward::NextDay(6), 0);
}

}  // namespace

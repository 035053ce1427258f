// The daily quest's start on the game's clock: a later local day starts a new quest at step 0,
// the same day or a clock set back starts nothing and keeps the quest in progress, and a stamp
// left far ahead by a wrong clock holds the next quest back a day at most.

#include <gtest/gtest.h>

#include <utility>

#include "model/daily_quest.h"
#include "model/stored_keys.h"
#include "tests/model/model_fixture.h"

namespace {

using namespace hexpop;

constexpr double kDay = 1710028800;  // a midnight, UTC
constexpr double kHour = 3600;

class DailyQuestTest : public model_testing::ModelTest {
  protected:
    static int Draw() { return 6; }
    /// A quest in progress (type 4, step 1, 70 counted), introduced already.
    void InProgress() {
        MainModel::UpdateQuestProgress(4, 1, 70, true);
        MainModel::ResetDailyQuestPopup(false);
    }
    bool Kept() const {
        const PlayerProgress& p = MainModel::player;
        return p.playerQuestType == 4 && p.playerQuestProgress == 1 && p.playerQuestObjectiveProgress == 70 &&
               !p.questStartUp;
    }
};

TEST_F(DailyQuestTest, ANewQuestStartsOnlyOnALaterDay) {
    struct Case {
        const char* what;
        double stamp, now;
        bool starts;
    };
    const Case cases[] = {
        {"never started", 0, kDay + 10 * kHour, true},
        {"later the same day", kDay + kHour, kDay + 23 * kHour, false},
        {"just after midnight", kDay + 23 * kHour, kDay + 24 * kHour + 1, true},
        {"clock set back a day", kDay + 24 * kHour + 10 * kHour, kDay + 10 * kHour, false},
        {"clock set back an hour over midnight", kDay + 24 * kHour + 60, kDay + 23 * kHour + 59 * 60, false},
    };
    for (const Case& c : cases) {
        UseClock(c.now);
        InProgress();
        double stamp = c.stamp;
        EXPECT_EQ(DailyQuest::StartIfDue(stamp, Draw), c.starts) << c.what;
        if (c.starts) {
            EXPECT_EQ(MainModel::player.playerQuestType, 6) << c.what;
            EXPECT_EQ(MainModel::player.playerQuestProgress, 0) << c.what;
            EXPECT_EQ(MainModel::player.playerQuestObjectiveProgress, 0) << c.what;
            EXPECT_TRUE(MainModel::player.questStartUp) << c.what;
            EXPECT_DOUBLE_EQ(stamp, c.now) << c.what;
            EXPECT_DOUBLE_EQ(StoredKeys::Read(StoredKeys::questRewardsTime), c.now) << c.what;
        } else {
            EXPECT_TRUE(Kept()) << c.what;
        }
    }
}

TEST_F(DailyQuestTest, BackAndForthOnTheClockStartsOneQuestADay) {
    auto clock = UseClock(kDay + 10 * kHour);
    double stamp = 0;
    ASSERT_TRUE(DailyQuest::StartIfDue(stamp, Draw));
    clock->Advance(24 * kHour);  // forward a day: that day's quest
    ASSERT_TRUE(DailyQuest::StartIfDue(stamp, Draw));
    InProgress();
    clock->Advance(-24 * kHour);  // back again
    EXPECT_FALSE(DailyQuest::StartIfDue(stamp, Draw));
    clock->Advance(24 * kHour);  // and forward to the day already started
    EXPECT_FALSE(DailyQuest::StartIfDue(stamp, Draw));
    EXPECT_TRUE(Kept());
}

TEST_F(DailyQuestTest, AStampFarAheadHoldsTheNextQuestBackADayAtMost) {
    auto clock = UseClock(kDay + 10 * kHour);
    double stamp = kDay + 300 * 24 * kHour;  // left by a clock that was wrong
    InProgress();
    EXPECT_FALSE(DailyQuest::StartIfDue(stamp, Draw));
    EXPECT_TRUE(Kept());
    EXPECT_DOUBLE_EQ(stamp, clock->Now());
    clock->Advance(24 * kHour);
    EXPECT_TRUE(DailyQuest::StartIfDue(stamp, Draw));
}

TEST_F(DailyQuestTest, AStoredQuestOutOfRangeIsReplacedTheSameDay) {
    model_testing::LogCapture log;
    UseClock(kDay + 10 * kHour);
    for (auto [type, step] : {std::pair{12, 0}, std::pair{-1, 1}, std::pair{2, 7}}) {
        double stamp = kDay + kHour;
        MainModel::UpdateQuestProgress(type, step, 5, true);
        EXPECT_TRUE(DailyQuest::StartIfDue(stamp, Draw)) << type << "," << step;
        EXPECT_EQ(MainModel::player.playerQuestType, 6);
        EXPECT_EQ(MainModel::player.playerQuestProgress, 0);
    }
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(DailyQuestTest, GoalsAndRewardsByStep) {
    EXPECT_EQ(DailyQuest::Goal(0, 0), 100);
    EXPECT_EQ(DailyQuest::Goal(5, 2), 300);
    EXPECT_EQ(DailyQuest::Goal(6, 1), 15);
    EXPECT_EQ(DailyQuest::Goal(7, 2), 30);
    EXPECT_EQ(DailyQuest::Goal(3, 3), 0);
    EXPECT_EQ(DailyQuest::Rewards(1)[0].value, 50);
    EXPECT_EQ(DailyQuest::Rewards(3)[0].rewardIndex, -1) << "no step past the third";
}

}  // namespace

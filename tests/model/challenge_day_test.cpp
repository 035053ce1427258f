// The daily challenge's rules on the injectable clock: the day's draw, the daily reset (and a
// clock set back), the stages of the cloud and the chest, and the chest's reward.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "model/challenge_day.h"
#include "model/main_model.h"
#include "model/stored_keys.h"
#include "model/stored_value.h"
#include "tests/model/model_fixture.h"

using namespace hexpop;
namespace Prefs = engine::PlayerPrefs;

namespace {

// Runs ChallengeDay against a memory store and a hand-set clock that outlive a simulated restart
// of the process. Today's date determines the drawn set, ResetIfNewDay clears the old challenge
// when the calendar day has changed, and EnsureSet draws and saves a set when no playable one is
// stored. Stars earned on the set then decide the stage of the cloud and the chest. Tests that
// restart check what reached the store, since the model in memory is thrown away. Noon is the base
// time, so that twelve hours either way reach the edges of the day.
constexpr double kNoon = 1798804800;  // 2027-01-01 12:00:00 UTC
constexpr double kDay = 24 * 60 * 60;

class ChallengeDayTest : public model_testing::ModelTest {
  protected:
    // The member initializers run before this body, so the store and the time are ready when
    // Attach uses them.
    ChallengeDayTest() { Attach(); }

    /// A new process on the same store: the model as LoadUserInfo leaves it.
    void Restart() {
        // Anything that was changed in the model but not saved is lost here. The store must be
        // attached again before LoadUserInfo, which reads from it.
        model_testing::ResetModelState();
        Attach();
        MainModel::LoadUserInfo();
    }
    void Attach() {
        Prefs::SetStore(store_);
        // Starting the clock from the remembered time keeps a restart from jumping back to noon of
        // the first day.
        clock_ = UseClock(now_);
    }
    void At(double now) {
        // The time is kept here as well as in the clock, because Attach sets up the clock anew
        // from this value.
        now_ = now;
        clock_->SetNow(now);
    }

    std::shared_ptr<engine::SettingsStore> store_ = engine::MakeMemorySettingsStore();
    std::shared_ptr<ManualClock> clock_;
    double now_ = kNoon;
};

TEST_F(ChallengeDayTest, EachDayDrawsTenDistinctLevelsOfThePoolTheSameWayEveryTime) {
    std::map<int, int> seen;
    std::set<std::vector<int>> sets;
    const int first = ChallengeDay::DayOf(kNoon);
    // 400 days of ten levels make 4000 draws, which over a pool of 20 levels gives about 200 for
    // each.
    for (int d = 0; d < 400; ++d) {
        At(kNoon + d * kDay);
        const int day = ChallengeDay::Today();
        const std::vector<int> set = ChallengeDay::DrawSet(day);
        ASSERT_TRUE(ChallengeDay::IsPlayable(set)) << day;
        EXPECT_EQ(ChallengeDay::DrawSet(day), set) << "the same day draws the same set";
        // The vectors are compared with their order, so the same ten levels in another order count
        // as a different set.
        sets.insert(set);
        for (int level : set) ++seen[level];
    }
    // The day number is the year times 1000 plus the day of the year, so 1 January 2027 is
    // 2027001.
    EXPECT_EQ(first, 2027001);
    EXPECT_GT(sets.size(), 395u) << "days do not repeat each other's sets";
    ASSERT_EQ(seen.size(), 20u);
    for (const auto& [level, n] : seen) EXPECT_NEAR(n, 200, 45) << level;  // each in half the days
}

TEST_F(ChallengeDayTest, TheDayIsTheLocalCalendarDay) {
    const struct {
        double a, b;
        int offset;
        bool same;
    } cases[] = {
        {kNoon - 12 * 3600 + 1, kNoon + 12 * 3600 - 1, 0, true},  // 00:00:01 and 23:59:59
        {kNoon + 12 * 3600 - 60, kNoon + 12 * 3600, 0, false},    // 23:59 and midnight
        {kNoon - 12 * 3600 + 60, kNoon, -2 * 3600, false},        // 00:01 UTC is yesterday two hours west
        {kNoon + 364 * kDay, kNoon + 365 * kDay, 0, false},       // the last day of the year and the next
    };
    for (const auto& c : cases) {
        // DayOf takes its zone from the installed clock, so each case needs a clock with its own
        // offset. In the third case 00:01 UTC becomes 22:01 of the day before, while noon becomes
        // 10:00 of the new day.
        UseClock(c.a, c.offset);
        EXPECT_EQ(ChallengeDay::DayOf(c.a) == ChallengeDay::DayOf(c.b), c.same) << c.a << " " << c.b;
    }
}

TEST_F(ChallengeDayTest, TheScreenKeepsAPlayableSetAndReplacesAnyOtherWithTodaysSaved) {
    const std::vector<int> today = ChallengeDay::DrawSet(ChallengeDay::Today());
    // A valid set that was written by hand, to show that a playable set is kept as stored and not
    // compared with today's draw.
    const std::vector<int> kept{9020, 9001, 9002, 9003, 9004, 9005, 9006, 9007, 9008, 9009};
    const struct {
        const char* what;
        std::vector<int> stored, shown;
        bool logged;
    } cases[] = {
        {"none yet", {}, today, false},
        {"a playable set", kept, kept, false},
        {"too short", {9004, 9011, 9002}, today, true},
        {"a map level among them", {9020, 12, 9002, 9003, 9004, 9005, 9006, 9007, 9008, 9009}, today, true},
        {"a level twice", {9020, 9020, 9002, 9003, 9004, 9005, 9006, 9007, 9008, 9009}, today, true},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the messages of earlier cases out of the count. An
        // empty list is the normal state before the first draw, so it is replaced without a
        // message.
        model_testing::LogCapture log;
        MainModel::player.challengeLevels = c.stored;
        EXPECT_EQ(ChallengeDay::EnsureSet(), c.shown) << c.what;
        EXPECT_EQ(log.Count("is not ten levels of the pool"), c.logged ? 1 : 0) << c.what;
        if (c.stored != c.shown) {
            EXPECT_EQ(Prefs::GetString("current-challenge-levels"), StoredValue::EncodeIntList(today))
                << c.what;
        }
    }
}

/// The day's challenge half played: a set, two steps won with stars and a score, the cloud
/// counted, the countdown running; and a map level's record that is not the challenge's.
void PlayHalfADay() {
    PlayerProgress& p = MainModel::player;
    p.challengeLevels = ChallengeDay::DrawSet(ChallengeDay::Today());
    p.challengeTotalStars = 5;
    // Zero attempts left lets the single attempt given by a reset be told apart from one that was
    // simply kept.
    p.challengeAttemp = 0;
    MainModel::SaveChallengeTopLevel(2, true);
    MainModel::SaveAllInfo();
    // These records belong to fixed levels, whatever today's draw contains, and a reset has to
    // remove them all the same.
    Prefs::SetInt("9003-stars", 3);
    Prefs::SetInt("9003-score", 4200);
    Prefs::SetInt("9020-stars", 2);
    Prefs::SetInt("12-stars", 3);
    // This is 4800 s before noon, so 80 minutes of the 10800 s countdown have gone by.
    Prefs::SetString("challenge-start-time", "1798800000");
    Prefs::SetString("challenge-countdown-time", "10800");
}

TEST_F(ChallengeDayTest, ANewDayClearsTheChallengeAndGivesOneAttemptAClockSetBackNothing) {
    // The calendar day counts and not the hours elapsed: 23:59 yesterday is just 12 hours and a
    // minute back but resets, while 11 hours back does not. A stamp in the future gives no reset
    // but is pulled back to the present.
    const struct {
        const char* what;
        double stamp;
        bool reset;
        double stored;  ///< the stamp afterwards
    } cases[] = {
        {"never reset", 0, true, kNoon},
        {"earlier today", kNoon - 11 * 3600, false, kNoon - 11 * 3600},
        {"yesterday at 23:59", kNoon - 12 * 3600 - 60, true, kNoon},
        {"a week ago", kNoon - 7 * kDay, true, kNoon},
        {"tomorrow: the clock was set back", kNoon + kDay, false, kNoon},
        {"next year", kNoon + 400 * kDay, false, kNoon},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The store is shared by the cases, so the records of the previous one must be wiped
        // before the half-played day is set up again.
        Prefs::DeleteAll();
        model_testing::ResetModelState();
        Attach();
        PlayHalfADay();
        StoredKeys::Write(StoredKeys::challengeRewardsTime, c.stamp);
        // ResetIfNewDay updates the stamp it is handed, so a copy is passed and the case's own
        // value stays available. The caller's copy and the stored stamp must agree afterwards.
        double stamp = c.stamp;
        EXPECT_EQ(ChallengeDay::ResetIfNewDay(stamp), c.reset);
        EXPECT_DOUBLE_EQ(stamp, c.stored);
        EXPECT_DOUBLE_EQ(StoredKeys::Read(StoredKeys::challengeRewardsTime), c.stored);
        // The checks below would also pass on a reset done in memory alone if the model were not
        // loaded again first.
        Restart();  // what the store holds is what counts
        const PlayerProgress& p = MainModel::player;
        EXPECT_EQ(p.challengeLevels.empty(), c.reset);
        EXPECT_EQ(MainModel::GetChallengeTopLevel(), c.reset ? 0 : 2);
        EXPECT_EQ(p.challengeTotalStars, c.reset ? 0 : 5);
        EXPECT_EQ(p.challengeAttemp, c.reset ? 1 : 0);
        for (const char* key :
             {"9003-stars", "9003-score", "9020-stars", "challenge-start-time", "challenge-countdown-time"})
            EXPECT_EQ(Prefs::HasKey(key), !c.reset) << key;
        EXPECT_EQ(Prefs::GetInt("12-stars"), 3) << "a map level keeps its record";
    }
}

TEST_F(ChallengeDayTest, AfterAClockSetBackTheNextDayResetsAsUsual) {
    PlayHalfADay();
    double stamp = kNoon + 30 * kDay;  // reset "in a month", then the clock came back
    // This call resets nothing but moves the stamp back to the present noon. If it left the stamp
    // a month ahead, the call one day later would still see a future time and refuse.
    EXPECT_FALSE(ChallengeDay::ResetIfNewDay(stamp));
    At(kNoon + kDay);
    EXPECT_TRUE(ChallengeDay::ResetIfNewDay(stamp)) << "locked for a day at most";
}

TEST_F(ChallengeDayTest, ARestartOnTheDayOfAResetDrawsTodaysSetNotYesterdays) {
    At(kNoon - kDay);
    PlayHalfADay();
    const std::vector<int> yesterday = MainModel::player.challengeLevels;
    double stamp = kNoon - kDay;
    At(kNoon);
    // The reset must clear the saved list too. Otherwise the restart would load yesterday's set,
    // and EnsureSet would keep it because it is still playable.
    ASSERT_TRUE(ChallengeDay::ResetIfNewDay(stamp));
    Restart();  // before the challenge screen drew today's set
    const std::vector<int> today = ChallengeDay::DrawSet(ChallengeDay::Today());
    ASSERT_NE(today, yesterday);
    EXPECT_EQ(ChallengeDay::EnsureSet(), today);
    // This second restart proves that EnsureSet saved its draw and did not just return it.
    Restart();
    EXPECT_EQ(MainModel::player.challengeLevels, today) << "kept for the rest of the day";
}

TEST_F(ChallengeDayTest, TheStarsOfTheSetAreTheirBestStarsWithinThree) {
    const std::vector<int> set = ChallengeDay::DrawSet(ChallengeDay::Today());
    EXPECT_EQ(ChallengeDay::StarsOf(set), 0);
    Prefs::SetInt(std::to_string(set[0]) + "-stars", 3);
    Prefs::SetInt(std::to_string(set[9]) + "-stars", 2);
    Prefs::SetInt(std::to_string(set[4]) + "-stars", 70);  // a damaged record counts as three
    Prefs::SetInt(std::to_string(set[5]) + "-stars", -4);  // … or none
    // The records add up as 3 + 2 + 3 + 0: the 70 is cut to three and the -4 raised to zero, so
    // one bad value cannot open the chest.
    EXPECT_EQ(ChallengeDay::StarsOf(set), 8);
}

TEST_F(ChallengeDayTest, TheCloudFillsToFifteenTheChestToThirty) {
    using enum ChallengeDay::Stage;
    using enum ChallengeDay::Flight;
    // The stage describes the count once the star has landed, the flight where that star goes. The
    // 15th therefore still flies to the cloud although the stage is already Lock, and the 30th is
    // the last that has a target.
    const struct {
        int stars;
        ChallengeDay::Stage stage;
        ChallengeDay::Flight flight;  ///< of the star that brings the count to `stars`
    } cases[] = {
        {0, Cloud, ToCloud},  {1, Cloud, ToCloud},  {14, Cloud, ToCloud},
        {15, Lock, ToCloud},  {16, Lock, ToChest},  {29, Lock, ToChest},
        {30, Ready, ToChest}, {31, Ready, Nowhere}, {45, Ready, Nowhere},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChallengeDay::StageOf(c.stars), c.stage) << c.stars;
        EXPECT_EQ(ChallengeDay::FlightOf(c.stars), c.flight) << c.stars;
    }
    EXPECT_FALSE(ChallengeDay::CanOpenChest(29));
    EXPECT_TRUE(ChallengeDay::CanOpenChest(30));
}

TEST_F(ChallengeDayTest, TheChestPaysACoinPrizeAndInHalfTheOpeningsOneOrTwoOfABooster) {
    // The draws are, in order, the coin prize, whether there is a booster, which one, and how
    // many. 1, 1, 3, 2 gives 1500 coins and two of booster 7. A 0 in second place ends the drawing
    // after two calls and leaves index -1 with amount 0.
    const struct {
        std::vector<int> draws;  // what range() answers, in order
        ChallengeDay::ChestReward reward;
    } cases[] = {
        {{0, 0}, {1000, -1, 0}},      {{1, 0}, {1500, -1, 0}},      {{0, 1, 0, 1}, {1000, 1, 1}},
        {{1, 1, 3, 2}, {1500, 7, 2}}, {{0, 1, 2, 1}, {1000, 5, 1}},
    };
    for (const auto& c : cases) {
        std::deque<int> draws(c.draws.begin(), c.draws.end());
        EXPECT_EQ(ChallengeDay::DrawChestReward([&](int, int) {
                      const int v = draws.front();
                      draws.pop_front();
                      return v;
                  }),
                  c.reward);
        // An unused draw would mean that a step was skipped, even if the reward happened to match.
        EXPECT_TRUE(draws.empty());
    }
    // The fixed seed makes the random sequence repeat from run to run, so the limits below do not
    // fail by chance now and then.
    std::mt19937 random(7);
    std::map<int, int> coins, boosters, amounts;
    for (int i = 0; i < 4000; ++i) {
        const ChallengeDay::ChestReward r = ChallengeDay::DrawChestReward(
            [&](int min, int max) { return std::uniform_int_distribution<int>(min, max - 1)(random); });
        ++coins[r.coins];
        ++boosters[r.boosterIndex];
        ++amounts[r.boosterAmount];
    }
    EXPECT_NEAR(coins[1000], 2000, 200);
    EXPECT_NEAR(coins[1500], 2000, 200);
    EXPECT_NEAR(boosters[-1], 2000, 200);
    // Half of the 4000 openings bring a booster, and those 2000 spread evenly over four kinds make
    // about 500 of each.
    for (int index : ChallengeDay::kBoosterRewards) EXPECT_NEAR(boosters[index], 500, 120) << index;
    EXPECT_NEAR(amounts[1], 1000, 150);
    EXPECT_NEAR(amounts[2], 1000, 150);
    // Two coin prizes and three amounts, 0, 1 and 2, make five different keys. A sixth would be a
    // value outside the table.
    EXPECT_EQ(coins.size() + amounts.size(), 5u) << "nothing else is drawn";
}

}  // namespace

// The new-day rule in local time, stamping, and the persisted countdowns.

#include <gtest/gtest.h>

#include "model/countdown.h"
#include "model/daily_reset.h"
#include "model/player_pref_keys.h"
#include "model/stored_value.h"
#include "platform/engine/engine_all.h"
#include "tests/model/model_fixture.h"
#include "tests/support/support.h"

using namespace hexpop;
namespace Prefs = engine::PlayerPrefs;

namespace {

// 2024-03-10 00:00:00 UTC, a Sunday; local times below are built from it.
constexpr double kDay = 1710028800;
constexpr double kHour = 3600;

class DailyResetTest : public model_testing::ModelTest {};

class CountdownTest : public testing_support::EngineTest {
  protected:
    CountdownTest() { model_testing::ResetModelState(); }
    ~CountdownTest() override { model_testing::ResetModelState(); }

    /// A component that runs the countdown and records what it showed.
    struct Screen : engine::Cloneable<Screen> {
        std::vector<std::string> shown;
        int ended = 0;
    };
    Screen* Open(const CountdownKeys& keys) {
        auto* screen = engine::GameObject::Create("screen")->AddComponent<Screen>();
        screen->StartRoutine(RunCountdown(
            keys, [screen](const std::string& text) { screen->shown.push_back(text); },
            [screen] { ++screen->ended; }));
        return screen;
    }
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kDay + 10 * kHour);
};

}  // namespace

TEST_F(DailyResetTest, ANewDayIsACalendarDayInLocalTime) {
    struct Case {
        const char* what;
        double stamp, now;
        int offset;
        bool newDay;
    };
    const Case cases[] = {
        {"never stamped", 0, kDay, 0, true},
        {"23:59 then 00:00", kDay + 23 * kHour + 59 * 60, kDay + 24 * kHour, 0, true},
        {"00:00 then 23:59 the same day", kDay, kDay + 23 * kHour + 59 * 60, 0, false},
        {"same UTC day, next local day (UTC+7)", kDay + 16 * kHour, kDay + 18 * kHour, 7 * 3600, true},
        {"next UTC day, same local day (UTC-5)", kDay + 23 * kHour, kDay + 26 * kHour, -5 * 3600, false},
        {"same day of the year, another year", kDay, kDay + 365 * 24 * kHour, 0, true},
        {"31 Dec then 1 Jan", 1704067199, 1704067200, 0, true},
        {"clock set backwards a day", kDay + 24 * kHour, kDay + kHour, 0, true},
    };
    for (const Case& c : cases) {
        UseClock(c.now, c.offset);
        EXPECT_EQ(DailyReset::IsNewDay(c.stamp), c.newDay) << c.what;
    }
}

TEST_F(DailyResetTest, StampingWritesNowAndEndsTheDay) {
    auto clock = UseClock(kDay + 23 * kHour + 59 * 60 + 0.25);
    EXPECT_TRUE(DailyReset::IsNewDayFor(PrefKey::DAILY_REWARDS_TIME));  // fresh install: S = 0
    double stamp = DailyReset::Stamp(PrefKey::DAILY_REWARDS_TIME);
    EXPECT_EQ(Prefs::GetString(PrefKey::DAILY_REWARDS_TIME), StoredValue::EncodeTimeStamp(stamp));
    EXPECT_EQ(StoredValue::DecodeTimeStamp(Prefs::GetString(PrefKey::DAILY_REWARDS_TIME)), stamp);
    EXPECT_FALSE(DailyReset::IsNewDayFor(PrefKey::DAILY_REWARDS_TIME));
    clock->Advance(60);  // 00:00:00.25 the next day
    EXPECT_TRUE(DailyReset::IsNewDayFor(PrefKey::DAILY_REWARDS_TIME));
}

TEST_F(DailyResetTest, AStampThatIsNotANumberCountsAsNeverStamped) {
    UseClock(kDay);
    model_testing::LogCapture log;
    for (const char* bad : {"yesterday", "", "1e9", "nan", "17100288OO"}) {
        Prefs::SetString(PrefKey::QUEST_REWARDS_TIME, bad);
        EXPECT_TRUE(DailyReset::IsNewDayFor(PrefKey::QUEST_REWARDS_TIME)) << bad;
    }
    EXPECT_EQ(log.Count("\"quest-rewards-time\""), 5);
}

TEST(CountdownText, ShowsTheHoursOfTheDayPart) {
    struct Case {
        double seconds;
        const char* text;
    };
    for (const Case& c : {Case{9000, "02:30:00"}, Case{21599.6, "05:59:59"}, Case{25 * 3600, "01:00:00"},
                          Case{59, "00:00:59"}, Case{0, "00:00:00"}, Case{1e300, "00:00:00"}})
        EXPECT_EQ(FormatCountdown(c.seconds), c.text) << c.seconds;
}

TEST_F(CountdownTest, ARestartResumesFromTheStoredStartAndTheSpinArrivesOnTime) {
    GameClock::Set(clock);
    EXPECT_EQ(StartCountdown(LuckySpinCountdown()), 21600);  // started at 10:00
    EXPECT_EQ(Prefs::GetString(PrefKey::LUCKY_SPIN_COUNTDOWN_TIME), "21600");

    clock->SetNow(kDay + 13.5 * kHour);  // the game restarts at 13:30
    auto* screen = Open(LuckySpinCountdown());
    ASSERT_EQ(screen->shown.size(), 1u);
    EXPECT_EQ(screen->shown[0], "02:30:00");
    RunSeconds(3);
    EXPECT_EQ(screen->shown.back(), "02:29:57");
    EXPECT_EQ(screen->ended, 0);
}

TEST_F(CountdownTest, ACountdownThatRanOutWhileClosedEndsAtTheFirstTick) {
    GameClock::Set(clock);
    StartCountdown(ChallengeCountdown());
    EXPECT_EQ(Prefs::GetString(PrefKey::CHALLENGE_COUNTDOWN_TIME), "10800");
    clock->Advance(4 * kHour);
    auto* screen = Open(ChallengeCountdown());
    EXPECT_EQ(screen->ended, 1);
    EXPECT_TRUE(screen->shown.empty());
    EXPECT_FALSE(Prefs::HasKey(PrefKey::CHALLENGE_START_TIME));
    EXPECT_FALSE(Prefs::HasKey(PrefKey::CHALLENGE_COUNTDOWN_TIME));

    // The next one starts from its full length, and a remote length applies to it.
    RemoteConfig::challengeCountDownTime = 90000;
    EXPECT_EQ(StartCountdown(ChallengeCountdown()), 90000);
}

TEST_F(CountdownTest, TheEndActionRunsOnceWhenTheTimeIsUp) {
    GameClock::Set(clock);
    Prefs::SetString(PrefKey::LUCKY_SPIN_START_TIME, StoredValue::EncodeTimeStamp(clock->Now()));
    Prefs::SetString(PrefKey::LUCKY_SPIN_COUNTDOWN_TIME, "3");
    auto* screen = Open(LuckySpinCountdown());
    RunSeconds(5);
    EXPECT_EQ(screen->shown, (std::vector<std::string>{"00:00:03", "00:00:02", "00:00:01"}));
    EXPECT_EQ(screen->ended, 1);
}

TEST_F(CountdownTest, DamagedKeysRestartTheCountdownInsteadOfBreakingIt) {
    GameClock::Set(clock);
    Prefs::SetString(PrefKey::LUCKY_SPIN_START_TIME, "soon");
    Prefs::SetInt(PrefKey::LUCKY_SPIN_COUNTDOWN_TIME, 5);  // an integer where text belongs
    model_testing::LogCapture log;
    EXPECT_EQ(StartCountdown(LuckySpinCountdown()), 21600);
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(Prefs::GetString(PrefKey::LUCKY_SPIN_COUNTDOWN_TIME), "21600");
}

TEST_F(CountdownTest, AClockSetBackwardsShowsTheLongerTimeUnchanged) {
    GameClock::Set(clock);
    StartCountdown(LuckySpinCountdown());
    clock->Advance(-kHour);
    auto* screen = Open(LuckySpinCountdown());
    EXPECT_EQ(screen->shown[0], "07:00:00");
}

// The new-day rule in local time, stamping, and the persisted countdowns.

#include <gtest/gtest.h>

#include "model/countdown.h"
#include "model/daily_reset.h"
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

// Works on the stored stamps and the clock alone, so unlike CountdownTest it needs no engine
// frames to be run.
class DailyResetTest : public model_testing::ModelTest {};

// Countdowns are routines that advance with engine frames, hence the engine fixture. The model
// state is reset on both sides because the tests write to shared stored keys and to
// RemoteConfig::values, which would otherwise carry over into the next test.
class CountdownTest : public testing_support::EngineTest {
  protected:
    CountdownTest() { model_testing::ResetModelState(); }
    ~CountdownTest() override { model_testing::ResetModelState(); }

    /// A component that runs the countdown and records what it showed.
    struct Screen : engine::Cloneable<Screen> {
        std::vector<std::string> shown;
        // A count rather than a flag, so that an end action that runs twice is noticed.
        int ended = 0;
    };
    // Starts the countdown on a new object of its own, so two calls give two screens competing for
    // the same keys. The first tick runs inside StartRoutine: the tests find a text shown, or the
    // end reached, before they run a single frame.
    Screen* Open(const CountdownKeys& keys) {
        auto* screen = engine::GameObject::Create("screen")->AddComponent<Screen>();
        screen->StartRoutine(RunCountdown(
            keys, [screen](const std::string& text) { screen->shown.push_back(text); },
            [screen] { ++screen->ended; }));
        return screen;
    }
    // Starts at 10:00 UTC. The fixture does not install it; each test passes it to GameClock::Set
    // first and keeps this pointer to move the time later.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kDay + 10 * kHour);
};

}  // namespace

TEST_F(DailyResetTest, ANewDayIsACalendarDayInLocalTime) {
    struct Case {
        const char* what;
        double stamp, now;
        // Seconds to add to UTC to get local time, so UTC+7 is 7 * 3600.
        int offset;
        bool newDay;
    };
    // With UTC+7, 16:00 and 18:00 UTC are 23:00 and 01:00 local, so the day changes although the
    // UTC date does not. With UTC-5, 23:00 and 02:00 UTC are 18:00 and 21:00 of one local day. The
    // 365-day case lands on 10 March again, so the year has to be compared too. A clock set
    // backwards also counts as a new day: the rule asks for a different day, not a later one.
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
    // The quarter second checks that the fraction survives the trip through text; 0.25 is exact in
    // binary, so the decoded stamp can be compared for equality.
    auto clock = UseClock(kDay + 23 * kHour + 59 * 60 + 0.25);
    EXPECT_TRUE(DailyReset::IsNewDayFor(StoredKeys::dailyRewardsTime));  // fresh install: S = 0
    double stamp = DailyReset::Stamp(StoredKeys::dailyRewardsTime);
    EXPECT_EQ(Prefs::GetString("daily-rewards-time"), StoredValue::EncodeTimeStamp(stamp));
    EXPECT_EQ(StoredValue::DecodeTimeStamp(Prefs::GetString("daily-rewards-time")), stamp);
    EXPECT_FALSE(DailyReset::IsNewDayFor(StoredKeys::dailyRewardsTime));
    clock->Advance(60);  // 00:00:00.25 the next day
    EXPECT_TRUE(DailyReset::IsNewDayFor(StoredKeys::dailyRewardsTime));
}

TEST_F(DailyResetTest, AStampThatIsNotANumberCountsAsNeverStamped) {
    UseClock(kDay);
    model_testing::LogCapture log;
    // "1e9" and "nan" are numbers to the C library's parsers but not to this decoder. The last
    // value ends in two letters O, so a parser that stopped at the first bad character would
    // accept 17100288.
    for (const char* bad : {"yesterday", "", "1e9", "nan", "17100288OO"}) {
        Prefs::SetString("quest-rewards-time", bad);
        EXPECT_TRUE(DailyReset::IsNewDayFor(StoredKeys::questRewardsTime)) << bad;
    }
    // Each of the five reads must leave a log entry that names the key.
    EXPECT_EQ(log.Count("\"quest-rewards-time\""), 5);
}

TEST(CountdownText, ShowsTheHoursOfTheDayPart) {
    struct Case {
        double seconds;
        const char* text;
    };
    // 9000 is 2 * 3600 + 30 * 60. Fractions are cut off, not rounded: 21599.6 stays at 05:59:59.
    // Whole days are dropped, so 25 hours read as one. 1e300 fits no integer type, and converting
    // it directly would be undefined behaviour; the expected text is zeros.
    for (const Case& c : {Case{9000, "02:30:00"}, Case{21599.6, "05:59:59"}, Case{25 * 3600, "01:00:00"},
                          Case{59, "00:00:59"}, Case{0, "00:00:00"}, Case{1e300, "00:00:00"}})
        EXPECT_EQ(FormatCountdown(c.seconds), c.text) << c.seconds;
}

TEST_F(CountdownTest, ARestartResumesFromTheStoredStartAndTheSpinArrivesOnTime) {
    GameClock::Set(clock);
    EXPECT_EQ(StartCountdown(LuckySpinCountdown()), 21600);  // started at 10:00
    EXPECT_EQ(Prefs::GetString("lucky-spin-countdown-time"), "21600");

    // Three and a half of the six hours have passed, which leaves 02:30:00. Opening must keep the
    // stored start; a countdown begun afresh would show 06:00:00.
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
    EXPECT_EQ(Prefs::GetString("challenge-countdown-time"), "10800");
    // The full length is 10800 seconds, three hours, so the countdown ran out an hour ago.
    clock->Advance(4 * kHour);
    auto* screen = Open(ChallengeCountdown());
    EXPECT_EQ(screen->ended, 1);
    EXPECT_TRUE(screen->shown.empty());
    // Both keys must go at the end. A start time left behind would make the next countdown end at
    // once as well.
    EXPECT_FALSE(Prefs::HasKey("challenge-start-time"));
    EXPECT_FALSE(Prefs::HasKey("challenge-countdown-time"));

    // The next one starts from its full length, and a remote length applies to it.
    RemoteConfig::values.challengeCountDownTime = 90000;
    EXPECT_EQ(StartCountdown(ChallengeCountdown()), 90000);
}

TEST_F(CountdownTest, TheEndActionRunsOnceWhenTheTimeIsUp) {
    GameClock::Set(clock);
    // Writing both keys by hand gives a countdown of three seconds, short enough to run to its
    // end.
    Prefs::SetString("lucky-spin-start-time", StoredValue::EncodeTimeStamp(clock->Now()));
    Prefs::SetString("lucky-spin-countdown-time", "3");
    auto* screen = Open(LuckySpinCountdown());
    RunSeconds(5);
    // Three texts for three seconds: the end action takes the place of 00:00:00. The run goes on
    // two seconds past the end to show that the action is not repeated.
    EXPECT_EQ(screen->shown, (std::vector<std::string>{"00:00:03", "00:00:02", "00:00:01"}));
    EXPECT_EQ(screen->ended, 1);
}

TEST_F(CountdownTest, DamagedKeysRestartTheCountdownInsteadOfBreakingIt) {
    GameClock::Set(clock);
    Prefs::SetString("lucky-spin-start-time", "soon");
    Prefs::SetInt("lucky-spin-countdown-time", 5);  // an integer where text belongs
    model_testing::LogCapture log;
    EXPECT_EQ(StartCountdown(LuckySpinCountdown()), 21600);
    // Two damaged keys, two log lines: the start that is no number and the length of the wrong
    // type.
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(Prefs::GetString("lucky-spin-countdown-time"), "21600");
}

TEST_F(CountdownTest, AClockSetBackwardsStartsTheCountdownAgainFromNowAndNeverBeyondItsLength) {
    GameClock::Set(clock);
    StartCountdown(LuckySpinCountdown());
    clock->Advance(-kHour);
    auto* screen = Open(LuckySpinCountdown());
    // The start lies an hour ahead of the clock, so length minus elapsed time would be 21600 +
    // 3600 = 25200 seconds, or 07:00:00.
    EXPECT_EQ(screen->shown[0], "06:00:00") << "not seven hours, nor a year for a clock set back a year";
    // The start is written again as the present time; otherwise each later opening would meet the
    // same start in the future.
    EXPECT_EQ(StoredKeys::Read(StoredKeys::luckySpinStartTime), clock->Now());
}

TEST_F(CountdownTest, StartingARunningCountdownAgainReplacesItAndGrantsOnce) {
    GameClock::Set(clock);
    Prefs::SetString("lucky-spin-start-time", StoredValue::EncodeTimeStamp(clock->Now()));
    Prefs::SetString("lucky-spin-countdown-time", "3");
    auto* first = Open(LuckySpinCountdown());
    auto* second = Open(LuckySpinCountdown());  // the menu's Init ran again
    RunSeconds(5);
    EXPECT_EQ(first->ended + second->ended, 1);
    // Its single text came from the tick inside Open. The second start on the same keys stopped it
    // before the next tick.
    EXPECT_EQ(first->shown, (std::vector<std::string>{"00:00:03"})) << "the first one stopped showing";
    EXPECT_EQ(second->shown, (std::vector<std::string>{"00:00:03", "00:00:02", "00:00:01"}));

    // Another countdown is not replaced by either.
    auto* challenge = Open(ChallengeCountdown());
    Open(LuckySpinCountdown());
    // Ticks at 0, 1 and 2 seconds make three texts. Stopping half-way between two ticks keeps the
    // count clear of rounding in the frame times.
    RunSeconds(2.5f);
    EXPECT_EQ(challenge->shown.size(), 3u);
}

TEST_F(CountdownTest, AnEndActionThatStartsTheCountdownAgainStartsItFromItsFullLength) {
    GameClock::Set(clock);
    // No length is stored, so the full 10800 seconds apply, and a start 20000 seconds ago is
    // already past them.
    Prefs::SetString("challenge-start-time", StoredValue::EncodeTimeStamp(clock->Now() - 20000));
    auto* screen = engine::GameObject::Create("screen")->AddComponent<Screen>();
    int attempts = 3;
    // A named std::function, so that the lambda can hand itself to the next countdown. It captures
    // the locals by reference and must not run after this test returns.
    std::function<void()> onEnd = [&] {
        --attempts;  // one attempt gone; with attempts left the menu counts down again
        if (attempts > 0)
            screen->StartRoutine(RunCountdown(
                ChallengeCountdown(), [screen](const std::string& text) { screen->shown.push_back(text); },
                onEnd));
    };
    screen->StartRoutine(RunCountdown(ChallengeCountdown(), {}, onEnd));
    // One attempt used, not three. If the old keys were still there when the end action ran, the
    // new countdown would read the same expired start, end at once and use up the attempts one
    // after another.
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(screen->shown, (std::vector<std::string>{"03:00:00"}));
    // Clearing the keys after the end action instead of before it would wipe the start the new
    // countdown had just written.
    EXPECT_TRUE(Prefs::HasKey("challenge-start-time"));
}

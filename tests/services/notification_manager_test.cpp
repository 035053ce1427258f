// NotificationManager and PushNotificationManager with the recording services: the daily
// reminder is scheduled once across starts and shown only as 18:00 passes; push messaging
// registers once the app services are ready.

#include "services/notification_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/headless/recording_notifications.h"
#include "model/clock.h"
#include "model/stored_notification.h"
#include "model/system_variable.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/settings_store.h"
#include "services/push_notification_manager.h"
#include "tests/support/support.h"

namespace {

using engine::NotificationStatus;
using engine::RecordingNotificationService;
namespace GameClock = hexpop::GameClock;
using hexpop::ManualClock;
using hexpop::NotificationManager;

constexpr double kMidnight = 1798848000;  // 2027-01-02 00:00:00 UTC
constexpr double kHour = 3600, kDay = 24 * kHour;

class NotificationManagerTest : public testing_support::EngineTest {
  protected:
    NotificationManagerTest() {
        GameClock::Set(clock);
        // The line is a view, so the sink copies it into a string that the test can search later.
        engine::Debug::SetSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    ~NotificationManagerTest() override {
        // The services are registered globally and would otherwise still be there for the next
        // test, including those that expect none.
        engine::NotificationServices::SetService(nullptr);
        engine::PushMessagingServices::SetService(nullptr);
    }

    /// A start of the game: a fresh service over the same settings store, and the manager made.
    std::shared_ptr<RecordingNotificationService> Start() {
        // The service is new but its keeper reads the settings store, so a schedule made by an
        // earlier Start is known to the next one, as after a real restart of the game.
        auto service = std::make_shared<RecordingNotificationService>(
            std::make_shared<hexpop::StoredNotificationKeeper>());
        // Registered before the manager exists, because the manager looks for it during its first
        // frame.
        engine::NotificationServices::SetService(service);
        engine_.reset();  // the previous run's engine ends first: one engine runs at a time
        engine_ = std::make_unique<engine::Engine>(&backend);
        engine::GameObject::Create("Notifications")->AddComponent<NotificationManager>();
        RunFrames(1);
        return service;
    }
    /// Moves the wall clock to `when` and lets a frame see it.
    void At(double when) {
        // Changing the clock alone shows nothing: due notifications are noticed when a frame runs.
        clock->SetNow(when);
        RunFrames(1);
    }
    long LinesWith(const std::string& part) const {
        long n = 0;
        // Adds one for each line that contains the text, however often it occurs in that line.
        for (const auto& line : log) n += line.find(part) != std::string::npos;
        return n;
    }

    // Tests begin at 10:00, so today's 18:00 is still ahead unless they move the clock.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kMidnight + 10 * kHour);
    std::vector<std::string> log;
};

TEST_F(NotificationManagerTest, AFirstStartSchedulesTheDailyReminderForTodayAtSixInTheEvening) {
    auto service = Start();

    ASSERT_EQ(service->channels.size(), 1u);
    EXPECT_EQ(service->channels[0].id, "notification-18h");
    EXPECT_EQ(service->channels[0].name, "Channel 18h");
    EXPECT_EQ(service->channels[0].description, "Generic notifications");
    EXPECT_EQ(service->channels[0].importance, engine::NotificationImportance::Default);
    ASSERT_EQ(service->sent.size(), 1u);
    const engine::RepeatingNotification& daily = service->sent[0];
    EXPECT_EQ(daily.id, 1000);
    EXPECT_EQ(daily.channel, "notification-18h");
    EXPECT_EQ(daily.title, "Spin spin spin!");
    EXPECT_EQ(daily.text, "Spin to win~ Your FREE SPIN is ready now!");
    EXPECT_EQ(daily.firstFireTime, kMidnight + 18 * kHour);
    EXPECT_EQ(daily.repeatSeconds, kDay);
    EXPECT_EQ(service->Status(1000), NotificationStatus::Scheduled);

    // One second early shows nothing, and 18:00:00 itself already counts as due.
    At(kMidnight + 18 * kHour - 1);
    EXPECT_TRUE(service->shown.empty());
    At(kMidnight + 18 * kHour);
    ASSERT_EQ(service->shown.size(), 1u);
    EXPECT_EQ(service->shown[0].title, "Spin spin spin!");
    At(kMidnight + 23 * kHour);  // once a day, not once a frame
    EXPECT_EQ(service->shown.size(), 1u);
    EXPECT_EQ(service->Status(1000), NotificationStatus::Delivered);
}

TEST_F(NotificationManagerTest, StartingAgainTheNextDayKeepsTheOneScheduleAndShowsItAtSix) {
    Start();
    // The kept 18:00 of the day before passed while no game was running. It is not made up for:
    // one notification, not two, has been shown by this evening.
    clock->SetNow(kMidnight + kDay + 9 * kHour);
    auto second = Start();

    // A status kept for the reminder's id is enough for the manager to skip both the channel and
    // the schedule.
    EXPECT_TRUE(second->sent.empty());
    EXPECT_TRUE(second->channels.empty());
    At(kMidnight + kDay + 18 * kHour + 1);
    ASSERT_EQ(second->shown.size(), 1u);
    EXPECT_EQ(second->shown[0].text, "Spin to win~ Your FREE SPIN is ready now!");

    // Delivered counts as made too: a third start adds nothing.
    auto third = Start();
    EXPECT_TRUE(third->sent.empty());
}

TEST_F(NotificationManagerTest, AKeptScheduleWhoseTimeDoesNotReadBackIsMadeAgain) {
    Start();
    // Overwrites the kept time in the same store the keeper reads, leaving a record that exists
    // but has no time to repeat from.
    engine::PlayerPrefs::SetString("notification-first-fire", "tomorrow");
    auto second = Start();
    ASSERT_EQ(second->sent.size(), 1u);
    // The clock has not moved since the first start, so the rebuilt schedule gets the same 18:00
    // as before.
    EXPECT_EQ(second->sent[0].firstFireTime, kMidnight + 18 * kHour);
    EXPECT_EQ(LinesWith("notification-first-fire"), 1);  // the value that did not decode
    EXPECT_EQ(LinesWith("no usable time"), 1);
}

TEST_F(NotificationManagerTest, AStartAfterSixSchedulesTodaysPastTimeAndShowsTheFirstOneTomorrow) {
    clock->SetNow(kMidnight + 19.5 * kHour);
    auto service = Start();

    ASSERT_EQ(service->sent.size(), 1u);
    // The past time is kept as the base of the daily repeat: adding whole days gives 18:00
    // tomorrow, then 18:00 the day after.
    EXPECT_EQ(service->sent[0].firstFireTime, kMidnight + 18 * kHour);  // already passed
    At(kMidnight + 23 * kHour);
    EXPECT_TRUE(service->shown.empty());  // the player is already playing
    At(kMidnight + kDay + 18 * kHour);
    EXPECT_EQ(service->shown.size(), 1u);
    // Five seconds late still counts, because the due moment lies between the previous frame and
    // this one.
    At(kMidnight + 2 * kDay + 18 * kHour + 5);
    EXPECT_EQ(service->shown.size(), 2u);
}

TEST_F(NotificationManagerTest, APermissionNotGrantedIsAskedForOnce) {
    // No keeper is passed, so nothing is known from earlier runs. Start is not used because the
    // permission must be refused before the manager first runs.
    auto service = std::make_shared<RecordingNotificationService>(nullptr);
    service->granted = false;
    engine::NotificationServices::SetService(service);
    engine::GameObject::Create("Notifications")->AddComponent<NotificationManager>();
    RunFrames(3);
    EXPECT_EQ(service->permissionRequests, 1);
    // Scheduling does not wait for the permission: the reminder is sent to the service although
    // the answer is still no.
    EXPECT_EQ(service->sent.size(), 1u);
}

TEST_F(NotificationManagerTest, WithoutAServiceOneLineIsLoggedAndTheGameGoesOn) {
    engine::GameObject::Create("Notifications")->AddComponent<NotificationManager>();
    RunFrames(5);
    // Even the frame in which the reminder would be due adds no second line.
    At(kMidnight + 18 * kHour);
    EXPECT_EQ(LinesWith("notifications:"), 1);
}

TEST_F(NotificationManagerTest, TodaysFireTimeIsSixInTheEveningOfTheLocalDay) {
    struct Case {
        double now;
        int utcOffset;
        double expected;
    };
    // Local time is UTC plus the offset. In the second row 16:59:59 UTC is 23:59:59 at +7, and
    // 18:00 there is 11:00 UTC. In the third, 05:00 UTC is exactly local midnight at -5, and 18:00
    // is 23:00 UTC. The fourth checks that the 0.75 s does not carry over into the result.
    const Case cases[] = {
        {kMidnight + 10 * kHour, 0, kMidnight + 18 * kHour},
        {kMidnight + 16 * kHour + 59 * 60 + 59, 7 * 3600, kMidnight + 11 * kHour},  // 23:59:59 local
        {kMidnight + 5 * kHour, -5 * 3600, kMidnight + 23 * kHour},                 // 00:00:00 local
        {kMidnight + 20 * kHour + 0.75, 0, kMidnight + 18 * kHour},                 // a fraction of a second
    };
    for (const Case& c : cases) {
        clock->SetNow(c.now);
        clock->SetUtcOffset(c.utcOffset);
        EXPECT_EQ(NotificationManager::TodayAtFireTime(), c.expected)
            << "now " << c.now << " offset " << c.utcOffset;
    }
}

// A zone that puts its clocks back an hour at 03:00 local time (UTC+2 before, UTC+1 after).
class AutumnClock final : public hexpop::Clock {
  public:
    static constexpr double kChange = kMidnight + 1 * kHour;  // 03:00 local before the change
    double Now() const override { return now; }
    hexpop::LocalTime ToLocal(double t) const override {
        // The offset depends on the time asked about, not on the current time, and the moment of
        // the change already belongs to the new offset: one second after 02:59:59 local it is
        // 02:00:00 again.
        return hexpop::CivilTime(t, t < kChange ? 2 * 3600 : 3600);
    }
    // 23:00 UTC on the day before, which at UTC+2 is already 01:00 on the day of the change.
    double now = kMidnight - 1 * kHour;  // 01:00 local, before the change
};

TEST_F(NotificationManagerTest, OnTheDayTheClocksGoBackTheReminderIsStillAtSixLocalTime) {
    auto autumn = std::make_shared<AutumnClock>();
    GameClock::Set(autumn);
    // This local day has 25 hours. Adding 17 hours to 01:00 would give 16:00 UTC, which is 17:00
    // local after the change. The right answer is 17:00 UTC, so the offset at the firing time has
    // to be taken into account.
    const double fire = NotificationManager::TodayAtFireTime();
    const hexpop::LocalTime local = autumn->ToLocal(fire);
    EXPECT_EQ(local.hour, 18);
    EXPECT_EQ(local.minute, 0);
    // Checks the date as well, since a correction in the wrong direction could give 18:00 on a
    // neighbouring day.
    EXPECT_EQ(local.dayOfYear, autumn->ToLocal(autumn->now).dayOfYear);
}

// Adds nothing of its own; it gives the push tests the same clock, log and clean-up under their
// own suite name.
class PushNotificationManagerTest : public NotificationManagerTest {};

TEST_F(PushNotificationManagerTest, SubscribesOnlyOnceTheAppServicesAreReady) {
    auto push = std::make_shared<engine::RecordingPushMessaging>();
    engine::PushMessagingServices::SetService(push);
    auto* manager =
        engine::GameObject::Create("Notifications")->AddComponent<hexpop::PushNotificationManager>();
    // The service is there from the start, so thirty frames without a handler show that the
    // manager is waiting for the flag.
    RunFrames(30);
    EXPECT_EQ(push->tokenReceived.handlerCount(), 0u);
    EXPECT_FALSE(manager->registered());

    // The manager looks at this flag as frames run, so setting it is enough; nothing has to be
    // called.
    hexpop::SystemVariable::flags.servicesReady = true;
    RunFrames(2);
    EXPECT_TRUE(manager->registered());
    EXPECT_EQ(push->tokenReceived.handlerCount(), 1u);
    EXPECT_EQ(push->messageReceived.handlerCount(), 1u);
    // The second frame after the flag was set must not register again, hence one handler for each
    // event and one line in the log.
    EXPECT_EQ(LinesWith("push messaging: initialised"), 1);
    push->tokenReceived.Raise("token-1");  // the handlers do nothing, and nothing breaks
    push->messageReceived.Raise(engine::PushMessage{"console", "Hi", "Come back", {}});
}

TEST_F(PushNotificationManagerTest, WithoutAPushServiceOneLineIsLogged) {
    engine::GameObject::Create("Notifications")->AddComponent<hexpop::PushNotificationManager>();
    // The flag is set so that the manager gets past its wait and finds no service. Five frames
    // with a single line show that it does not keep trying.
    hexpop::SystemVariable::flags.servicesReady = true;
    RunFrames(5);
    EXPECT_EQ(LinesWith("push messaging:"), 1);
}

}  // namespace

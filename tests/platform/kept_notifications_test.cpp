// The desktop's kept schedule: which occurrence is due, and that each shows at most once, only
// when it passes while the game watches.

#include "platform/kept_notifications.h"

#include <gtest/gtest.h>

#include <optional>

#include "backends/headless/recording_notifications.h"

namespace {

// Checks which repeat of a notification is due at a given time, and what a service shows as time
// is moved past those repeats. Each test starts from Daily(), and either asks LatestOccurrence
// directly or schedules it through SendRepeating or a preset keeper. The time passed to Update
// stands in for the clock. Results are read from the service's list and from the keeper, which
// test and service share.
constexpr double kDay = 86400;
constexpr double kFirst = 1798912800;  // 2027-01-02 18:00:00 UTC

engine::RepeatingNotification Daily() {
    engine::RepeatingNotification daily;
    daily.id = 1000;
    daily.channel = "notification-18h";
    daily.title = "Spin spin spin!";
    daily.firstFireTime = kFirst;
    daily.repeatSeconds = kDay;
    return daily;
}

class MemoryKeeper final : public engine::NotificationKeeper {
  public:
    // Empty until the first Save, so a fresh keeper means nothing is scheduled.
    std::optional<engine::KeptNotification> Load() override { return kept; }
    void Save(const engine::KeptNotification& k) override { kept = k; }
    std::optional<engine::KeptNotification> kept;
};

TEST(KeptNotifications, TheLatestOccurrenceIsTheLastRepeatAtOrBeforeNow) {
    struct Case {
        double now;
        std::optional<double> expected;
        double repeat = kDay;
    };
    // Three days and 7 seconds after kFirst the answer is kFirst plus three days, as the 7 seconds
    // belong to no further repeat. A repeat of zero or less leaves a single occurrence.
    const Case cases[] = {
        {kFirst - 1, std::nullopt},         {kFirst, kFirst},
        {kFirst + kDay - 1, kFirst},        {kFirst + 3 * kDay + 7, kFirst + 3 * kDay},
        {kFirst + 3 * kDay, kFirst, 0},  // no repeat: only the first
        {kFirst + 3 * kDay, kFirst, -kDay},
    };
    for (const Case& c : cases) {
        engine::RepeatingNotification n = Daily();
        n.repeatSeconds = c.repeat;
        EXPECT_EQ(engine::LatestOccurrence(n, c.now), c.expected)
            << "now " << c.now << " repeat " << c.repeat;
    }
}

TEST(KeptNotifications, ALongSleepShowsOneAndAClockPutBackShowsNone) {
    auto keeper = std::make_shared<MemoryKeeper>();
    engine::RecordingNotificationService service(keeper);
    service.SendRepeating(Daily());
    service.Update(kFirst - 60);
    // The occurrences of days 0 to 4 all fall between these two updates, yet only day 4 is shown
    // and recorded.
    service.Update(kFirst + 4 * kDay + 60);  // the machine slept through four evenings
    EXPECT_EQ(service.shown.size(), 1u);
    EXPECT_EQ(keeper->kept->lastDelivered, kFirst + 4 * kDay);

    service.Update(kFirst + 2 * kDay + 60);  // the clock put back two days
    // Day 4 is crossed a second time here, but it is already recorded as delivered.
    service.Update(kFirst + 4 * kDay + 120);
    EXPECT_EQ(service.shown.size(), 1u);
}

TEST(KeptNotifications, ADeliveryStampedInTheFutureByAWrongClockHoldsNothingBack) {
    auto keeper = std::make_shared<MemoryKeeper>();
    keeper->kept = engine::KeptNotification{Daily(), kFirst + 365 * kDay};
    engine::RecordingNotificationService service(keeper);
    // An update just before the occurrence is needed so that the next one, exactly on it, sees it
    // pass.
    service.Update(kFirst + 2 * kDay - 60);
    service.Update(kFirst + 2 * kDay);
    ASSERT_EQ(service.shown.size(), 1u);
    EXPECT_EQ(keeper->kept->lastDelivered, kFirst + 2 * kDay);
}

TEST(KeptNotifications, OnlyTheKeptIdentifierHasAStatusAndANewOneReplacesIt) {
    auto keeper = std::make_shared<MemoryKeeper>();
    engine::RecordingNotificationService service(keeper);
    EXPECT_EQ(service.Status(1000), engine::NotificationStatus::Unknown);
    service.SendRepeating(Daily());
    EXPECT_EQ(service.Status(1000), engine::NotificationStatus::Scheduled);
    EXPECT_EQ(service.Status(1001), engine::NotificationStatus::Unknown);

    engine::RepeatingNotification other = Daily();
    other.id = 1001;
    service.SendRepeating(other);
    // The keeper has room for one schedule, so saving 1001 drops 1000.
    EXPECT_EQ(service.Status(1000), engine::NotificationStatus::Unknown);
    EXPECT_EQ(keeper->kept->notification.id, 1001);
}

}  // namespace

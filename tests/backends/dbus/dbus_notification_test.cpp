// The D-Bus notification backend: the Notify call it builds, and the calls a notification server
// on a private session bus receives (the bus is a dbus-daemon started for the test).

#include "backends/dbus/dbus_notification_service.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backends/dbus/notify_message.h"
#include "platform/engine/log.h"

namespace {

using engine::MessagePtr;

constexpr double kDay = 86400;
constexpr double kFirst = 1798912800;  // 2027-01-02 18:00:00 UTC

// The reminder the tests share: due first at kFirst and then once a day. Its id, 1000, is the one
// later passed to Status().
engine::RepeatingNotification Daily() {
    engine::RepeatingNotification daily;
    daily.id = 1000;
    daily.channel = "notification-18h";
    daily.title = "Spin spin spin!";
    daily.text = "Spin to win~ Your FREE SPIN is ready now!";
    daily.firstFireTime = kFirst;
    daily.repeatSeconds = kDay;
    return daily;
}

// Keeps the schedule in memory instead of on disk. `kept` is public so that a test can look at
// what was saved, and it stays empty until the first Save().
class MemoryKeeper final : public engine::NotificationKeeper {
  public:
    std::optional<engine::KeptNotification> Load() override { return kept; }
    void Save(const engine::KeptNotification& k) override { kept = k; }
    std::optional<engine::KeptNotification> kept;
};

/// What a Notify call carried.
struct Received {
    std::string signature, appName, appIcon, summary, body;
    std::uint32_t replacesId = 0;
    // -1 means not read, since 0 is a real answer for both: no actions, and low urgency.
    int actions = -1;
    int urgency = -1;
    std::int32_t expireTimeout = 0;
};

// Reads the string at the iterator and steps past it, so consecutive calls walk through the
// arguments. The pointer belongs to the message, hence the copy. The argument must be a string;
// the callers make sure of it.
std::string ReadString(DBusMessageIter* it) {
    const char* text = nullptr;
    dbus_message_iter_get_basic(it, &text);
    dbus_message_iter_next(it);
    return text ? text : "";
}

Received ReadNotify(DBusMessage* message) {
    Received r;
    r.signature = dbus_message_get_signature(message);
    // The reads below rely on the argument types, so a call with another signature returns with
    // only its signature filled in, and the caller's comparison fails on that.
    if (r.signature != "susssasa{sv}i") return r;
    DBusMessageIter it, inner;
    dbus_message_iter_init(message, &it);
    r.appName = ReadString(&it);
    dbus_message_iter_get_basic(&it, &r.replacesId);
    dbus_message_iter_next(&it);
    r.appIcon = ReadString(&it);
    r.summary = ReadString(&it);
    r.body = ReadString(&it);
    // Counting does not move the iterator, so the step after it is still needed to pass the
    // actions array.
    r.actions = dbus_message_iter_get_element_count(&it);
    dbus_message_iter_next(&it);
    dbus_message_iter_recurse(&it, &inner);  // the hints: one entry, "urgency" as a byte
    // Each entry is a key followed by a variant, and the variant has to be entered as well to
    // reach its value. An empty array ends the loop at once.
    while (dbus_message_iter_get_arg_type(&inner) == DBUS_TYPE_DICT_ENTRY) {
        DBusMessageIter entry, value;
        dbus_message_iter_recurse(&inner, &entry);
        const std::string key = ReadString(&entry);
        dbus_message_iter_recurse(&entry, &value);
        // The type is checked before reading into a single byte; an urgency of another type would
        // leave r.urgency at -1.
        if (key == "urgency" && dbus_message_iter_get_arg_type(&value) == DBUS_TYPE_BYTE) {
            std::uint8_t urgency = 0;
            dbus_message_iter_get_basic(&value, &urgency);
            r.urgency = urgency;
        }
        dbus_message_iter_next(&inner);
    }
    // Walking through the hints moved only the inner iterator. This one still stands on the array
    // and must step over it to reach the timeout.
    dbus_message_iter_next(&it);
    dbus_message_iter_get_basic(&it, &r.expireTimeout);
    return r;
}

TEST(DbusNotifyMessage, TheCallCarriesTitleTextAndTheChannelsImportanceAsUrgency) {
    struct Case {
        std::optional<engine::NotificationImportance> importance;
        int urgency;
    };
    const Case cases[] = {{std::nullopt, 1},
                          {engine::NotificationImportance::Default, 1},
                          {engine::NotificationImportance::Low, 0},
                          {engine::NotificationImportance::High, 2}};
    for (const Case& c : cases) {
        // Without an importance the channel is built but not passed on: the call gets nullptr,
        // which must give the normal urgency, 1.
        engine::NotificationChannel channel{"notification-18h", "Channel 18h", "Generic notifications",
                                            c.importance.value_or(engine::NotificationImportance::Default)};
        MessagePtr message =
            engine::NewNotifyMessage(engine::NotifyCallFor(Daily(), c.importance ? &channel : nullptr, 5));
        ASSERT_TRUE(message);
        EXPECT_STREQ(dbus_message_get_destination(message.get()), "org.freedesktop.Notifications");
        EXPECT_STREQ(dbus_message_get_path(message.get()), "/org/freedesktop/Notifications");
        EXPECT_STREQ(dbus_message_get_member(message.get()), "Notify");
        const Received r = ReadNotify(message.get());
        EXPECT_EQ(r.signature, "susssasa{sv}i");
        EXPECT_EQ(r.appName, "Hexpop");
        EXPECT_EQ(r.replacesId, 5u);
        EXPECT_EQ(r.appIcon, "");
        EXPECT_EQ(r.summary, "Spin spin spin!");
        EXPECT_EQ(r.body, "Spin to win~ Your FREE SPIN is ready now!");
        EXPECT_EQ(r.actions, 0);
        EXPECT_EQ(r.urgency, c.urgency);
        // -1 leaves it to the notification server how long the message stays on screen.
        EXPECT_EQ(r.expireTimeout, -1);
    }
}

TEST(DbusNotifyMessage, AReplyGivesTheServersIdAndAnErrorReplyItsName) {
    MessagePtr call = engine::NewNotifyMessage(engine::NotifyCallFor(Daily(), nullptr, 0));
    // libdbus refuses to build a reply to a message without a serial. Sending would normally
    // assign one, but this call is never sent.
    dbus_message_set_serial(call.get(), 1);
    std::string error;

    MessagePtr reply(dbus_message_new_method_return(call.get()));
    const dbus_uint32_t id = 42;
    dbus_message_append_args(reply.get(), DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
    EXPECT_EQ(engine::NotifyReplyId(reply.get(), error), 42u);

    MessagePtr refused(dbus_message_new_error(call.get(), "org.freedesktop.DBus.Error.ServiceUnknown",
                                              "nobody owns the name"));
    EXPECT_EQ(engine::NotifyReplyId(refused.get(), error), std::nullopt);
    EXPECT_EQ(error, "org.freedesktop.DBus.Error.ServiceUnknown: nobody owns the name");

    // A reply without an id and no reply at all both give no value, so the caller need not check
    // for them first.
    MessagePtr empty(dbus_message_new_method_return(call.get()));
    EXPECT_EQ(engine::NotifyReplyId(empty.get(), error), std::nullopt);
    EXPECT_EQ(engine::NotifyReplyId(nullptr, error), std::nullopt);
}

// Collects log lines while it lives. The sink is global and captures `this`, so the destructor has
// to remove it. Tests declare it before the service, which is therefore destroyed first and can
// still log.
class LogLines {
  public:
    LogLines() {
        engine::Debug::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogLines() { engine::Debug::SetSink(nullptr); }
    // Counts the lines that contain `part`, not its occurrences, so a line that repeats it counts
    // once.
    long With(const std::string& part) const {
        long n = 0;
        for (const auto& line : lines) n += line.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;
};

TEST(DbusNotificationService, AnUnreachableBusLogsOnceAndStillKeepsTheSchedule) {
    LogLines log;
    auto keeper = std::make_shared<MemoryKeeper>();
    auto service = engine::MakeDbusNotificationService(keeper, "unix:path=/nonexistent/hexpop-test-bus");
    service->SendRepeating(Daily());
    // The first update comes before the reminder is due. The next two fall just after the first
    // and the second day's time, so delivery is due twice but may log only once.
    service->Update(kFirst - 60);
    service->Update(kFirst + 60);
    service->Update(kFirst + kDay + 60);
    EXPECT_EQ(log.With("notifications:"), 1);
    ASSERT_TRUE(keeper->kept);
    EXPECT_EQ(keeper->kept->lastDelivered, 0);  // nothing was shown
    EXPECT_EQ(service->Status(1000), engine::NotificationStatus::Scheduled);
}

/// A dbus-daemon of the test's own, ended by its process id.
class PrivateBus {
  public:
    // With --fork the daemon moves to the background and the started process ends, so pclose does
    // not wait for the bus. The address is read first and the process id second.
    PrivateBus() {
        FILE* out =
            popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null </dev/null", "r");
        // A missing dbus-daemon does not show up here, because popen still starts a shell. The
        // output is then empty, pid_ stays 0 and the address is empty, which the tests take as the
        // sign to skip.
        if (!out) return;
        char line[512];
        if (fgets(line, sizeof line, out)) address_ = Trim(line);
        if (fgets(line, sizeof line, out)) pid_ = std::atoi(line);
        pclose(out);
        // A bus without a known process id could not be ended later, so it is treated as not
        // started.
        if (pid_ <= 0) address_.clear();
    }
    ~PrivateBus() {
        // The check matters: kill with process id 0 would signal the test's own process group.
        if (pid_ > 0) kill(pid_, SIGTERM);
    }
    const std::string& address() const { return address_; }

  private:
    static std::string Trim(std::string s) {
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        // fgets keeps the line's newline, which must not become part of the bus address.
        return s;
    }
    std::string address_;
    int pid_ = 0;
};

/// A notification server on the private bus: it owns the name and answers each Notify with the
/// next id.
class FakeNotificationServer {
  public:
    explicit FakeNotificationServer(const std::string& address) {
        DBusError error;
        dbus_error_init(&error);
        connection_ = dbus_connection_open_private(address.c_str(), &error);
        // A connection opened directly is not yet known to the bus. It must register before it can
        // ask for a name.
        if (connection_ && dbus_bus_register(connection_, &error))
            owner_ =
                dbus_bus_request_name(connection_, engine::kNotificationsName, DBUS_NAME_FLAG_DO_NOT_QUEUE,
                                      &error) == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
        dbus_error_free(&error);
    }
    ~FakeNotificationServer() {
        if (!connection_) return;
        // A private connection has to be closed by its owner before the last reference is dropped.
        dbus_connection_close(connection_);
        dbus_connection_unref(connection_);
    }
    bool ready() const { return owner_; }

    /// Waits (at most a few seconds) for the next Notify call and answers it.
    std::optional<Received> Next() {
        // 100 waits of up to 50 ms make a limit of about five seconds. Other messages, such as the
        // bus's own signals, are dropped while looking for Notify.
        for (int attempt = 0; attempt < 100; ++attempt) {
            dbus_connection_read_write(connection_, 50);
            while (DBusMessage* raw = dbus_connection_pop_message(connection_)) {
                MessagePtr message(raw);
                if (!dbus_message_is_method_call(message.get(), engine::kNotificationsInterface, "Notify"))
                    continue;
                MessagePtr reply(dbus_message_new_method_return(message.get()));
                const dbus_uint32_t id = ++lastId_;
                dbus_message_append_args(reply.get(), DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
                dbus_connection_send(connection_, reply.get(), nullptr);
                // Nothing serves this connection once Next() returns, so the reply has to leave
                // now or the service would keep waiting for it.
                dbus_connection_flush(connection_);
                return ReadNotify(message.get());
            }
        }
        return std::nullopt;
    }

  private:
    DBusConnection* connection_ = nullptr;
    bool owner_ = false;
    // Counts up before each reply, so the first notification gets id 7, which the next day's call
    // must name as the one to replace.
    dbus_uint32_t lastId_ = 6;
};

/// Ticks the service (as frames would) until its kept schedule records the reply's effect.
void TickFor(engine::NotificationService& service, double now, int ticks) {
    // The clock value stays the same on each tick, so no further reminder comes due. The pauses
    // give the reply real time to arrive: 200 ticks take at least 0.4 seconds.
    for (int i = 0; i < ticks; ++i) {
        service.Update(now);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(DbusNotificationService, TheServerOnTheSessionBusReceivesEachDaysReminderReplacingTheLastOne) {
    PrivateBus bus;
    if (bus.address().empty()) GTEST_SKIP() << "dbus-daemon is not installed";
    FakeNotificationServer server(bus.address());
    // The name must be owned before the service sends its call, or there would be nobody on the
    // bus to receive it.
    ASSERT_TRUE(server.ready());
    LogLines log;
    auto service = engine::MakeDbusNotificationService(std::make_shared<MemoryKeeper>(), bus.address());
    service->SendRepeating(Daily());
    service->Update(kFirst - 60);
    service->Update(kFirst + 1);

    std::optional<Received> first = server.Next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->appName, "Hexpop");
    EXPECT_EQ(first->summary, "Spin spin spin!");
    EXPECT_EQ(first->body, "Spin to win~ Your FREE SPIN is ready now!");
    // Nothing has been shown yet, and a replaces id of 0 asks for a new notification.
    EXPECT_EQ(first->replacesId, 0u);
    TickFor(*service, kFirst + 2, 200);  // the reply arrives; no second call within the day

    service->Update(kFirst + kDay + 1);
    std::optional<Received> second = server.Next();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->replacesId, 7u);  // yesterday's, if still on screen, is replaced
    EXPECT_EQ(service->Status(1000), engine::NotificationStatus::Delivered);
    EXPECT_EQ(log.With("notifications:"), 0);
}

TEST(DbusNotificationService, ABusWithoutANotificationServerLogsTheRefusalOnce) {
    PrivateBus bus;
    if (bus.address().empty()) GTEST_SKIP() << "dbus-daemon is not installed";
    LogLines log;
    auto service = engine::MakeDbusNotificationService(std::make_shared<MemoryKeeper>(), bus.address());
    service->SendRepeating(Daily());
    service->Update(kFirst - 60);
    service->Update(kFirst + 1);
    // Stops as soon as the refusal is logged and gives up after 500 ticks, at least one second;
    // the counts below then fail if no line came.
    for (int i = 0; i < 500 && log.With("did not show") == 0; ++i) TickFor(*service, kFirst + 2, 1);
    service->Update(kFirst + kDay + 1);  // refused again the next day: no second line
    TickFor(*service, kFirst + kDay + 2, 200);
    // Both counts cover the two days, so a second refusal line, or another notifications line
    // beside the refusal, would fail the test.
    EXPECT_EQ(log.With("notifications:"), 1);
    EXPECT_EQ(log.With("did not show"), 1);
}

}  // namespace

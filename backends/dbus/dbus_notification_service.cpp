/*
 * Shows reminders over a private D-Bus connection without waiting for the answer. The constructor
 * connects once; if that fails, connection_ stays null and Show returns false from then on. Show
 * sends a Notify call and leaves its pending reply in pending_, which Update polls through
 * ReadReply until it completes. The id in that reply is passed to the next Show, so one
 * notification replaces another. At most one call is outstanding at a time.
 */
#include "backends/dbus/dbus_notification_service.h"

#include <cstdlib>
#include <filesystem>

#include "backends/dbus/notify_message.h"
#include "platform/engine/log.h"

namespace engine {

std::string SessionBusAddress() {
    // A variable that is set but empty counts as unset, here and for the runtime directory.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        std::error_code error;
        const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
        // The error_code overload makes a missing socket plain false instead of an exception. With
        // /run/user/1000 as the runtime directory the result is unix:path=/run/user/1000/bus.
        if (std::filesystem::is_socket(socket, error)) return "unix:path=" + socket.string();
    }
    return {};
}

namespace {

constexpr int kReplyTimeoutMs = 10000;

class DbusNotificationService final : public KeptNotificationService {
  public:
    DbusNotificationService(std::shared_ptr<NotificationKeeper> keeper, const std::string& busAddress)
        : KeptNotificationService(std::move(keeper)) {
        Connect(busAddress.empty() ? SessionBusAddress() : busAddress);
    }
    ~DbusNotificationService() override {
        // The pending call goes before the connection it belongs to. A private connection must be
        // closed before its last reference is dropped.
        DropPending();
        if (connection_) {
            dbus_connection_close(connection_);
            dbus_connection_unref(connection_);
        }
    }

    void Update(double now) override {
        KeptNotificationService::Update(now);
        if (pending_) ReadReply();
    }

  protected:
    // True means the call was handed to the bus, not that anything appeared; a refusal arrives
    // later, in ReadReply. Until a first reply has given an id, shownId_ is 0 and the call asks
    // for a new notification.
    bool Show(const RepeatingNotification& notification, const NotificationChannel* channel) override {
        if (!connection_) return false;
        MessagePtr message = NewNotifyMessage(NotifyCallFor(notification, channel, shownId_));
        DropPending();  // a reply still out for yesterday's no longer matters
        // libdbus can report success and still leave the pending call null when the connection is
        // already disconnected, so both are checked.
        if (!message ||
            !dbus_connection_send_with_reply(connection_, message.get(), &pending_, kReplyTimeoutMs) ||
            !pending_) {
            pending_ = nullptr;
            Debug::LogWarning("notifications: the notification could not be sent over D-Bus");
            return false;
        }
        dbus_connection_flush(connection_);
        return true;
    }

  private:
    void Connect(const std::string& address) {
        if (address.empty()) {
            Debug::Log(
                "notifications: no D-Bus session bus; the daily reminder is kept but not shown this session");
            return;
        }
        DBusError error;
        dbus_error_init(&error);
        connection_ = dbus_connection_open_private(address.c_str(), &error);
        // A connection opened by address must register with the bus before it sends other
        // messages. If that fails it is closed and released here, and the null pointer leads into
        // the logging branch below.
        if (connection_ && !dbus_bus_register(connection_, &error)) {
            dbus_connection_close(connection_);
            dbus_connection_unref(connection_);
            connection_ = nullptr;
        }
        if (!connection_) {
            Debug::Log(std::string("notifications: the D-Bus session bus is not reachable (") +
                       (error.message ? error.message : "unknown error") +
                       "); the daily reminder is kept but not shown this session");
            dbus_error_free(&error);
            return;
        }
        // With this flag on, libdbus would end the whole process when the bus goes away; ReadReply
        // handles that case by dropping the connection.
        dbus_connection_set_exit_on_disconnect(connection_, FALSE);
    }

    void ReadReply() {
        // Reads what has arrived without waiting; the reply comes in a later frame.
        if (!dbus_connection_read_write(connection_, 0)) {
            Debug::Log("notifications: the D-Bus session bus closed; no more notifications this session");
            DropPending();
            dbus_connection_close(connection_);
            dbus_connection_unref(connection_);
            connection_ = nullptr;
            return;
        }
        // Each dispatch handles one queued message, and the pending call completes only when its
        // reply is dispatched, so the queue is emptied before the check below.
        while (dbus_connection_dispatch(connection_) == DBUS_DISPATCH_DATA_REMAINS) {
        }
        if (!dbus_pending_call_get_completed(pending_)) return;
        // Stealing moves ownership of the reply to the MessagePtr, so it outlives the pending call
        // released next. It has to happen before DropPending, which clears pending_.
        MessagePtr reply(dbus_pending_call_steal_reply(pending_));
        DropPending();
        std::string error;
        if (auto id = NotifyReplyId(reply.get(), error)) {
            shownId_ = *id;  // tomorrow's replaces today's if it is still on screen
        } else if (!refusalLogged_) {
            refusalLogged_ = true;
            Debug::Log("notifications: the desktop's notification service did not show the reminder (" +
                       error + ")");
        }
    }

    void DropPending() {
        if (!pending_) return;
        dbus_pending_call_cancel(pending_);
        dbus_pending_call_unref(pending_);
        pending_ = nullptr;
    }

    DBusConnection* connection_ = nullptr;
    DBusPendingCall* pending_ = nullptr;
    dbus_uint32_t shownId_ = 0;
    bool refusalLogged_ = false;
};

}  // namespace

std::shared_ptr<NotificationService> MakeDbusNotificationService(std::shared_ptr<NotificationKeeper> keeper,
                                                                 const std::string& busAddress) {
    return std::make_shared<DbusNotificationService>(std::move(keeper), busAddress);
}

}  // namespace engine

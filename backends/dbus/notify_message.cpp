/*
 * Translates between the game's notifications and the D-Bus messages of the Notify method, in both
 * directions. NotifyCallFor picks the argument values, NewNotifyMessage writes them into a
 * message, and NotifyReplyId reads the answer. The caller does the sending, and passes the id from
 * one reply into the next call as the one to replace.
 */
#include "backends/dbus/notify_message.h"

namespace engine {

NotifyCall NotifyCallFor(const RepeatingNotification& notification, const NotificationChannel* channel,
                         std::uint32_t replacesId) {
    NotifyCall call;
    call.replacesId = replacesId;
    call.summary = notification.title;
    call.body = notification.text;
    if (channel) {
        // Without a channel, or with an importance not listed here, urgency keeps its default of
        // 1.
        switch (channel->importance) {
            case NotificationImportance::Low:
                call.urgency = 0;
                break;
            case NotificationImportance::Default:
                call.urgency = 1;
                break;
            case NotificationImportance::High:
                call.urgency = 2;
                break;
        }
    }
    return call;
}

namespace {
bool AppendString(DBusMessageIter* iter, const std::string& text) {
    // libdbus takes the address of the value, which for a string means a pointer to the char
    // pointer, hence the local variable.
    const char* value = text.c_str();
    return dbus_message_iter_append_basic(iter, DBUS_TYPE_STRING, &value);
}

// Writes a dictionary with one entry, urgency, as a byte inside a variant. Containers must be
// closed innermost first: variant, entry, then array. The chain stops at the first call that
// fails.
bool AppendHints(DBusMessageIter* args, std::uint8_t urgency) {
    DBusMessageIter hints, entry, variant;
    const char* key = "urgency";
    return dbus_message_iter_open_container(args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
           dbus_message_iter_open_container(&hints, DBUS_TYPE_DICT_ENTRY, nullptr, &entry) &&
           dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key) &&
           dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "y", &variant) &&
           dbus_message_iter_append_basic(&variant, DBUS_TYPE_BYTE, &urgency) &&
           dbus_message_iter_close_container(&entry, &variant) &&
           dbus_message_iter_close_container(&hints, &entry) &&
           dbus_message_iter_close_container(args, &hints);
}
}  // namespace

MessagePtr NewNotifyMessage(const NotifyCall& call) {
    MessagePtr message(dbus_message_new_method_call(kNotificationsName, kNotificationsPath,
                                                    kNotificationsInterface, "Notify"));
    if (!message) return nullptr;
    DBusMessageIter args, actions;
    dbus_message_iter_init_append(message.get(), &args);
    const dbus_uint32_t replaces = call.replacesId;
    const dbus_int32_t timeout = call.expireTimeout;
    // The order of the appends is the method's signature, susssasa{sv}i, so none can be moved or
    // left out. The actions array is opened and closed with nothing in it because the argument is
    // required even when there are no buttons.
    const bool built = AppendString(&args, call.appName) &&
                       dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
                       AppendString(&args, call.appIcon) && AppendString(&args, call.summary) &&
                       AppendString(&args, call.body) &&
                       dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
                       dbus_message_iter_close_container(&args, &actions) &&
                       AppendHints(&args, call.urgency) &&
                       dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &timeout);
    // A partly built message is released here and never returned. The move is needed because a
    // unique_ptr cannot be copied into the result of the conditional.
    return built ? std::move(message) : nullptr;
}

std::optional<std::uint32_t> NotifyReplyId(DBusMessage* reply, std::string& error) {
    if (!reply) {
        error = "no reply";
        return std::nullopt;
    }
    if (dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_ERROR) {
        const char* name = dbus_message_get_error_name(reply);
        const char* text = nullptr;
        // The description is optional: if the error carries no string, text stays null and only
        // the error's name is reported. With both, the result reads "name: text".
        dbus_message_get_args(reply, nullptr, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID);
        error = std::string(name ? name : "error") + (text ? std::string(": ") + text : std::string());
        return std::nullopt;
    }
    dbus_uint32_t id = 0;
    DBusError failure;
    dbus_error_init(&failure);
    // Fails when the first argument is not a uint32. The message is copied into error before
    // dbus_error_free releases it.
    if (!dbus_message_get_args(reply, &failure, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID)) {
        error =
            std::string("unexpected reply: ") + (failure.message ? failure.message : "no notification id");
        dbus_error_free(&failure);
        return std::nullopt;
    }
    return id;
}

}  // namespace engine

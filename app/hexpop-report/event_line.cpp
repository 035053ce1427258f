/*
 * Turns one line of the events log into an EventLine, or into a reason why it cannot be used. The
 * checks run from the JSON itself to the four text fields, the service, the event name and last
 * the parameters, and the first failure ends the parse with `why` set. IntParam then reads one
 * parameter back by its stored type.
 */
#include "app/hexpop-report/event_line.h"

#include <nlohmann/json.hpp>

namespace hexpop::report {

// A number logged as 3.0 is held as a double and the text "3" as a string, so both give none here,
// just as a missing name does.
std::optional<long long> EventLine::IntParam(const std::string& name) const {
    auto it = params.find(name);
    if (it == params.end()) return std::nullopt;
    if (const long long* value = std::get_if<long long>(&it->second)) return *value;
    return std::nullopt;
}

namespace {
bool TextField(const nlohmann::json& object, const char* name, std::string& out, std::string& why) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_string()) {
        why = std::string("no text \"") + name + "\"";
        return false;
    }
    out = it->get<std::string>();
    return true;
}
}  // namespace

std::optional<EventLine> ParseEventLine(std::string_view line, std::string& why) {
    const nlohmann::json object = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (object.is_discarded() || !object.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    EventLine event;
    // The || stops at the first bad field, so `why` names that one.
    if (!TextField(object, "time", event.time, why) || !TextField(object, "session", event.session, why) ||
        !TextField(object, "service", event.service, why) || !TextField(object, "event", event.event, why))
        return std::nullopt;
    if (event.service != "analytics" && event.service != "attribution") {
        why = "unknown service \"" + event.service + "\"";
        return std::nullopt;
    }
    if (event.event.empty()) {
        why = "an empty event name";
        return std::nullopt;
    }
    auto params = object.find("params");
    // Parameters are optional: a missing or null "params" gives a valid event with an empty map.
    if (params == object.end() || params->is_null()) return event;
    if (!params->is_object()) {
        why = "\"params\" is not an object";
        return std::nullopt;
    }
    // One true, null, list or nested object among the values rejects the whole line, not just that
    // parameter.
    for (const auto& [name, value] : params->items()) {
        if (value.is_number_integer())
            event.params[name] = value.get<long long>();
        else if (value.is_number_float())
            event.params[name] = value.get<double>();
        else if (value.is_string())
            event.params[name] = value.get<std::string>();
        else {
            why = "parameter \"" + name + "\" is not a number or a text";
            return std::nullopt;
        }
    }
    return event;
}

}  // namespace hexpop::report

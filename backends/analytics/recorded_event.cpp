/*
 * Turns analytics and attribution calls into one common record and renders that record as a single
 * line of JSON. The two From functions fill the parameters, and JsonLine writes the fields in a
 * fixed order, using IsoTime for the timestamp. Nothing here keeps state between calls.
 */
#include "backends/analytics/recorded_event.h"

#include <cmath>
#include <ctime>

namespace engine::analytics {

namespace {
// Replaces invalid UTF-8 with the replacement character; the default handler would throw instead.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

RecordedEvent FromAnalytics(Clock::time_point time, const std::string& name,
                            const AnalyticsParameters& parameters) {
    RecordedEvent event{time, "analytics", name};
    // Each variant alternative is assigned with its own type, so numbers stay numbers in the JSON.
    // A repeated name overwrites the earlier value but keeps its place.
    for (const AnalyticsParameter& p : parameters)
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, double>)
                    event.params[p.name] = std::isfinite(value) ? value : 0.0;  // JSON has no NaN
                else
                    event.params[p.name] = value;
            },
            p.value);
    return event;
}

RecordedEvent FromAttribution(Clock::time_point time, const std::string& name,
                              const AttributionValues& values) {
    RecordedEvent event{time, "attribution", name};
    for (const auto& [key, value] : values) event.params[key] = value;
    return event;
}

std::string IsoTime(Clock::time_point time) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    // Rounds down for times before 1970, as integer division goes towards zero: -1 ms gives second
    // -1 and 999 ms, so 23:59:59.999 of the day before.
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000 - (ms % 1000 < 0 ? 1 : 0));
    const int millis = static_cast<int>(((ms % 1000) + 1000) % 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[40];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &tm);
    std::snprintf(text + n, sizeof text - n, ".%03dZ", millis);
    return text;
}

std::string JsonLine(const RecordedEvent& event, const std::string& session) {
    std::string line;
    line.reserve(128);
    line += "{\"time\":\"";
    line += IsoTime(event.time);
    line += "\",\"session\":";
    line += Quoted(session);
    line += ",\"service\":";
    line += Quoted(event.service);
    line += ",\"event\":";
    line += Quoted(event.name);
    line += ",\"params\":";
    line += event.params.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    line += '}';
    return line;
}

}  // namespace engine::analytics

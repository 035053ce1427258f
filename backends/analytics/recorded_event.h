#pragma once
// One event as the sinks keep it: when it was sent, by which service, its name and parameters
// (a JSON object: analytics values keep their types, attribution values are strings).

#include <nlohmann/json.hpp>

#include <chrono>
#include <string>

#include "platform/analytics_service.h"
#include "platform/attribution_service.h"

namespace engine::analytics {

using Clock = std::chrono::system_clock;
/// Parameters in the order they were given.
using Params = nlohmann::ordered_json;

struct RecordedEvent {
    Clock::time_point time;
    std::string service;  ///< "analytics" or "attribution"
    std::string name;
    Params params = Params::object();
};

RecordedEvent FromAnalytics(Clock::time_point time, const std::string& name,
                            const AnalyticsParameters& parameters);
RecordedEvent FromAttribution(Clock::time_point time, const std::string& name,
                              const AttributionValues& values);

/// UTC with milliseconds: "2027-01-02T11:22:33.456Z".
std::string IsoTime(Clock::time_point time);

/// The line of events.jsonl (without its newline):
/// {"time":…,"session":…,"service":…,"event":…,"params":{…}}
std::string JsonLine(const RecordedEvent& event, const std::string& session);

}  // namespace engine::analytics

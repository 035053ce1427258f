#pragma once
// One line of events.jsonl, as the game's analytics sink writes it:
//   {"time":"2027-01-02T11:22:33.456Z","session":"<id>","service":"analytics","event":"START_LEVEL",
//    "params":{"game_level":3}}
// "service" is "analytics" (typed parameters) or "attribution" (text parameters).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace hexpop::report {

using ParamValue = std::variant<long long, double, std::string>;

struct EventLine {
    std::string time;
    std::string session;
    std::string service;
    std::string event;
    std::map<std::string, ParamValue> params;

    /// The integer parameter `name`, if the line has one.
    std::optional<long long> IntParam(const std::string& name) const;
};

/// The line read, or none with `why` set (not JSON, a field missing or of the wrong type, an
/// unknown service, a parameter that is not a number or a text).
std::optional<EventLine> ParseEventLine(std::string_view line, std::string& why);

}  // namespace hexpop::report

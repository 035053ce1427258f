/*
 * Turns the remote spacing text into rows and looks up the seconds for a level. Parse checks the
 * JSON shape and passes each field through ReadInt32, which refuses anything that does not fit an
 * int. One bad row rejects the whole text, so a caller gets a complete list or nothing.
 */
#include "model/interstitial_time_config.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace hexpop {

int InterstitialTimeConfig::GetTime(int level) const {
    // Both bounds are inclusive and list order settles overlaps: with rows 1-10 at 90 and 10-20 at
    // 45, level 10 gives 90 and level 25 falls through to 60.
    for (const auto& row : data)
        if (row.level_start <= level && level <= row.level_end) return row.time;
    return 60;
}

namespace {
bool ReadInt32(const nlohmann::json& row, const char* name, int& out, std::string& error) {
    auto it = row.find(name);
    if (it == row.end() || !it->is_number_integer()) {
        error = std::string("member \"") + name + "\" is missing or not an integer";
        return false;
    }
    // Unsigned values above INT64_MAX only fit the unsigned reading.
    if (it->is_number_unsigned()) {
        // The range check comes before the cast: 3000000000 is refused here instead of being
        // narrowed to a wrong int.
        auto u = it->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            error = std::string("member \"") + name + "\" is outside 32 bits";
            return false;
        }
        out = static_cast<int>(u);
        return true;
    }
    auto v = it->get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        error = std::string("member \"") + name + "\" is outside 32 bits";
        return false;
    }
    out = static_cast<int>(v);
    return true;
}
}  // namespace

std::optional<InterstitialTimeConfig> InterstitialTimeConfig::Parse(std::string_view text,
                                                                    std::string* error) {
    std::string why;
    InterstitialTimeConfig config;
    // No text is not an error: the empty list makes GetTime answer 60 for every level.
    if (text.empty()) return config;
    auto json = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        why = "not valid JSON";
    } else if (!json.is_object() || !json.contains("data") || !json["data"].is_array()) {
        why = "no \"data\" array";
    } else {
        for (const auto& row : json["data"]) {
            InterstitialConfig c;
            if (!row.is_object()) {
                why = "a row is not an object";
                break;
            }
            if (!ReadInt32(row, "level_start", c.level_start, why) ||
                !ReadInt32(row, "level_end", c.level_end, why) || !ReadInt32(row, "time", c.time, why))
                break;
            config.data.push_back(c);
        }
    }
    // A non-empty reason is the failure signal, so each failing branch above must set one.
    if (!why.empty()) {
        if (error) *error = why;
        return std::nullopt;
    }
    return config;
}

}  // namespace hexpop

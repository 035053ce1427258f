#pragma once
// Interstitial spacing by level: the parsed form of the remote text RemoteValues::m_interstitialTimes,
// {"data":[{"level_start":1,"level_end":10,"time":90}, ...]}.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexpop {

struct InterstitialConfig {
    int level_start = 0;
    int level_end = 0;
    int time = 0;
    bool operator==(const InterstitialConfig&) const = default;
};

struct InterstitialTimeConfig {
    std::vector<InterstitialConfig> data;

    /// Seconds between two interstitials at `level`: the first row that holds it, else 60.
    int GetTime(int level) const;

    /// The parsed text; nothing (with `error` set) when it is not JSON of the shape above.
    /// An empty text gives an empty list.
    static std::optional<InterstitialTimeConfig> Parse(std::string_view text, std::string* error = nullptr);

    bool operator==(const InterstitialTimeConfig&) const = default;
};

}  // namespace hexpop

#pragma once
// How the house-ad network behaves: its fill rate, its latency, the failure it acts out and how
// long its ads run. Every failure path of a real network can be asked for, in the window and in
// tests.

#include <cstdint>
#include <optional>
#include <string_view>

namespace hexpop::houseads {

enum class HouseAdFailure {
    None,
    NeverLoads,      ///< a load never answers
    FailsToShow,     ///< a loaded ad fails when shown (a show-failed callback)
    CrashesMidShow,  ///< the ad vanishes halfway, with no closed callback
    NeverOpens,      ///< the ad shows but its opened callback never comes
};

/// "none", "never-loads", "fails-to-show", "crashes", "never-opens".
std::optional<HouseAdFailure> ParseHouseAdFailure(std::string_view name);
const char* HouseAdFailureName(HouseAdFailure failure);

struct HouseAdSettings {
    double fillRate = 1;       ///< share of loads that fill, 0..1 (seeded draws)
    float loadSeconds = 0.5f;  ///< latency of every load and of the start
    HouseAdFailure failure = HouseAdFailure::None;
    float videoSeconds = 15;        ///< a rewarded video's countdown
    float interstitialSeconds = 3;  ///< before an interstitial card can be closed
    float appOpenSeconds = 2;       ///< before the app-open card can be closed
    float videoRetrySeconds = 10;   ///< a rewarded video that did not fill loads again after this
    std::uint64_t seed = 1;         ///< of the fill draws

    /// The same settings with every value in its range (a log line names what was changed).
    HouseAdSettings Checked() const;
};

}  // namespace hexpop::houseads

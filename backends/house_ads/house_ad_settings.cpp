/*
 * Turns a failure's name into its enum value and back through one table, and brings a settings
 * struct into range. Checked copies the struct and passes every number through Fit, which logs
 * what it changes; the failure and the seed go through as they are.
 */
#include "backends/house_ads/house_ad_settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/log.h"

namespace hexpop::houseads {

namespace {
constexpr std::array<std::pair<std::string_view, HouseAdFailure>, 5> kFailures{{
    {"none", HouseAdFailure::None},
    {"never-loads", HouseAdFailure::NeverLoads},
    {"fails-to-show", HouseAdFailure::FailsToShow},
    {"crashes", HouseAdFailure::CrashesMidShow},
    {"never-opens", HouseAdFailure::NeverOpens},
}};

template <typename T>
T Fit(T value, T low, T high, T fallback, const char* name) {
    // NaN and infinity take the fallback, and a finite value goes to the nearest bound: a fill
    // rate of 1.7 becomes 1, while an infinite load latency becomes 0.5, not 600. NaN compares
    // unequal to everything, so it is logged too.
    const T fitted = std::isfinite(static_cast<double>(value)) ? std::clamp(value, low, high) : fallback;
    if (fitted != value)
        engine::Debug::LogWarning(std::string("house ads: ") + name + " " + std::to_string(value) +
                                  " is out of range; using " + std::to_string(fitted));
    return fitted;
}
}  // namespace

std::optional<HouseAdFailure> ParseHouseAdFailure(std::string_view name) {
    for (const auto& [text, failure] : kFailures)
        if (text == name) return failure;
    return std::nullopt;
}

// data() can serve as a C string because every view in the table covers a whole string literal.
const char* HouseAdFailureName(HouseAdFailure failure) {
    for (const auto& [text, f] : kFailures)
        if (f == failure) return text.data();
    return "none";
}

HouseAdSettings HouseAdSettings::Checked() const {
    HouseAdSettings s = *this;
    s.fillRate = Fit(fillRate, 0.0, 1.0, 1.0, "fill rate");
    s.loadSeconds = Fit(loadSeconds, 0.f, 600.f, 0.5f, "load latency");
    s.videoSeconds = Fit(videoSeconds, 0.5f, 600.f, 15.f, "video seconds");
    s.interstitialSeconds = Fit(interstitialSeconds, 0.f, 600.f, 3.f, "interstitial seconds");
    s.appOpenSeconds = Fit(appOpenSeconds, 0.f, 600.f, 2.f, "app-open seconds");
    s.videoRetrySeconds = Fit(videoRetrySeconds, 0.1f, 3600.f, 10.f, "video retry seconds");
    return s;
}

}  // namespace hexpop::houseads

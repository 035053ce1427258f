// The house-ad options of the simulator's command line (the game reads them the same way).

#include <gtest/gtest.h>

#include "app/hexpop-sim/options.h"

namespace {

using namespace hexpop::simapp;
using hexpop::houseads::HouseAdFailure;

TEST(AdOptions, ReadEveryOptionWithTheGamesSeed) {
    auto parsed = ParseOptions({"--ad-fill", "0.25", "--ad-latency", "2", "--ad-failure", "crashes",
                                "--ad-video-seconds", "5", "--seed", "9"});
    // The message is only evaluated when the check fails, that is when the variant holds the error
    // text, so its std::get cannot throw.
    ASSERT_TRUE(std::holds_alternative<SimOptions>(parsed)) << std::get<std::string>(parsed);
    const hexpop::AdOptions& ads = std::get<SimOptions>(parsed).ads;
    EXPECT_TRUE(ads.enabled);
    // 0.25 is exact in binary, so plain equality holds.
    EXPECT_EQ(ads.settings.fillRate, 0.25);
    EXPECT_EQ(ads.settings.loadSeconds, 2);
    EXPECT_EQ(ads.settings.failure, HouseAdFailure::CrashesMidShow);
    EXPECT_EQ(ads.settings.videoSeconds, 5);
    // The ads take their seed from the general --seed option.
    EXPECT_EQ(ads.settings.seed, 9u);
    EXPECT_FALSE(std::get<SimOptions>(ParseOptions({"--no-ads"})).ads.enabled);
}

TEST(AdOptions, RejectValuesOutOfTheirRange) {
    // A missing value, then numbers outside the range, non-numbers and an unknown word. "nan"
    // compares false with both bounds, so a check like v < 0 || v > 1 would let it through.
    const std::vector<std::vector<std::string>> faulty{
        {"--ad-fill"},
        {"--ad-fill", "1.5"},
        {"--ad-fill", "-0.1"},
        {"--ad-fill", "nan"},
        {"--ad-latency", "-1"},
        {"--ad-latency", "x"},
        {"--ad-failure", "sometimes"},
        {"--ad-video-seconds", "0"},
    };
    for (const auto& args : faulty) {
        auto parsed = ParseOptions(args);
        EXPECT_TRUE(std::holds_alternative<std::string>(parsed))
            << args[0] << " " << (args.size() > 1 ? args[1] : "");
    }
}

}  // namespace

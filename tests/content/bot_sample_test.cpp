// The expert bot wins a fixed sample of the shipped levels within their move limit, without
// boosters: the first thirty on the first calibration seed (they are won on every seed), every
// 25th after on one of the five calibration seeds, as the calibration proved. (scripts/validate-levels
// plays every level on every seed.)

#include <gtest/gtest.h>

#include "backends/headless/headless_backend.h"
#include "content/bot_play.h"
#include "content/difficulty_curve.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "tests/support/support.h"

namespace {

std::vector<int> Sample() {
    std::vector<int> out;
    for (int l = 1; l <= 30; ++l) out.push_back(l);
    for (int l = 50; l <= hexpop::content::kMapLevels; l += 25) out.push_back(l);
    out.push_back(hexpop::content::kFirstChallengeLevel);
    return out;
}

class BotSample : public testing::TestWithParam<int> {};

}  // namespace

TEST_P(BotSample, WinsWithinTheMoveLimit) {
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    hexpop::content::BotRun run;
    const int seeds = GetParam() <= 30 ? 1 : 5;
    for (int seed = 1; seed <= seeds && !run.won; ++seed) {
        engine::HeadlessBackend backend;
        engine::Engine world(&backend);
        run = hexpop::content::PlayLevelWithBot(
            world, [&backend](engine::Vec2 screen, bool pressed) { backend.SetPointer(screen, pressed); },
            testing_support::SourceDir() / "assets", GetParam(), static_cast<std::uint64_t>(seed));
    }
    engine::Debug::SetSink({});
    hexpop::content::ResetGameState();
    EXPECT_TRUE(run.finished) << "the level did not load or stopped answering";
    EXPECT_TRUE(run.won) << "lost after " << run.shots << " shots";
    EXPECT_GT(run.score, 0);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, BotSample, testing::ValuesIn(Sample()),
                         [](const testing::TestParamInfo<int>& info) {
                             return "level_" + std::to_string(info.param);
                         });

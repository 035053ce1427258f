// What one calibration game costs: a shipped level played to its end headless, through the whole
// level scene, by the player model and by the expert bot. Levels from each part of the map; CPU
// time per game, with shots and the outcome as counters. The calibration plays each level about
// twice per player seed and once per bot seed.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "backends/headless/headless_backend.h"
#include "content/bot_play.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace {

using namespace hexpop;

void PlayShipped(benchmark::State& state, content::Player who) {
    const int level = static_cast<int>(state.range(0));
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    content::BotRun run;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        engine::HeadlessBackend backend;
        engine::Engine game(&backend);
        run = content::PlayLevelWithBot(
            game, [&backend](engine::Vec2 s, bool pressed) { backend.SetPointer(s, pressed); },
            std::filesystem::path(HEXPOP_SOURCE_DIR) / "assets", level, seed++, who);
    }
    engine::Debug::SetSink(nullptr);
    content::ResetGameState();
    state.counters["shots"] = run.shots;
    state.counters["won"] = run.won;
}

void BM_PlayerModelPlaysLevel(benchmark::State& state) { PlayShipped(state, content::Player::Model); }
void BM_ExpertBotPlaysLevel(benchmark::State& state) { PlayShipped(state, content::Player::Bot); }

BENCHMARK(BM_PlayerModelPlaysLevel)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Arg(600)
    ->Arg(1000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpertBotPlaysLevel)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Arg(600)
    ->Arg(1000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

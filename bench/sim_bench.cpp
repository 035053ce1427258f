// Bot throughput headless: each starter level, and 40 levels spread over the map (every 28th from
// level 1), played once by the bot through the whole level scene, from loading to the result
// screen. CPU time per level; frames and the outcome as counters.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "backends/headless/headless_backend.h"
#include "board/assets_controller.h"
#include "hubs/game_controller.h"
#include "hubs/level_session.h"
#include "hubs/system_controller.h"
#include "menu/process_reset.h"
#include "menu/scenes.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "model/system_variable.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_manager.h"
#include "platform/settings_store.h"
#include "services/sound_manager.h"
#include "sim/bot.h"
#include "sim/level_driver.h"

namespace {

using namespace hexpop;

/// Every static hub and model back to its process-start state, a fresh in-memory store.
void FreshProcess() {
    engine::PlayerPrefs::SetStore(nullptr);
    ResetStaticState();
}

void BM_BotPlaysLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    long frames = 0;
    int won = 0, shots = 0;
    for (auto _ : state) {
        FreshProcess();
        engine::HeadlessBackend backend;
        backend.effectsUnseen = true;  // as the simulator runs it
        engine::Engine game(&backend);
        engine::Random::InitState(1);
        game.set_assetsRoot(std::filesystem::path(HEXPOP_SOURCE_DIR) / "assets");
        MainModel::SaveMapLevel(level, false);
        RegisterScenes();
        StartServices();
        engine::SceneManager::LoadScene(SceneIndex::Level);
        sim::LevelDriver driver(game,
                                [&backend](engine::Vec2 s, bool pressed) { backend.SetPointer(s, pressed); });
        const sim::Bot bot;
        won = sim::PlayWithBot(driver, bot, false, nullptr) == sim::LevelEnd::Win ? 1 : 0;
        frames = driver.frames();
        shots = driver.shots();
    }
    engine::Debug::SetSink(nullptr);
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["shots"] = shots;
    state.counters["won"] = won;
}
BENCHMARK(BM_BotPlaysLevel)->DenseRange(1, 30)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BotPlaysLevel)
    ->Name("BM_BotPlaysMapLevel")
    ->DenseRange(1, 1115, 28)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The level map's records for the shipped 1115 levels: the first build of a run, which reads
// every level file (warm in the OS cache), and a rebuild, which only looks at their times.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "backends/headless/headless_backend.h"
#include "hubs/hub_state.h"
#include "menu/map_data.h"
#include "model/level_catalog.h"
#include "model/main_model.h"
#include "model/stored_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/settings_store.h"

namespace {

/// A player at level 420 with stars on every level passed, and the shipped levels folder.
struct PlayedMap {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Engine> engine;

    PlayedMap() {
        engine = std::make_unique<engine::Engine>(&backend);
        engine->set_assetsRoot(std::filesystem::path(HEXPOP_SOURCE_DIR) / "assets");
        engine::Debug::SetQuiet(true);
        engine::PlayerPrefs::SetStore(nullptr);
        hexpop::ResetAllHubState();
        hexpop::MainModel::player.topLevel = 420;
        hexpop::MainModel::SaveAllInfo();
        for (int level = 1; level <= 420; ++level)
            hexpop::StoredKeys::Write(hexpop::StoredKeys::levelStars, level, 1 + level % 3);
        hexpop::BuildMapData();  // the lists filled, as a returning player's are
    }
    ~PlayedMap() {
        engine.reset();
        hexpop::ResetAllHubState();
        engine::PlayerPrefs::SetStore(nullptr);
    }
};

void BM_BuildMapDataReadingEveryFile(benchmark::State& state) {
    PlayedMap map;
    for (auto _ : state) {
        hexpop::LevelCatalog::Forget();  // a new run: every file is read again
        benchmark::DoNotOptimize(hexpop::BuildMapData());
    }
}
BENCHMARK(BM_BuildMapDataReadingEveryFile)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RebuildMapDataWithTheScanCached(benchmark::State& state) {
    PlayedMap map;
    for (auto _ : state) benchmark::DoNotOptimize(hexpop::BuildMapData());
}
BENCHMARK(BM_RebuildMapDataWithTheScanCached)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

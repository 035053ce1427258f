// The level map's records for the shipped 1115 levels: the first build of a run, which reads
// every level file (warm in the OS cache), and a rebuild, which only looks at their times.

#include <benchmark/benchmark.h>

#include "bench/returning_player.h"
#include "menu/map_data.h"
#include "model/level_catalog.h"

namespace {

/// The returning player with the lists filled, as a returning player's are.
struct PlayedMap : ReturningPlayer {
    PlayedMap() { hexpop::BuildMapData(); }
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

// The bare frame loop: what one headless frame costs before the game adds anything.

#include <benchmark/benchmark.h>

#include "backends/headless/headless_backend.h"
#include "platform/engine/engine_all.h"

namespace {

void BM_EmptySceneFrame(benchmark::State& state) {
    engine::HeadlessBackend backend;
    engine::Engine world(&backend);
    for (auto _ : state) world.RunFrame();
}
BENCHMARK(BM_EmptySceneFrame);

void BM_TenThousandEmptyFrames(benchmark::State& state) {
    for (auto _ : state) {
        engine::HeadlessBackend backend;
        engine::Engine world(&backend);
        for (int i = 0; i < 10000; ++i) world.RunFrame();
    }
}
BENCHMARK(BM_TenThousandEmptyFrames)->Unit(benchmark::kMillisecond);

}  // namespace

// Analytics: what a caller pays to report an event (it only queues), and the local sink's write
// of one event (a JSON line appended and flushed, rotation included).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "backends/analytics/jsonl_event_file.h"
#include "backends/headless/headless_backend.h"
#include "hubs/hub_state.h"
#include "platform/engine/engine.h"
#include "services/tracking_manager.h"

namespace {

namespace fs = std::filesystem;

struct ScratchDir {
    ScratchDir() : path(fs::temp_directory_path() / ("hexpop-analytics-bench-" + std::to_string(getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~ScratchDir() { fs::remove_all(path); }
    fs::path path;
};

// A level event: one analytics event with game_level and one attribution event with its text.
void BM_TrackingQueueLevelEvent(benchmark::State& state) {
    hexpop::ResetAllHubState();
    engine::HeadlessBackend backend;
    engine::Engine game(&backend);
    for (auto _ : state) hexpop::TrackingManager::FailLevel(21);
    state.SetItemsProcessed(state.iterations());
    hexpop::ResetAllHubState();
}
BENCHMARK(BM_TrackingQueueLevelEvent);

void BM_TrackingQueueBareEvent(benchmark::State& state) {
    hexpop::ResetAllHubState();
    engine::HeadlessBackend backend;
    engine::Engine game(&backend);
    for (auto _ : state) hexpop::TrackingManager::ImpressionClickBomb();
    state.SetItemsProcessed(state.iterations());
    hexpop::ResetAllHubState();
}
BENCHMARK(BM_TrackingQueueBareEvent);

void BM_EventFileAppend(benchmark::State& state) {
    ScratchDir dir;
    engine::analytics::JsonlEventFile file(dir.path / "events.jsonl", "0f9c3a52-6d1e-4b7a-9a3e-5c2d1f0e8b47");
    const engine::AnalyticsParameters parameters{{"game_level", std::int64_t{21}}};
    for (auto _ : state)
        file.Append(
            engine::analytics::FromAnalytics(engine::analytics::Clock::now(), "FAIL_LEVEL", parameters));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EventFileAppend);

}  // namespace

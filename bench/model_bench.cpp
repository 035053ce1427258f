// MainModel on the SQLite settings store: a full save, and the cached top-level read the menu
// makes every frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "backends/sqlite/sqlite_settings_store.h"
#include "model/main_model.h"
#include "platform/engine/log.h"
#include "platform/settings_store.h"

namespace {

/// A settings database in /tmp with a played-in player, removed afterwards.
struct PlayedStore {
    std::filesystem::path dir;
    PlayedStore() {
        dir = std::filesystem::temp_directory_path() /
              ("hexpop-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        engine::PlayerPrefs::SetStore(engine::MakeSqliteSettingsStore(dir / "settings.db"));
        hexpop::MainModel::Reset();
        hexpop::MainModel::LoadUserInfo();
        for (int i = 0; i < 10; ++i) hexpop::MainModel::player.challengeLevels.push_back(100 + i);
        for (int i = 0; i < 12; ++i) hexpop::MainModel::player.playerRescueGirls.push_back(i);
        hexpop::MainModel::player.topLevel = 420;
        hexpop::MainModel::SaveAllInfo();
    }
    ~PlayedStore() {
        engine::PlayerPrefs::SetStore(nullptr);
        hexpop::MainModel::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_SaveAllInfo(benchmark::State& state) {
    PlayedStore store;
    for (auto _ : state) {
        ++hexpop::MainModel::player.totalCoin;  // something changes, as in the game
        hexpop::MainModel::SaveAllInfo();
    }
}
BENCHMARK(BM_SaveAllInfo)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GetTopLevel(benchmark::State& state) {
    PlayedStore store;
    for (auto _ : state) benchmark::DoNotOptimize(hexpop::MainModel::GetTopLevel());
}
BENCHMARK(BM_GetTopLevel)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

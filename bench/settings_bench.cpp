// The settings store: a cached read (the menu reads some keys every frame) and one Save of ~60 changes.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "backends/sqlite/sqlite_settings_store.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder under /tmp for one benchmark, removed afterwards.
struct ScratchDir {
    // The process id keeps two runs at the same time in separate folders; remove_all clears what
    // an earlier process with the same id may have left.
    ScratchDir() : path(fs::temp_directory_path() / ("hexpop-bench-" + std::to_string(getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~ScratchDir() { fs::remove_all(path); }
    fs::path path;
};

void BM_SettingsCachedGetInt(benchmark::State& state) {
    ScratchDir dir;
    // Declared after the folder, so the store is destroyed first and the folder is removed once
    // nothing here uses the file.
    auto store = engine::MakeSqliteSettingsStore(dir.path / "settings.db");
    // The key read below exists and holds 137, so the default of 0 is not what gets measured.
    for (int i = 0; i < 200; ++i) store->SetInt("key-" + std::to_string(i), i);
    store->Save();
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("key-137", 0));
}
BENCHMARK(BM_SettingsCachedGetInt);

void BM_SettingsSaveSixtyChangedKeys(benchmark::State& state) {
    ScratchDir dir;
    auto store = engine::MakeSqliteSettingsStore(dir.path / "settings.db");
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        // The round number is new in each iteration, so all 60 keys differ from what the last Save
        // wrote.
        for (int i = 0; i < 40; ++i) store->SetInt("int-" + std::to_string(i), round);
        for (int i = 0; i < 20; ++i)
            store->SetString("text-" + std::to_string(i), "value " + std::to_string(round));
        state.ResumeTiming();
        // A failed save marks the run as an error instead of letting its time pass as a result.
        if (!store->Save()) state.SkipWithError("Save failed");
    }
}
BENCHMARK(BM_SettingsSaveSixtyChangedKeys)->Unit(benchmark::kMicrosecond);

}  // namespace

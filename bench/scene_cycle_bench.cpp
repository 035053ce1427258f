// Round trips menu → level → menu headless, through the level-start popup's play and the level's
// home exit 3 s into the level, both behind the fade: 200 of them in one run. Reported: CPU time per round
// trip, the work of switching the scene (the new one built and started, the old one ended) and the resident
// memory after the first 20 trips and after all of them, which should be flat.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "backends/headless/headless_backend.h"
#include "hubs/main_controller.h"
#include "hubs/scene_index.h"
#include "level/game_scene_menu.h"
#include "level/level_scene.h"
#include "menu/process_reset.h"
#include "menu/scenes.h"
#include "model/main_model.h"
#include "model/stored_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_manager.h"
#include "platform/settings_store.h"

namespace {

using namespace hexpop;
using Clock = std::chrono::steady_clock;

constexpr int kTrips = 200;
constexpr int kSettledTrips = 20;

double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

struct Session {
    engine::HeadlessBackend backend;
    engine::Engine game{&backend};
    std::vector<double> switchMs;

    /// Runs frames until `scene` is active and one frame more: the switch is the frame that
    /// builds the new scene and ends the old one, plus the next, in which its components start.
    /// False when the scene never came.
    bool RunUntil(const char* scene) {
        auto timed = [this] {
            const auto start = Clock::now();
            game.RunFrame();
            return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        };
        double last = 0;
        for (int i = 0; i < 600 && engine::SceneManager::GetActiveScene().name != scene; ++i) last = timed();
        if (engine::SceneManager::GetActiveScene().name != scene) return false;
        switchMs.push_back(last + timed());
        return true;
    }
};

void BM_MenuLevelMenuRoundTrips(benchmark::State& state) {
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    for (auto _ : state) {
        ResetStaticState();
        engine::PlayerPrefs::SetStore(nullptr);
        Session s;
        engine::Random::InitState(1);
        s.game.set_assetsRoot(std::filesystem::path(HEXPOP_SOURCE_DIR) / "assets");
        MainModel::player.topLevel = 8;  // a returning player, next level 9
        MainModel::SaveAllInfo();
        StoredKeys::Write(StoredKeys::mapLevel, 9);
        MainModel::LoadUserInfo();
        RegisterScenes();
        StartServices();
        engine::SceneManager::LoadScene(SceneIndex::Main);
        s.game.RunFrame();
        double settled = 0;
        std::vector<double> toLevel, toMenu;
        for (int trip = 1; trip <= kTrips; ++trip) {
            // The level-start popup's play button: straight to the level.
            MainController::ChangeGameScene(MainModel::GetMapLevel());
            if (!s.RunUntil("Level")) {
                state.SkipWithError("the level scene never opened");
                break;
            }
            toLevel.push_back(s.switchMs.back());
            for (int f = 0; f < 180; ++f) s.game.RunFrame();  // the board is built and the intro runs
            if (GameSceneMenu* menu = CurrentLevelScene().menu.get()) menu->LoadMainScene();
            if (!s.RunUntil("Main")) {
                state.SkipWithError("the menu never opened again");
                break;
            }
            toMenu.push_back(s.switchMs.back());
            if (trip == kSettledTrips) settled = ResidentMiB();
        }
        const double end = ResidentMiB();
        state.counters["rss_after_20_MiB"] = settled;
        state.counters["rss_after_200_MiB"] = end;
        state.counters["rss_growth_MiB"] = end - settled;
        state.counters["switch_to_level_ms"] = Median(toLevel);
        state.counters["switch_to_menu_ms"] = Median(toMenu);
        state.counters["objects"] = static_cast<double>(s.game.objectCount());
    }
    engine::Debug::SetSink(nullptr);
}
BENCHMARK(BM_MenuLevelMenuRoundTrips)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

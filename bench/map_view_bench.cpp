// The level map on screen: a frame of the map at rest (the avatar's wobble is all that moves) and
// a frame in which the list moves a third of a page, so a page cell is rebound about every third
// frame, for a player at level 420.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "backends/headless/headless_backend.h"
#include "hubs/hub_state.h"
#include "menu/map_controller.h"
#include "menu/map_scene_data.h"
#include "menu/map_scroll_view.h"
#include "model/main_model.h"
#include "model/stored_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/settings_store.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace {

struct OpenMap {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Engine> engine;
    hexpop::MapController* map = nullptr;

    OpenMap() {
        engine = std::make_unique<engine::Engine>(&backend);
        engine->set_assetsRoot(std::filesystem::path(HEXPOP_SOURCE_DIR) / "assets");
        engine::Debug::SetQuiet(true);
        engine::PlayerPrefs::SetStore(nullptr);
        hexpop::ResetAllHubState();
        hexpop::MainModel::player.topLevel = 420;
        hexpop::MainModel::SaveAllInfo();
        for (int level = 1; level <= 420; ++level)
            hexpop::StoredKeys::Write(hexpop::StoredKeys::levelStars, level, 1 + level % 3);
        engine::SceneManager::AddScene(1, "Main", [this] {
            engine::GameObject* canvas =
                hexpop::ui::MakeCanvas("map-canvas", hexpop::Palette::kHudCanvasOrder);
            map = hexpop::BuildLevelMap(&canvas->transform(), {1080, 1560}, {0, -10});
        });
        engine::SceneManager::LoadScene(1);
        for (int i = 0; i < 240; ++i) engine->RunFrame();  // built, sorted, the mask gone
    }
    ~OpenMap() {
        engine.reset();
        hexpop::ResetAllHubState();
        engine::PlayerPrefs::SetStore(nullptr);
    }
};

void BM_MapFrameAtRest(benchmark::State& state) {
    OpenMap open;
    for (auto _ : state) open.engine->RunFrame();
}
BENCHMARK(BM_MapFrameAtRest)->Unit(benchmark::kMicrosecond);

void BM_MapFrameScrolling(benchmark::State& state) {
    OpenMap open;
    hexpop::MapScrollView& view = *open.map->m_scrollView;
    float step = hexpop::MapSceneData::kPageHeight / 3;
    for (auto _ : state) {
        if (view.scrollPosition() + step > view.maxScroll() || view.scrollPosition() + step < 0) step = -step;
        view.ScrollToPosition(view.scrollPosition() + step, 0);
        open.engine->RunFrame();
    }
    state.counters["cells"] = view.pooledCells();
}
BENCHMARK(BM_MapFrameScrolling)->Unit(benchmark::kMicrosecond);

}  // namespace

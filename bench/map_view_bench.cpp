// The level map on screen: a frame of the map at rest (the avatar's wobble is all that moves) and
// a frame in which the list moves a third of a page, so a page cell is rebound about every third
// frame, for a player at level 420.

#include <benchmark/benchmark.h>

#include "bench/returning_player.h"
#include "menu/map_controller.h"
#include "menu/map_scene_data.h"
#include "menu/map_scroll_view.h"
#include "platform/engine/scene_manager.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace {

struct OpenMap : ReturningPlayer {
    hexpop::MapController* map = nullptr;

    OpenMap() {
        engine::SceneManager::AddScene(1, "Main", [this] {
            engine::GameObject* canvas =
                hexpop::ui::MakeCanvas("map-canvas", hexpop::Palette::kHudCanvasOrder);
            map = hexpop::BuildLevelMap(&canvas->transform(), {1080, 1560}, {0, -10});
        });
        engine::SceneManager::LoadScene(1);
        for (int i = 0; i < 240; ++i) engine->RunFrame();  // built, sorted, the mask gone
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

// The level map on screen: a frame of the map at rest (the avatar's wobble is all that moves) and
// a frame in which the list moves a third of a page, so a page cell is rebound about every third
// frame (and a page's ground is made when a landscape comes back into view), for a player at
// level 420.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "art/art_cache.h"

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

/// With range(0) 1 the map's grounds come from an art cache (as in the game, warmed by a sweep
/// first), with 0 each is drawn when a page asks for it again. "worst_us": the slowest frame.
void BM_MapFrameScrolling(benchmark::State& state) {
    const bool cached = state.range(0) == 1;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hexpop-map-bench-" + std::to_string(::getpid()));
    if (cached) art::cache::SetFolder(folder);
    {
        OpenMap open;
        hexpop::MapScrollView& view = *open.map->m_scrollView;
        float step = hexpop::MapSceneData::kPageHeight / 3;
        auto frame = [&] {
            if (view.scrollPosition() + step > view.maxScroll() || view.scrollPosition() + step < 0)
                step = -step;
            view.ScrollToPosition(view.scrollPosition() + step, 0);
            open.engine->RunFrame();
        };
        if (cached)
            for (int i = 0; i < 3 * hexpop::kLevelPages; ++i) frame();  // every ground stored once
        double worst = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            frame();
            worst = std::max(
                worst,
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        state.counters["cells"] = view.pooledCells();
        state.counters["worst_us"] = worst;
    }
    art::cache::SetFolder({});
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_MapFrameScrolling)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

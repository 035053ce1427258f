// Board searches on an 11 x 100 grid filled 70 %: one cluster search, the whole floating check,
// the neighbour-list rebuild, and parsing a level file.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "backends/headless/headless_backend.h"
#include "board/assets_controller.h"
#include "board/ball_object.h"
#include "board/board_scene.h"
#include "board/floating_check.h"
#include "board/hex_grid_layout.h"
#include "board/level_parser.h"
#include "hubs/game_controller.h"
#include "menu/process_reset.h"
#include "model/main_model.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"

namespace {

/// 100 rows, 70 % of the cells filled with colours (odd rows end empty), seeded.
std::string DenseLevelText() {
    // The fixed seed makes every call return the same text, so the benchmarks work on the same
    // cells.
    engine::Rng rng(42);
    std::string text = "SIZE 11/100\nLIMIT 0/30\nSTARS 1000/3000/6000\n";
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 11; ++x) {
            // Range is drawn in row 0 too, where its result makes no difference and the row is
            // always full.
            const bool filled = rng.Range(0, 100) < 70 || y == 0;
            text += (filled ? std::to_string(rng.Range(0, 6)) : "-1") + (x < 10 ? " " : "\n");
        }
    }
    return text;
}

// Holds a board that is ready to search. backend_ is declared before engine_, which takes its
// address, so it is built first and outlives the engine.
class Board {
  public:
    Board() : engine_(&backend_) {
        hexpop::ResetStaticState();
        hexpop::ConfigLoader::Load();
        hexpop::MainModel::InitGameInfo();
        hexpop::MainModel::attempt.levelHeight = 100;
        frame_ = hexpop::CreateBoardFrame("__none__");  // fails quietly; the grid comes from text below
        auto* board = frame_.board->GetComponent<hexpop::HexGridLayout>();
        board->ProcessGameDataFromString(DenseLevelText(), "bench");
        // Drops any load error held at this point before the grid is laid out.
        board->loadError.reset();
        board->GridLayout();
        board->AddBallGrid();
        board->UpdateNeighborsTileGrid();
        layout_ = board;
    }
    // Runs before the members are destroyed, so the engine still exists while the hubs are reset.
    ~Board() { hexpop::ResetAllHubState(); }
    hexpop::HexGridLayout* layout_;

  private:
    engine::HeadlessBackend backend_;
    engine::Engine engine_;
    hexpop::BoardFrame frame_;
};

void BM_FindClusterFromOneBubble(benchmark::State& state) {
    Board board;
    // Takes the first bubble in row 50, about halfway through the 100 rows. The row must hold one,
    // since ball is dereferenced below; the fixed seed keeps the layout the same on every run.
    hexpop::BallObject* ball = nullptr;
    for (const auto& tile : board.layout_->gridLayout[50])
        if ((ball = tile->GetBallObj())) break;
    engine::GameObject* start = &ball->gameObject();
    bool forceFall = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(hexpop::MainModel::FindCluster(start, true, true, false, forceFall));
}
BENCHMARK(BM_FindClusterFromOneBubble);

void BM_FloatingCheck(benchmark::State& state) {
    // Built once outside the loop, so its setup isn't timed and each pass starts from the grid as
    // the last one left it.
    Board board;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            hexpop::BoardFloating::CheckFloatingCluster(board.layout_->gridLayout, nullptr));
}
BENCHMARK(BM_FloatingCheck)->Unit(benchmark::kMicrosecond);

void BM_UpdateNeighborsTileGrid(benchmark::State& state) {
    // The constructor has already made this call once, so the timed passes are repeats on a
    // finished board.
    Board board;
    for (auto _ : state) board.layout_->UpdateNeighborsTileGrid();
}
BENCHMARK(BM_UpdateNeighborsTileGrid)->Unit(benchmark::kMicrosecond);

void BM_ParseLevelFile(benchmark::State& state) {
    // Made before the loop so that only the parsing is timed.
    const std::string text = DenseLevelText();
    for (auto _ : state) benchmark::DoNotOptimize(hexpop::ParseLevelText(text, "bench"));
}
BENCHMARK(BM_ParseLevelFile)->Unit(benchmark::kMicrosecond);

}  // namespace

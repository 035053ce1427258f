// Board searches on an 11-wide grid filled 70 % (11 x 100 unless the name says otherwise): one
// cluster search, the whole floating check at 30, 100 and 300 rows beside a plain array
// breadth-first search of the same board (the floor a floating check can reach), the
// neighbour-list rebuild, and parsing a level file.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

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
#include "platform/engine/hierarchy.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"

namespace {

/// `rows` rows, 70 % of the cells filled with colours (odd rows end empty), seeded.
std::string DenseLevelText(int rows = 100) {
    engine::Rng rng(42);
    std::string text = "SIZE 11/" + std::to_string(rows) + "\nLIMIT 0/30\nSTARS 1000/3000/6000\n";
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < 11; ++x) {
            const bool filled = rng.Range(0, 100) < 70 || y == 0;
            text += (filled ? std::to_string(rng.Range(0, 6)) : "-1") + (x < 10 ? " " : "\n");
        }
    }
    return text;
}

class Board {
  public:
    explicit Board(int rows = 100) : engine_(&backend_) {
        hexpop::ResetStaticState();
        hexpop::ConfigLoader::Load();
        hexpop::MainModel::InitGameInfo();
        hexpop::MainModel::attempt.levelHeight = rows;
        frame_ = hexpop::CreateBoardFrame("__none__");  // fails quietly; the grid comes from text below
        auto* board = frame_.board->GetComponent<hexpop::HexGridLayout>();
        board->ProcessGameDataFromString(DenseLevelText(rows), "bench");
        board->loadError.reset();
        board->GridLayout();
        board->AddBallGrid();
        board->UpdateNeighborsTileGrid();
        layout_ = board;
    }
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
    Board board(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            hexpop::BoardFloating::CheckFloatingCluster(board.layout_->gridLayout, nullptr));
}
BENCHMARK(BM_FloatingCheck)->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// The check as it runs after a shot: the hierarchy changed since the last one (a bubble landed,
// others popped), so the board's cell index is read again from the cells first.
void BM_FloatingCheckAfterAChange(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::HierarchyChanged();
        benchmark::DoNotOptimize(
            hexpop::BoardFloating::CheckFloatingCluster(board.layout_->gridLayout, nullptr));
    }
}
BENCHMARK(BM_FloatingCheckAfterAChange)->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// The same question asked of a plain array: which filled cells does no path of filled cells join
// to row 0? Occupancy bytes, a queue of cell indices, and the neighbour arithmetic of the grid.
void BM_ArrayBfs(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Board board(rows);
    constexpr int kWidth = 11;
    std::vector<unsigned char> filled(static_cast<std::size_t>(rows) * kWidth, 0);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < kWidth; ++x)
            filled[static_cast<std::size_t>(y) * kWidth + x] =
                board.layout_->gridLayout[y][x]->GetBallObj() != nullptr;
    std::vector<unsigned char> seen(filled.size());
    std::vector<int> queue(filled.size());
    for (auto _ : state) {
        std::fill(seen.begin(), seen.end(), 0);
        int head = 0, tail = 0;
        for (int x = 0; x < kWidth; ++x)
            if (filled[x]) seen[x] = 1, queue[tail++] = x;
        while (head < tail) {
            const int c = queue[head++], x = c % kWidth, y = c / kWidth;
            for (int d = 0; d < 6; ++d) {
                const auto n = hexpop::MainModel::NeighbourInDirection(x, y, d);
                if (n.x < 0 || n.x >= kWidth || n.y < 0 || n.y >= rows) continue;
                const int i = n.y * kWidth + n.x;
                if (filled[i] && !seen[i]) seen[i] = 1, queue[tail++] = i;
            }
        }
        int floating = 0;
        for (std::size_t i = 0; i < filled.size(); ++i) floating += filled[i] && !seen[i];
        benchmark::DoNotOptimize(floating);
    }
}
BENCHMARK(BM_ArrayBfs)->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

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

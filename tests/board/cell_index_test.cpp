// The board's flat cell index answers as the cells themselves do after every kind of change that
// moves a bubble in or out of a cell, after a neighbour list is written and after the grid is
// rebuilt in place; shown highlights are hidden together, and a cell that goes while shown is
// forgotten.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "board/cell_index.h"
#include "board/floating_check.h"
#include "platform/engine/sprite_renderer.h"
#include "tests/board/board_fixture.h"

using hexpop::CellIndex;
using hexpop::HexGridLayout;

namespace {

class CellIndexTest : public board_testing::BoardTest {
  protected:
    /// Every cell's bubble in the index is the one the cell's own look-up finds.
    static void ExpectIndexMatchesCells() {
        const hexpop::TileGrid& grid = HexGridLayout::CurrentGrid();
        const CellIndex& index = CellIndex::Of(grid);
        ASSERT_EQ(index.rows(), static_cast<int>(grid.size()));
        std::vector<int> occupied;
        for (int y = 0; y < index.rows(); ++y)
            for (int x = 0; x < index.RowLength(y); ++x) {
                ASSERT_EQ(index.ball(index.CellAt(x, y)), grid[y][x]->GetBallObj()) << x << "," << y;
                if (grid[y][x]->GetBallObj()) occupied.push_back(index.CellAt(x, y));
            }
        EXPECT_EQ(index.occupied(), occupied);
    }
};

TEST_F(CellIndexTest, FollowsBubblesLandingLeavingRenamedAndDestroyed) {
    LoadBoard("grid");
    const hexpop::TileGrid& grid = HexGridLayout::CurrentGrid();
    engine::GameObject* spare = Obj(8, 0);
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"leaves its cell", [&] { Obj(2, 0)->transform().SetParent(nullptr); }},
        {"is renamed", [&] { Obj(4, 0)->set_name("falling"); }},
        {"is destroyed",
         [&] {
             engine::Destroy(Obj(6, 0));
             RunFrames(1);
         }},
        {"loses its bubble part",
         [&] {
             engine::Destroy(Ball(5, 0));
             RunFrames(1);
         }},
        {"lands in an empty cell", [&] { spare->transform().SetParent(&grid[0][2]->go()->transform()); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        CellIndex::Of(grid);  // read before the change
        c.apply();
        ExpectIndexMatchesCells();
    }
    EXPECT_EQ(CellIndex::Of(grid).ball(CellIndex::Of(grid).CellAt(2, 0))->gameObject().handle(),
              spare->handle());
}

TEST_F(CellIndexTest, KnowsWhichBubblesListTheGridsOwnNeighbours) {
    LoadBoard("grid");
    const hexpop::TileGrid& grid = HexGridLayout::CurrentGrid();
    hexpop::BallObject* b = Ball(4, 1);
    const std::vector<hexpop::TilePtr> own = b->GetNeighborList();
    struct Write {
        const char* what;
        std::function<void()> apply;
        bool plain;
    };
    // None of these moves a bubble, so only the list writes themselves can tell the index.
    const Write writes[] = {
        {"as built", [] {}, true},
        {"a direction pointing at another cell", [&] { b->SetNeighborList(2, grid[0][0]); }, false},
        {"given back its own list", [&] { b->set_neighborList(own); }, true},
        {"a cell replaced by a sentinel", [&] { b->SetNeighborList(0, hexpop::MakeOutsideTile()); }, false},
        {"emptied", [&] { b->ClearNeighborList(); }, false},
        {"rebuilt by the board", [&] { HexGridLayout::Current()->UpdateNeighborsTileGrid(); }, true},
    };
    const CellIndex& index = CellIndex::Of(grid);
    for (const Write& w : writes) {
        SCOPED_TRACE(w.what);
        w.apply();
        EXPECT_EQ(CellIndex::Of(grid).PlainNeighbours(index.CellAt(4, 1)), w.plain);
    }
    EXPECT_TRUE(CellIndex::Of(grid).PlainNeighbours(index.CellAt(0, 1))) << "its neighbours untouched";
}

TEST_F(CellIndexTest, ASentinelGivenAnObjectNoLongerStandsForOffTheGrid) {
    LoadBoard("grid");
    const hexpop::TileGrid& grid = HexGridLayout::CurrentGrid();
    hexpop::BallObject* b = Ball(0, 0);
    const hexpop::TilePtr sentinel = hexpop::MakeOutsideTile();
    b->SetNeighborList(1, sentinel);  // direction 1 leaves the grid on the left
    const int cell = CellIndex::Of(grid).CellAt(0, 0);
    ASSERT_TRUE(CellIndex::Of(grid).PlainNeighbours(cell));
    sentinel->set_go(engine::GameObject::Create("elsewhere"));
    EXPECT_FALSE(CellIndex::Of(grid).PlainNeighbours(cell));
}

TEST_F(CellIndexTest, TheFloatingCheckFollowsAListEmptiedSinceTheLastCheck) {
    LoadBoard("grid");
    const hexpop::TileGrid& grid = HexGridLayout::CurrentGrid();
    ASSERT_TRUE(hexpop::BoardFloating::CheckFloatingCluster(grid, nullptr).empty());
    // Row 2 is reached from above but, listing nothing, no longer leads on to row 3: row 3 is
    // then a group of its own that touches no ceiling.
    for (int x = 0; x < static_cast<int>(grid[2].size()); ++x)
        if (hexpop::BallObject* b = Ball(x, 2)) b->ClearNeighborList();
    const auto falling = hexpop::BoardFloating::CheckFloatingCluster(grid, nullptr);
    ASSERT_FALSE(falling.empty());
    for (const auto& [x, y] : Cells(falling)) EXPECT_EQ(y, 3) << x;
}

TEST_F(CellIndexTest, FollowsTheGridRebuiltInPlace) {
    hexpop::HexGridLayout* board = LoadBoard("grid");
    const hexpop::TileGrid& grid = HexGridLayout::CurrentGrid();
    const CellIndex& before = CellIndex::Of(grid);
    const int cells = before.cells();
    const hexpop::Tile* first = before.tile(0);
    // The same level again: the same rows and the same grid object, every tile a new one.
    ASSERT_TRUE(board->ProcessGameDataFromString(
        "SIZE 11/30\nLIMIT 0/25\nSTARS 1000/3000/6000\n-1 3 -1 -1 -1 -1 -1 -1 -1 -1 -1\n", "rebuilt"));
    board->GridLayout();
    board->AddBallGrid();
    const CellIndex& after = CellIndex::Of(grid);
    EXPECT_EQ(after.cells(), cells);
    EXPECT_NE(after.tile(0), first);
    for (int y = 0; y < after.rows(); ++y)
        for (int x = 0; x < after.RowLength(y); ++x)
            ASSERT_EQ(after.tile(after.CellAt(x, y)), grid[y][x].get()) << x << "," << y;
    ExpectIndexMatchesCells();
    EXPECT_NE(after.ball(after.CellAt(1, 0)), nullptr);
    EXPECT_EQ(after.ball(after.CellAt(0, 0)), nullptr);
}

TEST_F(CellIndexTest, HidingAllHighlightsHidesTheShownCellsAndForgetsCellsGone) {
    LoadBoard("grid");
    const hexpop::TileGrid& grid = HexGridLayout::CurrentGrid();
    auto gone = std::make_shared<hexpop::Tile>(1, 1, nullptr, -1);
    gone->SetHighlighted(true);
    grid[0][1]->SetHighlighted(true);
    grid[0][3]->SetHighlighted(true);
    grid[0][3]->SetHighlighted(false);
    gone.reset();  // a cell freed while shown must not be touched later
    EXPECT_TRUE(grid[0][1]->sprite()->enabled());
    hexpop::Tile::HideAllHighlights();
    EXPECT_FALSE(grid[0][1]->sprite()->enabled());
    EXPECT_FALSE(grid[0][3]->sprite()->enabled());
    grid[0][1]->SetHighlighted(true);
    EXPECT_TRUE(grid[0][1]->sprite()->enabled()) << "shown again after the list was emptied";
}

}  // namespace

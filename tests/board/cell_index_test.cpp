// The board's flat cell index answers as the cells themselves do after every kind of change that
// moves a bubble in or out of a cell; shown highlights are hidden together, and a cell that goes
// while shown is forgotten.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "board/cell_index.h"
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
        for (int y = 0; y < index.rows(); ++y)
            for (int x = 0; x < index.RowLength(y); ++x)
                ASSERT_EQ(index.ball(index.CellAt(x, y)), grid[y][x]->GetBallObj()) << x << "," << y;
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

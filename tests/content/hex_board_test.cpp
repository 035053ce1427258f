// The generator's board: offset-row neighbours and what counts as hanging on nothing.

#include <gtest/gtest.h>

#include "content/hex_board.h"

using hexpop::content::Cell;
using hexpop::content::HexBoard;
using hexpop::content::kEmpty;

TEST(HexBoard, NeighboursFollowTheOffsetRowsAndStayOnTheBoard) {
    HexBoard b(4);
    // Even row: lower neighbours to the left; odd row: to the right.
    EXPECT_EQ(HexBoard::Neighbour({3, 0}, 2), (Cell{3, 1}));
    EXPECT_EQ(HexBoard::Neighbour({3, 0}, 3), (Cell{2, 1}));
    EXPECT_EQ(HexBoard::Neighbour({3, 1}, 2), (Cell{4, 2}));
    EXPECT_EQ(HexBoard::Neighbour({3, 1}, 5), (Cell{3, 0}));
    EXPECT_EQ(b.Neighbours({0, 0}).size(), 2u) << "right and lower right only";
    EXPECT_EQ(b.Neighbours({9, 1}).size(), 5u) << "odd rows hold ten cells: nothing to the right";
    EXPECT_FALSE(b.Inside({10, 1}));
    EXPECT_TRUE(b.Inside({10, 2}));
}

TEST(HexBoard, DropsWhatNoChainJoinsToTheCeilingOrACloud) {
    HexBoard b(6);
    b.set({5, 0}, 0);
    b.set({5, 1}, 1);   // hangs from (5,0)
    b.set({2, 3}, 2);   // alone in the middle
    b.set({7, 3}, 48);  // a cloud holds up what touches it
    b.set({7, 4}, 3);
    b.DropUnanchored();
    EXPECT_EQ(b.at({5, 1}), 1);
    EXPECT_EQ(b.at({2, 3}), kEmpty);
    EXPECT_EQ(b.at({7, 4}), 3);
    b.TrimBottom();
    EXPECT_EQ(b.rows(), 5);
    EXPECT_EQ(b.FileRows()[1].back(), kEmpty) << "odd rows end empty";
}

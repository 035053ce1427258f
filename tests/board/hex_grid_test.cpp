// The board built from a level file: grid, odd-row rule, filler rows, safeguard, neighbour lists,
// the three hub handlers, the orderly refusal of a bad file, and the grid ending with its board.

#include <gtest/gtest.h>

#include <memory>

#include "board/board_scene_data.h"
#include "board/ghost_object.h"
#include "tests/board/board_fixture.h"

using hexpop::HexGridLayout;
using hexpop::MainModel;

namespace {

// Loads small named levels through the fixture's LoadBoard and reads the outcome back from shared
// static state: HexGridLayout::CurrentGrid() for the cells and MainModel::attempt for the values
// of the running attempt. Handlers are exercised by calling GameController functions after a load,
// while load events are counted by subscribing before it. Rows grow downwards, odd rows have one
// usable cell fewer, and Ball(x, y) takes the column first although the grid is indexed [y][x].
// BrokenLevelTest runs the same load on refused files, for which LoadBoard still returns a board,
// carrying loadError.
class HexGridTest : public board_testing::BoardTest {};

TEST_F(HexGridTest, BuildsTheGridAndPlacesTheFileBubbles) {
    int counts = 0, heights = 0;
    auto s1 = hexpop::GameController::getBallCountEvent.Subscribe([&] { ++counts; });
    // Adding counts rather than one makes the sum depend on order: raised after the single ball
    // count it gives 1, raised before it gives 0. Both subscriptions must precede LoadBoard, which
    // raises the events.
    auto s2 = hexpop::GameController::updateLevelHeightEvent.Subscribe([&] { heights += counts; });
    const HexGridLayout* board = LoadBoard("grid");
    EXPECT_EQ(board->hexGridSize, (hexpop::GridSize{11, 100}));
    // Must stop the test on failure, because row 50 is indexed further down.
    ASSERT_EQ(HexGridLayout::CurrentGrid().size(), 100u) << "filler rows complete the grid";
    EXPECT_EQ(MainModel::attempt.bulletPool, 25);
    EXPECT_EQ(MainModel::attempt.levelMaxScore, 6000);
    EXPECT_EQ(Ball(10, 0)->colorIndex, 5);
    EXPECT_EQ(Ball(10, 1), nullptr) << "odd rows end empty";
    EXPECT_EQ(Ball(0, 2), nullptr);
    EXPECT_TRUE(Ball(3, 2)->isMetal());
    EXPECT_FALSE(HexGridLayout::CurrentGrid()[50][3]->canPlaceTile);
    // Stops at column 9 because row 3 is odd: its eleventh cell holds no bubble, and the null from
    // Ball would be dereferenced.
    for (int x = 0; x < 10; ++x) {
        const int c = Ball(x, 3)->colorIndex;
        EXPECT_TRUE(c >= 0 && c <= 5) << "kind 9 draws a colour, got " << c;
    }
    EXPECT_EQ(counts, 1);
    EXPECT_EQ(heights, 1) << "ball count is raised before level height";
    EXPECT_EQ(Obj(2, 0)->name(), "level-ball");
    // Compares addresses, so a copy with equal cells would fail.
    EXPECT_EQ(&HexGridLayout::CurrentGrid(), &board->gridLayout)
        << "the launcher and the bot reach these cells";
}

TEST_F(HexGridTest, CellsSitInOffsetRows) {
    const HexGridLayout* board = LoadBoard("grid");
    const float w = hexpop::BoardSceneData::kTileSize;
    const engine::Vec3 origin = board->mapPosistion;
    EXPECT_FLOAT_EQ(board->tileSize, w);
    auto at = [](int x, int y) { return HexGridLayout::CurrentGrid()[y][x]->go()->transform().position(); };
    // Column 0 of an even row is centred half a cell in from the origin; the odd row's extra half
    // makes that a full w.
    EXPECT_NEAR(at(0, 0).x, origin.x + 0.5f * w, 1e-5);
    EXPECT_NEAR(at(0, 1).x, origin.x + w, 1e-5) << "odd rows shift half a cell right";
    EXPECT_NEAR(at(3, 2).x - at(2, 2).x, w, 1e-5);
    EXPECT_NEAR(at(0, 0).y - at(0, 2).y, 1.8f * w, 1e-5) << "rows are 0.9 cells apart";
    EXPECT_NEAR(Obj(4, 0)->transform().position().x, at(4, 0).x, 1e-5) << "bubbles sit on their cells";
}

TEST_F(HexGridTest, NeighbourDirectionsFollowTheOddRowRule) {
    using P = MainModel::GridPoint;
    // The order is right, left, lower right, lower left, upper right, upper left. Sideways steps
    // ignore the row's parity, but the diagonals follow it: lower right of (3, 2) is (3, 3), while
    // lower right of (3, 3) is (4, 4).
    const P even[6] = {{4, 2}, {2, 2}, {3, 3}, {2, 3}, {3, 1}, {2, 1}};
    const P odd[6] = {{4, 3}, {2, 3}, {4, 4}, {3, 4}, {4, 2}, {3, 2}};
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(MainModel::NeighbourInDirection(3, 2, d), even[d]) << d;
        EXPECT_EQ(MainModel::NeighbourInDirection(3, 3, d), odd[d]) << d;
    }
    // Directions out of range are clamped, not wrapped: -1 acts as 0 and 9 as 5. Wrapping 9 by six
    // would give direction 3, which is (2, 3).
    EXPECT_EQ(MainModel::NeighbourInDirection(3, 2, -1), (P{4, 2}));
    EXPECT_EQ(MainModel::NeighbourInDirection(3, 2, 9), (P{2, 1}));
}

TEST_F(HexGridTest, NeighbourListsUseSentinelsOffTheGrid) {
    LoadBoard("grid");
    // Collects the directions that lead off the grid, in rising order. The list keeps a slot for a
    // missing neighbour, so an index into it is still a direction.
    auto outside = [](int x, int y) {
        std::vector<int> dirs;
        const auto& list = Ball(x, y)->GetNeighborList();
        for (int d = 0; d < static_cast<int>(list.size()); ++d)
            if (list[d]->IsOutside()) dirs.push_back(d);
        return dirs;
    };
    ASSERT_EQ(Ball(4, 0)->GetNeighborList().size(), 6u);
    EXPECT_EQ(outside(4, 0), (std::vector<int>{4, 5})) << "row 0 has nothing above";
    // From (0, 0) both left and lower left would need column -1. In odd row 1 the left diagonals
    // land on column 0, which leaves direction 1 as the sole way out.
    EXPECT_EQ(outside(0, 0), (std::vector<int>{1, 3, 4, 5})) << "column 0 of an even row, row 0";
    EXPECT_EQ(outside(0, 1), (std::vector<int>{1})) << "column 0 of an odd row";
    EXPECT_EQ(outside(0, 3), (std::vector<int>{1}));
    EXPECT_EQ(Ball(1, 0)->GetNeighborList()[2], HexGridLayout::CurrentGrid()[1][1]);
}

TEST_F(HexGridTest, TheGridEndsWithItsBoard) {
    HexGridLayout* board = LoadBoard("grid");
    ASSERT_EQ(HexGridLayout::Current(), board);
    // A weak pointer, since a shared one would itself keep the cell alive and defeat the expired()
    // check.
    const std::weak_ptr<hexpop::Tile> cell = board->gridLayout[0][2];
    for (engine::GameObject* go : {frame.board, frame.leftWall, frame.rightWall}) engine::Destroy(go);
    RunFrames(1);
    EXPECT_EQ(HexGridLayout::Current(), nullptr);
    EXPECT_TRUE(HexGridLayout::CurrentGrid().empty());
    EXPECT_TRUE(cell.expired()) << "nothing keeps the cells of a board that is gone";
    // The next board starts from nothing of the last one.
    board = LoadBoard("nearly-empty");
    EXPECT_EQ(HexGridLayout::Current(), board);
    // The "grid" level has a bubble at (3, 0), so a cell left over from it would show up here.
    EXPECT_EQ(Ball(3, 0), nullptr);
}

TEST_F(HexGridTest, RowsBelowTheBoardHeightKeepTheirOldNeighbourLists) {
    LoadBoard("grid", /*levelHeight=*/1);
    // The height bound includes its own row: height 1 gives row 1 its lists, and height 3 gives
    // row 3 its lists once UpdateGridLayout has run.
    EXPECT_EQ(Ball(5, 1)->GetNeighborList().size(), 6u);
    EXPECT_TRUE(Ball(5, 3)->GetNeighborList().empty());
    MainModel::attempt.levelHeight = 3;
    hexpop::GameController::UpdateGridLayout();
    EXPECT_EQ(Ball(5, 3)->GetNeighborList().size(), 6u);
}

TEST_F(HexGridTest, HubHandlersClearMarksAndHighlights) {
    LoadBoard("grid");
    Ball(2, 0)->m_processed = true;
    Ball(3, 0)->m_processed = true;
    Ball(3, 0)->m_removed = true;
    hexpop::GameController::ResetGridProperties();
    EXPECT_FALSE(Ball(2, 0)->m_processed);
    EXPECT_TRUE(Ball(3, 0)->m_processed) << "removed bubbles keep their mark";

    auto* tile = HexGridLayout::CurrentGrid()[0][2]->sprite();
    HexGridLayout::CurrentGrid()[0][2]->SetHighlighted(true);
    Ball(2, 0)->colorIndex = 3;  // a stale look is refreshed from the colour index
    MainModel::attempt.isShooting = false;
    hexpop::GameController::ClearGridLayout();
    EXPECT_FALSE(tile->enabled());
    // The bubble at (6, 0) is the reference for how colour 3 looks, so the level must keep that
    // colour there.
    EXPECT_EQ(Ball(2, 0)->m_spriteRenderer->sprite, Ball(6, 0)->m_spriteRenderer->sprite);
}

TEST_F(HexGridTest, AnEmptyLevelBecomesFifteenRowsOfColoursAndObstacles) {
    LoadBoard("all-empty");
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 11; ++x) {
            // Odd rows have no eleventh bubble even in the generated layout, which makes 8 * 11 +
            // 7 * 10 = 158 bubbles, 45 of them in the three obstacle columns.
            if (y % 2 == 1 && x == 10) continue;
            auto* b = Ball(x, y);
            ASSERT_NE(b, nullptr) << x << "," << y;
            const bool obstacleColumn = x == 0 || x == 4 || x == 6;
            EXPECT_EQ(b->isMetal() || b->isBlackHole() || b->isFrozen(), obstacleColumn) << x << "," << y;
        }
    EXPECT_EQ(Ball(3, 15), nullptr);
}

TEST_F(HexGridTest, ALevelWithOneBubbleKeepsItsLayout) {
    LoadBoard("nearly-empty");
    // The fifteen-row fill for an empty level would have put a bubble here, so a single bubble in
    // the file is enough to prevent it.
    EXPECT_EQ(Ball(3, 0), nullptr);
    EXPECT_NE(Ball(5, 99), nullptr);
}

TEST_F(HexGridTest, TutorialFlagsFollowTheLevel) {
    auto* board = LoadBoard("grid");
    struct Case {
        int level;
        bool gameplay, obj, item, progress;
        int moves;
    };
    // The cases share one board, so their order matters: each flag set by one level must be
    // cleared by the next, and movesCount must return from 0 at level 29 to -1 at level 9. Level 5
    // comes last to show that a plain level leaves no flag behind.
    for (Case c : {Case{2, true, false, false, false, -1}, Case{15, false, true, false, false, -1},
                   Case{29, false, false, true, false, 0}, Case{9, false, false, false, true, -1},
                   Case{5, false, false, false, false, -1}}) {
        board->CheckTutorialLevel(c.level);
        EXPECT_EQ(MainModel::attempt.tutorialGameplayLevel, c.gameplay) << c.level;
        EXPECT_EQ(MainModel::attempt.newObjLevel, c.obj) << c.level;
        EXPECT_EQ(MainModel::attempt.newItemLevel, c.item) << c.level;
        EXPECT_EQ(MainModel::attempt.newProgressItemLevel, c.progress) << c.level;
        EXPECT_EQ(MainModel::attempt.movesCount, c.moves) << c.level;
    }
}

// The name picks the level file and also becomes the test's name; the message is compared whole
// with the notice, not as a fragment.
struct BrokenLevel {
    const char* name;
    const char* message;
};

class BrokenLevelTest : public board_testing::BoardTest, public testing::WithParamInterface<BrokenLevel> {};

TEST_P(BrokenLevelTest, DoesNotStartAHalfBuiltBoard) {
    board_testing::LogCapture log;
    std::string notice;
    auto sub =
        hexpop::GameController::onLevelLoadFailedEvent.Subscribe([&](const std::string& m) { notice = m; });
    // A marker value set before the load, so that a pool written from the file would be noticed.
    MainModel::attempt.bulletPool = 77;
    auto* board = LoadBoard(GetParam().name);
    ASSERT_TRUE(board->loadError.has_value());
    EXPECT_EQ(notice, GetParam().message);
    EXPECT_TRUE(log.Has(GetParam().message));
    EXPECT_TRUE(board->gridLayout.empty());
    EXPECT_TRUE(HexGridLayout::CurrentGrid().empty()) << "the launcher and the bot see no cells either";
    EXPECT_EQ(MainModel::attempt.bulletPool, 77) << "nothing of the bad file is applied";
    // No check follows: the frames have to run through with an empty grid.
    RunFrames(2);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenLevelTest,
    testing::Values(BrokenLevel{"missing", "level-missing: the level file is missing"},
                    BrokenLevel{"bad-number", "level-bad-number, line 3: \"x\" is not a whole number"},
                    BrokenLevel{"short-row", "level-short-row, line 4: grid row has 4 values, expected 11"},
                    BrokenLevel{
                        "bullets-before-limit",
                        "level-bullets-before-limit, line 2: DEFINED_BULLET comes before any LIMIT line"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so
        // "bad-number" becomes "bad_number".
        std::string n = info.param.name;
        for (char& c : n)
            if (c == '-') c = '_';
        return n;
    });

TEST_F(HexGridTest, AShortBulletListLoads) {
    auto* board = LoadBoard("short-bullets");
    EXPECT_FALSE(board->loadError.has_value());
    // The pool comes from the move limit, not from the two colours listed.
    EXPECT_EQ(MainModel::attempt.bulletPool, 5);
    EXPECT_EQ(MainModel::attempt.definedBulletColor, (std::vector<int>{3, 4}));
}

}  // namespace

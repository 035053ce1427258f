// Colour clusters (two-colour bubbles, soap, phased-out ghosts), the floating check and the
// floated-bubble collection.

#include <gtest/gtest.h>

#include <set>

#include "board/floating_check.h"
#include "board/ghost_object.h"
#include "tests/board/board_fixture.h"

using hexpop::MainModel;
using CellList = std::vector<std::pair<int, int>>;

namespace {

// Searches small boards for colour groups and for bubbles that have lost their hold. FindCluster
// and FindClusterForGhost start from one object and spread to its neighbours, while the
// BoardFloating checks take the whole grid and return the bubbles that leave it. All of them
// depend on state stored in the bubbles, such as the removed and floated flags and the neighbour
// lists, so the tests set those flags by hand, and Land rebuilds the lists, before a search runs.
class ClusterTest : public board_testing::BoardTest {
  protected:
    /// A plain bubble of colour c placed at (x, y) as a landed bullet, neighbours rebuilt.
    engine::GameObject* Land(int x, int y, int c) {
        auto* g = engine::Instantiate(*hexpop::ConfigLoader::assets().GetBallObjects(0)->go);
        g->set_name(hexpop::kLevelBallName);
        // Being a child of the tile does not fill in the ball's own x and y, so these are set
        // separately below.
        g->transform().SetParent(&hexpop::HexGridLayout::CurrentGrid()[y][x]->go()->transform(), false);
        auto* b = g->GetComponent<hexpop::BallObject>();
        b->x = x;
        b->y = y;
        b->ColorGenerator(c);
        // Has to come last: the lists are rebuilt from the bubbles' places, and the search relies
        // on them to link the new ball to its surroundings.
        hexpop::GameController::UpdateGridLayout();
        return g;
    }
    // Runs the colour-matching search. FindCluster reports through its last argument, a reference,
    // and that result is passed on only to callers who supply a pointer.
    std::deque<engine::GameObject*> Match(engine::GameObject* g, bool* forceFall = nullptr) {
        bool ff = false;
        auto r = MainModel::FindCluster(g, true, true, false, ff);
        if (forceFall) *forceFall = ff;
        return r;
    }
};

TEST_F(ClusterTest, SameColourGroupsAndTheirLimits) {
    LoadBoard("clusters");
    EXPECT_EQ(Cells(Match(Obj(4, 0))), (CellList{{4, 0}, {5, 0}, {6, 0}}))
        << "insertion order: start, then walk";
    EXPECT_EQ(Cells(Match(Obj(0, 0))), (CellList{{0, 0}, {1, 0}}));
    // Starts as true, so the check below can pass only if Match has really written false.
    bool ff = true;
    EXPECT_EQ(Match(Obj(2, 0), &ff).size(), 2u) << "blue reaches the duo's second colour";
    EXPECT_FALSE(ff);
}

TEST_F(ClusterTest, ABulletJoinsThroughATwoColourBubblesSecondColour) {
    LoadBoard("clusters");
    auto* bullet = Land(2, 1, 0);  // blue, touching the cyan/blue duo at (1, 1) and blue (2, 0)
    auto cluster = Match(bullet);
    // Neighbours are visited in direction order. From (2, 1), an odd row, (1, 1) is direction 1
    // and (2, 0) is direction 5, so the duo is found first.
    EXPECT_EQ(Cells(cluster), (CellList{{2, 1}, {1, 1}, {2, 0}})) << "left before upper left";
    EXPECT_EQ(Match(Obj(6, 0)).size(), 3u) << "cyan is the duo's first colour but (1,1) is not linked";
}

TEST_F(ClusterTest, SoapPopsItselfAndEveryNeighbourWhateverTheColour) {
    LoadBoard("clusters");
    auto* bullet = Land(9, 1, 3);  // red: matches nothing around, but touches the soap at (9, 0)
    bool ff = false;
    auto cluster = Match(bullet, &ff);
    // Touching soap is reported through the flag, and it changes the order too: the front is the
    // soap and not the bullet the search began with.
    EXPECT_TRUE(ff);
    CellList got = Cells(cluster);
    EXPECT_EQ(got.front(), (std::pair{9, 0})) << "the soap comes first";
    for (auto cell : CellList{{8, 0}, {10, 0}, {8, 1}, {9, 1}})
        EXPECT_NE(std::find(got.begin(), got.end(), cell), got.end()) << cell.first << "," << cell.second;
    EXPECT_EQ((std::set<std::pair<int, int>>(got.begin(), got.end()).size()), got.size()) << "no duplicates";
}

TEST_F(ClusterTest, APhasedOutGhostDoesNotConnectItsNeighbours) {
    LoadBoard("ghost");
    auto* ghost = dynamic_cast<hexpop::GhostObject*>(Ball(1, 0));
    ASSERT_TRUE(ghost && ghost->IsPhasedOutGhost()) << "kind 42 starts phased out";
    EXPECT_EQ(Match(Obj(0, 0)).size(), 1u);
    // Flips the phase immediately, without a landing or a frame in between, so the next search
    // already sees a solid bubble.
    ghost->TogglePhase();
    EXPECT_EQ(Match(Obj(0, 0)).size(), 3u) << "solid again, the blue ghost links them";
}

TEST_F(ClusterTest, GhostCellSearchPutsTheBulletInTheGhostsPlace) {
    LoadBoard("ghost");
    // This bullet gets no cell, name or coordinates. The search takes its position from the
    // ghost's object and returns the bullet at the front, followed by two neighbours.
    auto* bullet = engine::Instantiate(*hexpop::ConfigLoader::assets().GetBallObjects(0)->go);
    bullet->GetComponent<hexpop::BallObject>()->ColorGenerator(0);
    auto r = MainModel::FindClusterForGhost(Obj(1, 0), bullet, true, true, false);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r.front(), bullet);
}

TEST_F(ClusterTest, AGroupHangingFromACloudStays) {
    LoadBoard("cloud");
    auto falling = hexpop::BoardFloating::CheckFloatingCluster(hexpop::HexGridLayout::CurrentGrid(), nullptr);
    EXPECT_TRUE(falling.empty());
    Ball(1, 1)->m_removed = true;  // the cloud popped: its group loses its anchor
    falling = hexpop::BoardFloating::CheckFloatingCluster(hexpop::HexGridLayout::CurrentGrid(), nullptr);
    EXPECT_EQ(falling.size(), 2u);
    // The check does not just report: the bubbles it returns have been marked as removed.
    for (auto* g : falling) EXPECT_TRUE(g->GetComponent<hexpop::BallObject>()->IsRemoved());
}

TEST_F(ClusterTest, WhenTheLastOrdinaryBubbleGoesEveryObstacleFalls) {
    LoadBoard("obstacles");
    EXPECT_TRUE(
        hexpop::BoardFloating::CheckFloatingCluster(hexpop::HexGridLayout::CurrentGrid(), nullptr).empty());
    // Obstacles do not hold the board up by themselves. Once no ordinary bubble is left, even the
    // cloud falls, although it anchors a group in the test above.
    Ball(0, 0)->m_removed = true;
    auto falling = hexpop::BoardFloating::CheckFloatingCluster(hexpop::HexGridLayout::CurrentGrid(), nullptr);
    EXPECT_EQ(falling.size(), 7u) << "metal, ice, wood, soap, key, black hole and cloud";
}

TEST_F(ClusterTest, FloatedBubblesAreCollectedOnce) {
    LoadBoard("clusters");
    // Both are floated, but (5, 0) is also removed, so only (4, 0) is collected.
    Ball(4, 0)->m_floated = true;
    Ball(5, 0)->m_floated = true;
    Ball(5, 0)->m_removed = true;  // already leaving
    auto parent = engine::GameObject::Create("drop");
    auto got = hexpop::BoardFloating::CheckCloudFloatingCluster(hexpop::HexGridLayout::CurrentGrid(),
                                                                &parent->transform());
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->transform().parent(), &parent->transform());
    // Collecting moves the bubble under the drop parent, so a lookup through its former tile finds
    // nothing.
    EXPECT_EQ(Ball(4, 0), nullptr) << "it left its cell";
}

TEST_F(ClusterTest, RemainingColoursIgnoreDuplicates) {
    // The first appearance fixes the order: the second 3 and the second 1 are dropped, leaving 3,
    // 1, 0.
    for (int c : {3, 1, 3, 0, 1}) MainModel::UpdateRemainPoolColor(c);
    EXPECT_EQ(MainModel::attempt.remainPoolColor, (std::vector<int>{3, 1, 0}));
}

}  // namespace

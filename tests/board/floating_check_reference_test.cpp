// The floating check works on bubble pointers gathered once per check. This suite holds it to a
// plain implementation of the same rules (cell by cell, one uncoloured FindCluster per group) on
// random boards: clouds, soap and every obstacle, removed bubbles, stale search marks, rows
// outside the occupied height, a second "level-ball" in a cell and a neighbour tile from outside
// the grid.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "board/floating_check.h"
#include "platform/engine/tween.h"
#include "tests/board/board_fixture.h"

namespace {

using hexpop::BallObject;
using hexpop::GameController;
using hexpop::HexGridLayout;
using hexpop::MainModel;
using hexpop::TileGrid;

bool IsObstacleKind(const BallObject& b) {
    return b.isWood() || b.isBubbleSoap() || b.isMetal() || b.isFrozen() || b.isBlackHole() ||
           b.isSwitchBlackHole() || b.isKey() || b.isCloudFloating();
}

/// The rules read literally: every lookup through the cell's object, every group through FindCluster.
std::deque<engine::GameObject*> ReferenceFloatingCheck(const TileGrid& grid, engine::Transform* dropParent) {
    GameController::ResetGridProperties();
    std::deque<engine::GameObject*> falling;
    std::vector<BallObject*> ordinary, obstacles;
    for (const auto& row : grid)
        for (const auto& tile : row) {
            BallObject* b = tile->GetBallObj();
            if (!b) continue;
            if (!b->IsRemoved()) (IsObstacleKind(*b) ? obstacles : ordinary).push_back(b);
            if (b->IsProcessed()) continue;
            bool forceFall = false;
            auto group = MainModel::FindCluster(&b->gameObject(), false, false, true, forceFall);
            bool anchored = false;
            for (auto* g : group) {
                auto* m = g->GetComponent<BallObject>();
                anchored = anchored || m->y == 0 || m->isCloudFloating();
            }
            if (anchored) continue;
            for (auto* g : group) {
                engine::DOKill(g->transform());
                g->GetComponent<BallObject>()->SetRemoved(true);
                g->transform().SetParent(dropParent, true);
                falling.push_back(g);
            }
        }
    bool ordinaryStays = false;
    for (auto* b : ordinary) ordinaryStays = ordinaryStays || !b->IsRemoved();
    if (!ordinaryStays)
        for (auto* b : obstacles)
            if (!b->IsRemoved()) {
                b->SetRemoved(true);
                falling.push_back(&b->gameObject());
            }
    GameController::OnBallCountChange();
    GameController::OnLevelHeightChange();
    return falling;
}

using Check = std::deque<engine::GameObject*> (*)(const TileGrid&, engine::Transform*);

/// What one board went through: the bubbles returned by each of two checks (as ids), every
/// bubble's flags and whether it left for the drop parent, and the events in order.
struct Outcome {
    std::vector<std::vector<int>> falling;
    std::vector<std::string> bubbles;
    std::vector<std::string> events;
    bool clearedOut = false;
};

constexpr int kKinds[] = {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 6, 7, 8, 10, 12, 16, 22, 28, 35, 42, 48, 49, 50, 53};
constexpr int kObstacleKinds[] = {6, 7, 8, 10, 28, 35, 48, 49, 50};

std::string RandomLevel(engine::Rng& rng, int& columns, int& rows) {
    columns = rng.Range(0, 4) == 0 ? 7 : 11;
    rows = rng.Range(2, 15);
    const bool obstacleHeavy = rng.Range(0, 6) == 0;  // so that the last ordinary bubble can go
    const int fill = rng.Range(45, 95);
    std::string text = "SIZE " + std::to_string(columns) + "/" + std::to_string(rows) + "\nLIMIT 0/5\n";
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            int kind = -1;
            if (rng.Range(0, 100) < fill) {
                if (obstacleHeavy && rng.Range(0, 10) != 0)
                    kind = kObstacleKinds[rng.Range(0, static_cast<int>(std::size(kObstacleKinds)))];
                else
                    kind = kKinds[rng.Range(0, static_cast<int>(std::size(kKinds)))];
            }
            text += std::to_string(kind) + (x + 1 < columns ? " " : "\n");
        }
    return text;
}

class FloatingCheckReferenceTest : public board_testing::BoardTest {
  protected:
    FloatingCheckReferenceTest() { engine::Resources::SetRoot(dir_.path()); }

    /// Builds the board of `seed`, disturbs it as a long game would, and runs `check` twice.
    Outcome Play(std::uint64_t seed, Check check) {
        engine::Rng rng(seed);
        int columns = 0, rows = 0;
        const std::string name = "random-" + std::to_string(seed);
        {
            std::filesystem::create_directories(dir_.path() / "Levels");
            std::ofstream(dir_.path() / "Levels" / ("level-" + name + ".txt"))
                << RandomLevel(rng, columns, rows);
        }
        engine::Random::InitState(seed);
        // Sometimes only the top rows get neighbour lists: the rows below are cut off.
        LoadBoard(name, rng.Range(0, 3) == 0 ? rng.Range(0, rows) : rows);
        auto* drop = engine::GameObject::Create("drop");

        std::vector<BallObject*> all;
        std::map<const BallObject*, int> ids;
        auto enlist = [&](BallObject* b) {
            ids[b] = static_cast<int>(all.size());
            all.push_back(b);
        };
        for (const auto& row : HexGridLayout::CurrentGrid())
            for (const auto& tile : row)
                if (BallObject* b = tile->GetBallObj()) enlist(b);
        const std::vector<BallObject*> placed = all;

        // A second bubble in some cells (a bullet that came to rest on a ghost's cell).
        for (BallObject* b : placed) {
            if (rng.Range(0, 25) != 0) continue;
            auto* extra = engine::Instantiate(*hexpop::ConfigLoader::assets().GetBallObjects(0)->go);
            extra->set_name(hexpop::kLevelBallName);
            extra->transform().SetParent(b->transform().parent(), false);
            auto* e = extra->GetComponent<BallObject>();
            e->x = b->x;
            e->y = b->y;
            e->ColorGenerator(rng.Range(0, 6));
            e->set_neighborList(b->GetNeighborList());
            enlist(e);
        }
        // A neighbour entry naming a real cell's coordinates but belonging to no grid.
        auto foreign = std::make_shared<hexpop::Tile>(rng.Range(0, columns), rng.Range(0, rows), nullptr, 0);
        auto* stray = engine::Instantiate(*hexpop::ConfigLoader::assets().GetBallObjects(0)->go);
        stray->set_name(hexpop::kLevelBallName);
        stray->transform().SetParent(&foreign->go()->transform(), false);
        auto* strayBall = stray->GetComponent<BallObject>();
        strayBall->ColorGenerator(0);
        strayBall->y = rng.Range(0, 2);
        strayBall->set_neighborList(placed.empty() ? std::vector<hexpop::TilePtr>{}
                                                   : placed.front()->GetNeighborList());
        enlist(strayBall);
        for (BallObject* b : placed)
            if (rng.Range(0, 30) == 0 && !b->GetNeighborList().empty()) {
                std::vector<hexpop::TilePtr> list = b->GetNeighborList();
                list[static_cast<std::size_t>(rng.Range(0, static_cast<int>(list.size())))] = foreign;
                b->set_neighborList(std::move(list));
            }

        auto disturb = [&](int removedPercent) {
            for (BallObject* b : all) {
                if (rng.Range(0, 100) < removedPercent) b->SetRemoved(true);
                if (rng.Range(0, 100) < 8) b->SetProcessed(true);  // left over from an earlier search
            }
            // Search marks are cleared only on the occupied rows.
            MainModel::attempt.levelHeight = rng.Range(0, 3) == 0 ? rng.Range(0, rows + 1) : rows;
        };

        Outcome out;
        engine::Subscriptions subs;
        subs += GameController::resetGridLayoutEvent.Subscribe([&] { out.events.push_back("reset"); });
        subs += GameController::getBallCountEvent.Subscribe([&] { out.events.push_back("count"); });
        subs += GameController::updateLevelHeightEvent.Subscribe([&] { out.events.push_back("height"); });
        for (int removedPercent : {15, 25}) {
            disturb(removedPercent);
            std::vector<int> falling;
            for (auto* g : check(HexGridLayout::CurrentGrid(), &drop->transform())) {
                falling.push_back(ids.at(g->GetComponent<BallObject>()));
                // Only the final clear-out leaves bubbles in their cells.
                out.clearedOut = out.clearedOut || g->transform().parent() != &drop->transform();
            }
            out.falling.push_back(std::move(falling));
        }
        for (BallObject* b : all) {
            const bool dropped = b->transform().parent() == &drop->transform();
            out.bubbles.push_back(std::to_string(ids[b]) + (b->IsRemoved() ? " removed" : "") +
                                  (b->IsProcessed() ? " processed" : "") + (dropped ? " dropped" : ""));
        }
        subs.Clear();

        engine::Destroy(frame.board);
        engine::Destroy(frame.leftWall);
        engine::Destroy(frame.rightWall);
        engine::Destroy(drop);
        engine::Destroy(foreign->go());
        RunFrames(1);
        return out;
    }

    testing_support::TempDir dir_;
};

TEST_F(FloatingCheckReferenceTest, MatchesThePlainRulesOnRandomBoards) {
    int boardsWithFalls = 0, boardsClearedOut = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const Outcome expected = Play(seed, &ReferenceFloatingCheck);
        const Outcome got = Play(seed, &hexpop::BoardFloating::CheckFloatingCluster);
        ASSERT_EQ(got.falling, expected.falling) << "seed " << seed;
        ASSERT_EQ(got.bubbles, expected.bubbles) << "seed " << seed;
        ASSERT_EQ(got.events, expected.events) << "seed " << seed;
        boardsWithFalls += !expected.falling[0].empty() || !expected.falling[1].empty();
        boardsClearedOut += expected.clearedOut;
    }
    // The generator must reach both ways of falling, or the comparison proves little.
    EXPECT_GT(boardsWithFalls, 100);
    EXPECT_GT(boardsClearedOut, 5);
}

}  // namespace

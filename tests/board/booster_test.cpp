// Booster ranges and blasts: bomb, rainbow, lightning, with immune bubbles, wood and ghosts.

#include <gtest/gtest.h>

#include "board/ball_templates.h"
#include "board/ball_type.h"
#include "board/booster_objects.h"
#include "board/wood_object.h"
#include "tests/board/board_fixture.h"

using hexpop::MainModel;
using hexpop::TilePtr;

namespace {

// Loads a level, creates a booster that is not placed in a cell, asks it for its BlastRange around
// a coordinate and, in two tests, fires it with OnShoot. The range is requested before the shot,
// because OnShoot receives a number and no cell. BlastRange is more than a query: the tests also
// see it advance quest progress and strip colours. After a shot one frame runs before the cells
// are read again.
class BoosterTest : public board_testing::BoardTest {
  protected:
    // Clones the template's object and returns its component of type Booster, so the type has to
    // suit the template id; callers use the result without a null check.
    template <typename Booster>
    Booster* Make(int templateId) {
        auto* g = engine::Instantiate(*hexpop::ConfigLoader::assets().GetBallObjects(templateId)->go);
        return g->GetComponent<Booster>();
    }
    int scores = 0;
    // The handler ignores the event's amount and adds one per call, so scores can be compared with
    // a number of bubbles. It is declared after the counter, which is therefore initialised before
    // the handler is installed.
    engine::Subscription scoreSub =
        hexpop::GameController::onScoreUpdateEvent.Subscribe([this](int) { ++scores; });
};

bool Has(const std::vector<TilePtr>& range, int x, int y) {
    for (auto& t : range)
        if (t->x == x && t->y == y) return true;
    return false;
}

TEST_F(BoosterTest, ABombInRowZeroReachesTwoStepsDownAndNothingAbove) {
    LoadBoard("boosters");
    auto range = Make<hexpop::BombObject>(hexpop::kBombTemplateId)->BlastRange(5, 0);
    EXPECT_TRUE(Has(range, 5, 0));
    EXPECT_TRUE(Has(range, 3, 0) && Has(range, 7, 0) && Has(range, 5, 2));
    EXPECT_FALSE(Has(range, 2, 0) || Has(range, 8, 0));
    for (auto& t : range) EXPECT_LE(t->y, 2);
    // A full radius-two hexagon has 3 + 4 + 5 + 4 + 3 = 19 cells; centred on row 0 it loses the
    // upper 3 + 4, which leaves 12.
    EXPECT_EQ(range.size(), 12u) << "5 cells in row 0, 4 in row 1, 3 in row 2";
}

TEST_F(BoosterTest, ABombLeavesImmuneBubblesAndOnlyCracksWood) {
    LoadBoard("boosters");
    auto* bomb = Make<hexpop::BombObject>(hexpop::kBombTemplateId);
    // Centred on row 1, only the topmost three of the 19 cells are lost.
    EXPECT_EQ(bomb->BlastRange(5, 1).size(), 16u);
    const int hits = 12;  // 16 cells reach row 3: less its 3 empty cells and the immune key (wood scores)
    bomb->OnShoot(30);
    RunFrames(1);
    auto* wood = dynamic_cast<hexpop::WoodObject*>(Ball(6, 1));
    ASSERT_TRUE(wood) << "Wood2 takes a hit and stays";
    EXPECT_EQ(wood->countBreak, 0);
    EXPECT_NE(Ball(4, 1), nullptr) << "the key is immune";
    EXPECT_NE(Ball(2, 1), nullptr) << "out of range";
    EXPECT_EQ(Ball(5, 1), nullptr);
    EXPECT_EQ(Ball(5, 0), nullptr);
    EXPECT_EQ(Ball(4, 2), nullptr);
    EXPECT_NE(Ball(3, 2), nullptr) << "three steps away";
    EXPECT_EQ(scores, hits) << "one score per bubble hit";
}

TEST_F(BoosterTest, LightningClearsTheRowExceptImmuneBubblesGhostsAndWood) {
    LoadBoard("boosters");
    MainModel::player.playerQuestType = 0;
    auto* lightning = Make<hexpop::LightningObject>(hexpop::kLightningTemplateId);
    auto range = lightning->BlastRange(3, 1);
    EXPECT_FALSE(Has(range, 8, 1)) << "the phased-out ghost is left out";
    // Read before OnShoot, so it is the range call that counts quest progress.
    EXPECT_EQ(MainModel::attempt.totalQuestProgressCount, 1) << "one blue bubble in the row";
    lightning->OnShoot(10);
    RunFrames(1);
    struct Expect {
        int x;
        bool stays;
    };
    // Row 1 is odd and ends at column 9, hence ten entries. Column 8 is the ghost left out of the
    // range above, so it outlives the shot.
    for (Expect e : {Expect{0, true}, Expect{1, false}, Expect{2, true}, Expect{3, false}, Expect{4, true},
                     Expect{5, false}, Expect{6, true}, Expect{7, false}, Expect{8, true}, Expect{9, false}})
        EXPECT_EQ(Ball(e.x, 1) != nullptr, e.stays) << "column " << e.x;
    EXPECT_NE(Ball(3, 0), nullptr) << "other rows untouched";
}

TEST_F(BoosterTest, ARainbowTakesEveryGroupItTouchesAndNothingNextToMetal) {
    LoadBoard("rainbow");
    auto* rainbow = Make<hexpop::RainbowObject>(hexpop::kRainbowTemplateId);
    auto range = rainbow->BlastRange(2, 0);
    EXPECT_EQ(range.size(), 4u);
    for (int x : {0, 1, 3, 4}) {
        EXPECT_TRUE(Has(range, x, 0)) << x;
        // Aiming already changes the board: bubbles in the range lose their colour index until the
        // layout is cleared.
        EXPECT_EQ(Ball(x, 0)->colorIndex, hexpop::kNoColor);
    }
    MainModel::attempt.isShooting = false;
    hexpop::GameController::ClearGridLayout();
    EXPECT_EQ(Ball(0, 0)->colorIndex, 3) << "clearing the aim gives the colours back";
    EXPECT_EQ(Ball(3, 0)->colorIndex, 0);
    EXPECT_TRUE(rainbow->BlastRange(10, 0).empty());
}

}  // namespace

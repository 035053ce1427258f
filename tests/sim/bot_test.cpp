// The bot's choices on a board and launcher built directly: what its read-only prediction says a
// landing does, and that the aim it picks is one the launcher's own trace sends to that cell.

#include <gtest/gtest.h>

#include "board/ball_type.h"
#include "sim/board_snapshot.h"
#include "sim/bot.h"
#include "tests/launcher/launcher_fixture.h"

namespace {

using namespace hexpop;
using launcher_testing::LauncherTest;

class BotTest : public LauncherTest {
  protected:
    BotTest() { engine_->set_assetsRoot(testing_support::SourceDir() / "tests/sim/fixtures"); }

    sim::AimQuery Query(int colour) const {
        sim::AimQuery q;
        q.origin = shooter_->spawnPos.xy();
        q.colour = kPlayColors[colour];
        q.grid = &HexGridLayout::CurrentGrid();
        return q;
    }
};

// level-bot: row 0 blue with a red pair at columns 5-6, row 1 cyan with a gap at column 5, row 2
// pink (hanging from the cyan row only) with a gap at column 5.
TEST_F(BotTest, PredictionCountsPopsAndTheBubblesLeftHanging) {
    StartLevel("bot");
    const sim::BoardSnapshot board(HexGridLayout::CurrentGrid());
    struct Case {
        int x, y, colour, popped, fell, cluster;
    };
    const Case cases[] = {
        {5, 1, 3, 2, 0, 3},    // red under the red pair pops the pair; nothing hangs from it
        {5, 1, 1, 9, 10, 10},  // cyan joins the whole cyan row; the pink row below then falls
        {5, 2, 0, 0, 0, 1},    // blue in the pink row's gap touches no blue and stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " colour " << c.colour);
        sim::ShotOutcome o = board.Settle(c.x, c.y, kPlayColors[c.colour]);
        EXPECT_EQ(o.clusterSize, c.cluster);
        EXPECT_EQ(o.popped, c.popped);
        EXPECT_EQ(o.fell, c.fell);
        EXPECT_FALSE(o.clearsBoard);
    }
}

TEST_F(BotTest, BestAimIsTracedByTheLauncherToThePredictedCell) {
    StartLevel("bot");
    const sim::Bot bot;
    std::optional<sim::AimChoice> best = bot.BestAim(Query(3));
    ASSERT_TRUE(best);
    EXPECT_GT(best->outcome.popped, 0);
    // The launcher's own trace along the chosen direction lands where the bot said.
    AimPath path =
        TraceAim(shooter_->spawnPos.xy(), best->direction, kBulletNormal, HexGridLayout::CurrentGrid());
    ASSERT_TRUE(path.valid);
    EXPECT_EQ(path.cell, best->cell);
    // And firing it through the pointer pops what was predicted.
    const int before = sim::BoardSnapshot(HexGridLayout::CurrentGrid()).countedBubbles();
    Shoot(shooter_->spawnPos.xy() + best->direction * 5.f);
    const int after = sim::BoardSnapshot(HexGridLayout::CurrentGrid()).countedBubbles();
    EXPECT_EQ(before - after, best->outcome.popped + best->outcome.fell);
}

TEST_F(BotTest, SwapsWhenTheNextBulletDoesBetter) {
    StartLevel("bot");
    // Red is loaded and pops only the pair; the cyan one behind it brings down two rows.
    const sim::Bot bot;
    EXPECT_EQ(bot.Decide(*shooter_, {}, true).kind, sim::BotMove::Kind::Swap);
    EXPECT_EQ(bot.Decide(*shooter_, {}, false).kind, sim::BotMove::Kind::Shoot);  // unless it may not swap
    shooter_->SwapBullet();
    RunSeconds(0.5f);
    // With cyan loaded the red one behind it is worse: shoot, no swap back.
    sim::BotMove move = bot.Decide(*shooter_, {}, true);
    EXPECT_EQ(move.kind, sim::BotMove::Kind::Shoot);
    EXPECT_EQ(move.aim.outcome.fell, 10);
}

}  // namespace

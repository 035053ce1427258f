// The player model on a board and launcher built directly: which shots it sees, that it takes the
// pop it can see, that its hand errs by the normal error it is given, and that a seed repeats.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "board/ball_type.h"
#include "launcher/aim_geometry.h"
#include "sim/player_model.h"
#include "tests/launcher/launcher_fixture.h"

namespace {

using namespace hexpop;
using launcher_testing::LauncherTest;

class PlayerModelTest : public LauncherTest {
  protected:
    PlayerModelTest() { engine_->set_assetsRoot(testing_support::SourceDir() / "tests/sim/fixtures"); }

    sim::AimQuery Query(int colour) const {
        sim::AimQuery q;
        q.origin = shooter_->spawnPos.xy();
        q.colour = kPlayColors[colour];
        q.grid = &HexGridLayout::CurrentGrid();
        return q;
    }
};

float Degrees(engine::Vec2 d) { return std::atan2(d.y, d.x) * engine::mathf::Rad2Deg; }

// level-bot: row 0 blue with a red pair at columns 5-6, row 1 cyan with a gap at column 5, row 2
// pink (hanging from the cyan row only) with a gap at column 5.
TEST_F(PlayerModelTest, SeesStraightAndOneBounceShotsOnlyOnePerLandingCell) {
    StartLevel("bot");
    std::map<bool, std::set<const Tile*>> cellsSeen;
    for (bool bank : {true, false}) {
        SCOPED_TRACE(bank ? "with bank shots" : "straight shots only");
        sim::PlayerSettings settings;
        settings.bankShots = bank;
        const sim::PlayerModel player(1, settings);
        std::vector<sim::SeenShot> seen = player.Visible(Query(3));
        ASSERT_FALSE(seen.empty());
        std::set<const Tile*>& cells = cellsSeen[bank];
        for (const sim::SeenShot& s : seen) {
            EXPECT_TRUE(cells.insert(s.aim.cell.get()).second) << "two shots for one cell";
            EXPECT_LE(s.bounces, bank ? 1 : 0);
            // What it sees is where the launcher's trace really goes.
            AimPath path = TraceAim(shooter_->spawnPos.xy(), s.aim.direction, kBulletNormal,
                                    HexGridLayout::CurrentGrid());
            EXPECT_EQ(path.cell, s.aim.cell);
        }
    }
    // Bank shots add landings; they never take a straight one away.
    for (const Tile* cell : cellsSeen[false]) EXPECT_TRUE(cellsSeen[true].count(cell));
}

TEST_F(PlayerModelTest, TakesThePopItSeesAndErrsByItsAimError) {
    StartLevel("bot");
    sim::PlayerSettings steady;
    steady.aimErrorDegrees = 0;
    steady.lookAtNext = steady.lookAtNextWhenStuck = 0;
    sim::PlayerModel exact(3, steady);
    // Red loaded: the red pair at the top is the only pop; a steady hand aims it where it lands.
    sim::BotMove move = exact.Decide(*shooter_, true);
    ASSERT_EQ(move.kind, sim::BotMove::Kind::Shoot);
    EXPECT_EQ(move.aim.outcome.popped, 2);
    AimPath path =
        TraceAim(shooter_->spawnPos.xy(), move.aim.direction, kBulletNormal, HexGridLayout::CurrentGrid());
    EXPECT_EQ(path.cell, move.aim.cell);

    // The hand: the fired angle is the meant one plus a normal error of the given spread.
    for (float sigma : {0.3f, 2.f}) {
        sim::PlayerSettings s;
        s.aimErrorDegrees = sigma;
        sim::PlayerModel hand(11, s);
        const engine::Vec2 meant = engine::Vec2{0.3f, 1.f}.Normalized();
        double sum = 0, squares = 0;
        constexpr int kDraws = 4000;
        for (int i = 0; i < kDraws; ++i) {
            const double e = Degrees(hand.Jitter(meant)) - Degrees(meant);
            sum += e, squares += e * e;
        }
        const double mean = sum / kDraws, sd = std::sqrt(squares / kDraws - mean * mean);
        EXPECT_NEAR(mean, 0, 0.1 * sigma) << sigma;
        EXPECT_NEAR(sd, sigma, 0.06 * sigma) << sigma;
    }
    // Never out of the launcher's fan, however wide the error.
    sim::PlayerSettings wild;
    wild.aimErrorDegrees = 30;
    sim::PlayerModel shaky(5, wild);
    for (int i = 0; i < 200; ++i) {
        const float a = Degrees(shaky.Jitter({0.999f, 0.04f}));
        EXPECT_GT(a, kMinAimAngle);
        EXPECT_LT(a, kMaxAimAngle);
    }
}

TEST_F(PlayerModelTest, SwapsWhenItLooksAndTheNextBulletIsBetter) {
    StartLevel("bot");
    // Red is loaded and pops only the pair; the cyan one behind it brings down two rows.
    sim::PlayerSettings always;
    always.lookAtNext = 1;
    sim::PlayerModel looks(1, always);
    EXPECT_EQ(looks.Decide(*shooter_, true).kind, sim::BotMove::Kind::Swap);
    EXPECT_EQ(looks.Decide(*shooter_, false).kind, sim::BotMove::Kind::Shoot);  // unless it may not
    sim::PlayerSettings never;
    never.lookAtNext = never.lookAtNextWhenStuck = 0;
    sim::PlayerModel blind(1, never);
    EXPECT_EQ(blind.Decide(*shooter_, true).kind, sim::BotMove::Kind::Shoot);
}

TEST_F(PlayerModelTest, ASeedRepeatsItsMovesAndAnotherSeedAimsOtherwise) {
    StartLevel("bot");
    auto directions = [&](std::uint64_t seed) {
        sim::PlayerModel player(seed);
        std::vector<float> out;
        for (int i = 0; i < 6; ++i) {
            sim::BotMove m = player.Decide(*shooter_, false);
            out.push_back(m.kind == sim::BotMove::Kind::Shoot ? Degrees(m.aim.direction) : -1.f);
        }
        return out;
    };
    EXPECT_EQ(directions(4), directions(4));
    EXPECT_NE(directions(4), directions(5));
    EXPECT_NE(sim::PlayerSeed(1), 1u) << "the model's stream is not the game's";
    EXPECT_NE(sim::PlayerSeed(1), sim::PlayerSeed(2));
}

}  // namespace

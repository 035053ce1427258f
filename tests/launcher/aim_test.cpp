// Aiming through the real input path: the trace with bounces, the snap rules, the aim line.

#include <gtest/gtest.h>

#include "board/board_scene_data.h"
#include "launcher/aim_trace.h"
#include "launcher/launcher_scene_data.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/physics2d.h"
#include "platform/engine/sprite_renderer.h"
#include "tests/launcher/launcher_fixture.h"

namespace launcher_testing {
namespace {

using engine::Vec2;

int ShownSegments(const Shooter& s) {
    int n = 0;
    for (auto* line : s.aimLines) n += line->gameObject().activeSelf();
    return n;
}

float SegmentLength(const engine::LineRenderer& line) {
    return engine::Vec3::Distance(line.positions.front(), line.positions.back());
}

// The launch point sits at x 0; these aims leave it up-left at two slopes.
constexpr Vec2 kTwoBounceAim{-4.95f, -3.41f};     // left wall, right wall, ceiling
constexpr Vec2 kFourBounceAim{-4.365f, -5.685f};  // four walls, then a long climb to the ceiling

TEST_F(LauncherTest, AimStraightUpSnapsIntoTheNearestRowZeroCellAndTheShotLandsThere) {
    StartLevel("open");
    Hold(Above());
    ASSERT_EQ(shooter_->rays.size(), 1u);
    EXPECT_EQ(shooter_->rays[0].kind, AimHitKind::Ceiling);
    ASSERT_TRUE(shooter_->predictPos);
    EXPECT_EQ(shooter_->predictPos->x, 5);
    EXPECT_EQ(shooter_->predictPos->y, 0);
    EXPECT_EQ(ShownSegments(*shooter_), 1);

    const int moves = MainModel::attempt.bulletPool;
    Release(Above());
    EXPECT_TRUE(MainModel::attempt.isShooting);
    EXPECT_EQ(MainModel::attempt.bulletPool, moves - 1);
    EXPECT_EQ(ShownSegments(*shooter_), 0);
    RunSeconds(3);
    ASSERT_NE(BallAt(5, 0), nullptr);
    EXPECT_EQ(BallAt(5, 0)->colorIndex, 0);
    EXPECT_FALSE(MainModel::attempt.isShooting);  // the next bullet is loaded
}

TEST_F(LauncherTest, BouncesOffTheLeftThenTheRightWallGiveThreeHitsSegmentsAndDots) {
    StartLevel("open");
    Hold(kTwoBounceAim);
    ASSERT_EQ(shooter_->rays.size(), 3u);
    EXPECT_EQ(shooter_->rays[0].kind, AimHitKind::Wall);
    EXPECT_FALSE(shooter_->rays[0].rightWall);
    EXPECT_EQ(shooter_->rays[1].kind, AimHitKind::Wall);
    EXPECT_TRUE(shooter_->rays[1].rightWall);
    EXPECT_EQ(shooter_->rays[2].kind, AimHitKind::Ceiling);
    EXPECT_EQ(ShownSegments(*shooter_), 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(shooter_->dots[i]->activeSelf()) << i;
        EXPECT_NEAR(shooter_->dots[i]->transform().position().x, shooter_->rays[i].point.x, 1e-4f);
    }
    EXPECT_FALSE(shooter_->dots[3]->activeSelf());

    // Back to a straight aim: the extra segments and dots go.
    Hold(Above());
    EXPECT_EQ(ShownSegments(*shooter_), 1);
    EXPECT_FALSE(shooter_->dots[1]->activeSelf());
}

TEST_F(LauncherTest, TheFifthSegmentIsCutAtEightUnits) {
    StartLevel("open");
    Hold(kFourBounceAim);
    ASSERT_GE(shooter_->rays.size(), 5u);
    const AimHit& fifth = shooter_->rays[4];
    ASSERT_GT(fifth.distance, launcher_scene::kLastSegmentLength + 1);
    EXPECT_NEAR(SegmentLength(*shooter_->aimLines[4]), launcher_scene::kLastSegmentLength, 1e-3f);
    EXPECT_NEAR(SegmentLength(*shooter_->aimLines[3]), shooter_->rays[3].distance, 1e-3f);
    EXPECT_EQ(ShownSegments(*shooter_), 5);

    // From five segments straight to one: none of the others stays up.
    Hold(Above());
    EXPECT_EQ(ShownSegments(*shooter_), 1);
    for (int i = 1; i <= launcher_scene::kAimSegments; ++i)
        EXPECT_FALSE(shooter_->dots[i]->activeSelf()) << i;
}

TEST_F(LauncherTest, APhasedOutGhostCellCountsAsFreeAndTheBulletReplacesTheGhost) {
    StartLevel("ghost");
    ASSERT_TRUE(BallAt(5, 1)->IsPhasedOutGhost());
    Hold(Above(0.1f));
    ASSERT_TRUE(shooter_->predictPos);
    EXPECT_EQ(shooter_->predictPos->x, 5);
    EXPECT_EQ(shooter_->predictPos->y, 1);

    Release(Above(0.1f));
    RunSeconds(3);
    BallObject* landed = BallAt(5, 1);
    ASSERT_NE(landed, nullptr);
    EXPECT_FALSE(landed->isGhost());
    EXPECT_EQ(landed->colorIndex, 0);
}

TEST_F(LauncherTest, ABeamStopsAtTheFirstWall) {
    StartLevel("open");
    Hold(kTwoBounceAim);
    ASSERT_EQ(shooter_->rays.size(), 3u);  // an ordinary bullet bounces
    Hold({3, -9});                         // below the launcher, outside the fan: the aim clears
    EXPECT_TRUE(shooter_->rays.empty());
    Release({3, -9});
    EXPECT_FALSE(MainModel::attempt.isShooting);

    MainModel::player.boosterPool[Booster::Beam] = 1;
    shooter_->OnChangeTo(Booster::Beam);
    ASSERT_EQ(MainModel::attempt.bulletType, kBulletBeam);
    Hold(kTwoBounceAim);
    ASSERT_EQ(shooter_->rays.size(), 1u);
    EXPECT_EQ(shooter_->rays[0].kind, AimHitKind::Wall);
    EXPECT_EQ(ShownSegments(*shooter_), 1);
}

int Highlighted() {
    int n = 0;
    for (const TileRow& row : HexGridLayout::CurrentGrid())
        for (const TilePtr& tile : row) n += tile && tile->sprite() && tile->sprite()->enabled();
    return n;
}

TEST_F(LauncherTest, ABombPreviewHighlightsItsRangeAndFollowsTheAim) {
    StartLevel("two-matches");
    MainModel::player.boosterPool[Booster::Bomb] = 1;
    shooter_->OnChangeTo(Booster::Bomb);
    Hold(Above(0.1f));  // lands below the red pair
    ASSERT_FALSE(shooter_->finalBurstRange.empty());
    EXPECT_EQ(Highlighted(), static_cast<int>(shooter_->finalBurstRange.size()));
    EXPECT_FLOAT_EQ(Cell(5, 1)->sprite()->color.a, 0.5f);  // the landing cell is empty
    EXPECT_FLOAT_EQ(Cell(5, 0)->sprite()->color.a, 1.f);
    const bool landingWasLit = Cell(5, 1)->sprite()->enabled();

    Hold(Above(2));  // into the ceiling at the far right: another range
    EXPECT_TRUE(landingWasLit);
    EXPECT_FALSE(Cell(5, 1)->sprite()->enabled());
    EXPECT_EQ(Highlighted(), static_cast<int>(shooter_->finalBurstRange.size()));

    Hold({3, -9});  // out of the fan: nothing stays lit
    EXPECT_EQ(Highlighted(), 0);
}

TEST_F(LauncherTest, ARayThatHitsNothingGivesNoAimAndReleasingDoesNotFire) {
    StartLevel("open");
    frame_.ceiling->GetComponent<engine::BoxCollider2D>()->set_enabled(false);
    const int moves = MainModel::attempt.bulletPool;
    Hold(Above());
    EXPECT_TRUE(shooter_->rays.empty());
    EXPECT_EQ(ShownSegments(*shooter_), 0);
    Release(Above());
    EXPECT_FALSE(MainModel::attempt.isShooting);
    EXPECT_EQ(MainModel::attempt.bulletPool, moves);
}

TEST_F(LauncherTest, ABubbleWithItsLowerAndSideCellsTakenGivesNoLandingCell) {
    StartLevel("boxed");
    const TileGrid& grid = HexGridLayout::CurrentGrid();
    // Straight down onto the boxed bubble from the open row above it.
    AimPath path = TraceAim({0, 6.45f}, {0, -1}, kBulletNormal, grid);
    ASSERT_EQ(path.hits.size(), 1u);
    EXPECT_EQ(path.hits[0].kind, AimHitKind::Ball);
    EXPECT_FALSE(path.valid);
    EXPECT_EQ(path.cell, nullptr);
    // Lightning needs no free cell: it strikes the bubble's row.
    AimPath strike = TraceAim({0, 6.45f}, {0, -1}, kBulletLightning, grid);
    ASSERT_TRUE(strike.valid);
    EXPECT_EQ(strike.cell->y, 2);
}

}  // namespace
}  // namespace launcher_testing

// Shot resolution end to end: matches, the streak and its scores, soap, wood, the drop bar.

#include <gtest/gtest.h>

#include "board/wood_object.h"
#include "platform/engine/ui/slider.h"
#include "tests/launcher/launcher_fixture.h"

namespace launcher_testing {
namespace {

TEST_F(LauncherTest, ThreeMatchesPopAndScoreTenThenTwentyPerPopAndTwiceThatPerFall) {
    StartLevel("two-matches");
    // Red bullet under the red pair: three pop (3 × 10), the green one hanging from them falls (20).
    Shoot(Above(0.1f));
    EXPECT_EQ(BallAt(5, 0), nullptr);
    EXPECT_EQ(BallAt(6, 0), nullptr);
    EXPECT_EQ(BallAt(6, 1), nullptr);
    EXPECT_EQ(MainModel::attempt.currentScore, 3 * 10 + 20);
    EXPECT_TRUE(shooter_->onStreak);
    EXPECT_FLOAT_EQ(shooter_->m_beamProgress->value(), 1);

    // Blue bullet into the ceiling beside the blue pair: the streak doubles both values.
    Shoot(Above());
    EXPECT_EQ(BallAt(3, 0), nullptr);
    EXPECT_EQ(BallAt(4, 0), nullptr);
    EXPECT_EQ(BallAt(3, 1), nullptr);
    EXPECT_EQ(MainModel::attempt.currentScore, 50 + 3 * 20 + 40);
    EXPECT_FLOAT_EQ(shooter_->m_beamProgress->value(), 2);
}

TEST_F(LauncherTest, ATwoMatchStaysResetsTheStreakAndEmptiesTheComboBar) {
    StartLevel("pair");
    shooter_->onStreak = true;
    shooter_->score = 30;
    shooter_->m_beamProgress->set_value(3);
    Shoot(Above(0.1f));                // just right of centre: the bullet lands below right of the red one
    ASSERT_NE(BallAt(5, 1), nullptr);  // the bullet stays where it landed
    EXPECT_NE(BallAt(5, 0), nullptr);
    EXPECT_FALSE(shooter_->onStreak);
    EXPECT_EQ(MainModel::attempt.currentScore, 0);
    EXPECT_FLOAT_EQ(shooter_->m_beamProgress->value(), 0);
}

TEST_F(LauncherTest, AFullComboBarIsKeptByAShotThatMatchesNothing) {
    StartLevel("pair");
    shooter_->m_beamProgress->set_value(7);
    Shoot(Above(0.1f));
    EXPECT_FALSE(shooter_->onStreak);
    EXPECT_FLOAT_EQ(shooter_->m_beamProgress->value(), 7);
}

TEST_F(LauncherTest, TouchingSoapPopsItAndAllItsNeighboursAsAMatch) {
    StartLevel("soap");
    Shoot(Above(0.1f));
    EXPECT_EQ(BallAt(5, 0), nullptr);
    EXPECT_EQ(BallAt(4, 0), nullptr);
    EXPECT_EQ(BallAt(6, 0), nullptr);
    EXPECT_EQ(BallAt(5, 1), nullptr);  // the bullet popped with them
    EXPECT_TRUE(shooter_->onStreak);
    EXPECT_NE(BallAt(0, 0), nullptr);
}

struct WoodCase {
    const char* level;
    bool woodStays;
};

class WoodTest : public LauncherTest, public ::testing::WithParamInterface<WoodCase> {};

TEST_P(WoodTest, AnOrdinaryBulletHitsTheWoodAndBurstsWhenTheWoodBreaks) {
    StartLevel(GetParam().level);
    auto* wood = dynamic_cast<WoodObject*>(BallAt(5, 0));
    ASSERT_NE(wood, nullptr);
    const int hitsLeft = wood->countBreak;
    Shoot(Above(0.1f));
    if (GetParam().woodStays) {
        ASSERT_NE(BallAt(5, 0), nullptr);
        EXPECT_EQ(dynamic_cast<WoodObject*>(BallAt(5, 0))->countBreak, hitsLeft - 1);
        EXPECT_NE(BallAt(5, 1), nullptr);  // the bullet stays beside it
    } else {
        EXPECT_EQ(BallAt(5, 0), nullptr);
        EXPECT_EQ(BallAt(5, 1), nullptr);  // the bullet bursts with the wood
    }
}

INSTANTIATE_TEST_SUITE_P(Launcher, WoodTest,
                         ::testing::Values(WoodCase{"wood1", false}, WoodCase{"wood2", true}));

struct DropCase {
    const char* level;
    int drops;
    bool bombReady;
};

class DropBarTest : public LauncherTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropBarTest, TheTwentiethDroppedBubbleFillsTheDropBar) {
    StartLevel(GetParam().level);
    Shoot(Above(), 6);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(shooter_->m_bombProgress->value(), static_cast<float>(GetParam().drops));
    EXPECT_EQ(MainModel::attempt.bombReady, GetParam().bombReady);
}

INSTANTIATE_TEST_SUITE_P(Launcher, DropBarTest,
                         ::testing::Values(DropCase{"drop19", 19, false}, DropCase{"drop20", 20, true}));

}  // namespace
}  // namespace launcher_testing

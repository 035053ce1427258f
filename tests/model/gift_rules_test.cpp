// The two level gifts' rules: the bar a level starts with (a full bar stays full until its gift
// is claimed), what a claim pays and counts, which levels a present drops into and when it is
// free, and the prizes a present may give on a level.

#include <gtest/gtest.h>

#include <set>

#include "model/gift_drop.h"
#include "model/gift_progress.h"
#include "model/stored_keys.h"
#include "platform/engine/random.h"
#include "tests/model/model_fixture.h"
#include "tests/support/support.h"

namespace model_testing {
namespace {

using namespace hexpop;
namespace Prefs = engine::PlayerPrefs;

// Checks the gift bar and the dropped present, mostly through tables of cases. The bar's starting
// value is computed from plain arguments, whereas counting wins, claiming and deciding on a drop
// work on the shared player, attempt and remote settings, which those tests fill in first. Prizes
// are random, so their tests reseed the generator before each draw and check the results over many
// seeds.
struct StartCase {
    int topLevel, limit, stored, expected;
};

class GiftBarStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(GiftBarStartTest, TheBarCountsNewLevelsPastTheLastGiftAndAFullOneWaitsForItsClaim) {
    const StartCase& c = GetParam();
    EXPECT_EQ(GiftProgress::ProgressAtLevelStart(c.topLevel, c.limit, c.stored), c.expected);
}

// Below the limit the bar is the remainder of the top level: 20 % 8 = 4, whatever was stored. A
// stored full bar wins over that, so level 9 starts at 8 and not at 1. A limit of 0 or less gives
// 0 and must not reach the division. A negative level wraps into range: -3 gives 5, where the
// language's own % would give -3.
INSTANTIATE_TEST_SUITE_P(Bars, GiftBarStartTest,
                         ::testing::Values(StartCase{7, 8, 7, 7}, StartCase{8, 8, 0, 0},  // claimed
                                           StartCase{8, 8, 8, 8},  // won, killed before the claim
                                           StartCase{9, 8, 8, 8},  // and won another since
                                           StartCase{20, 8, 3, 4}, StartCase{0, 8, 0, 0},
                                           StartCase{5, 0, 5, 0},  // no bar
                                           StartCase{5, -1, 5, 0}, StartCase{-3, 8, 0, 5}));

class GiftProgressTest : public ModelTest {};

TEST_F(GiftProgressTest, TheWinThatFillsTheBarOwesOneGiftFreeFirstThenTheTripleOffer) {
    RemoteConfig::values.giftProgressLimit = 8;
    RemoteConfig::values.giftFreeCount = 1;
    MainModel::player.playerGiftProgress = 6;
    EXPECT_FALSE(GiftProgress::CountWin());
    EXPECT_TRUE(GiftProgress::CountWin()) << "8/8";
    EXPECT_TRUE(GiftProgress::CountWin()) << "still 8/8, still one gift";
    EXPECT_EQ(Prefs::GetInt("user-gift-progress", -1), 8) << "saved with the win";
    EXPECT_TRUE(GiftProgress::FreeClaim());

    MainModel::player.totalCoin = 0;
    EXPECT_TRUE(GiftProgress::Claim(GiftProgress::kGiftCoins, true, 8));
    EXPECT_FALSE(GiftProgress::Claim(GiftProgress::kGiftCoins, true, 8)) << "paid once";
    EXPECT_EQ(Prefs::GetInt("user-coin", -1), 15);
    EXPECT_EQ(Prefs::GetInt("user-gift-progress", -1), 0);
    EXPECT_EQ(Prefs::GetInt("user-gif-counter", -1), 1);
    EXPECT_FALSE(GiftProgress::FreeClaim()) << "the next gift offers the triple";

    // Fills the bar by hand, because the claim above emptied it. The triple adds 3 * 15 = 45 to
    // the 15 coins already paid, hence 60, and the repeated call must add nothing.
    MainModel::player.playerGiftProgress = 8;
    GiftProgress::ClaimTripledForVideo(16);
    EXPECT_EQ(MainModel::player.totalCoin, 60);
    EXPECT_EQ(Prefs::GetInt("user-gif-counter", -1), 1) << "the triple claim is not counted";
    GiftProgress::ClaimTripledForVideo(16);  // a late second answer
    EXPECT_EQ(MainModel::player.totalCoin, 60);
}

struct DropCase {
    int topLevel, mapLevel, countDown;
    bool drops, free;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one ModelTest already has.
class GiftDropLevelTest : public ModelTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(GiftDropLevelTest, APresentDropsOnItsIntroducingLevelForFreeAndOnEveryCountDownLevelForAVideo) {
    const DropCase& c = GetParam();
    RemoteConfig::values.levelShowGiftDrop = 4;
    RemoteConfig::values.levelGiftDropCountDown = c.countDown;
    MainModel::player.topLevel = c.topLevel;
    MainModel::attempt.currentLevel = c.mapLevel;
    EXPECT_EQ(GiftDrop::DropsThisLevel(), c.drops);
    EXPECT_EQ(GiftDrop::Free(), c.free);
}

// With the introduction at level 4 and a count-down of 4, level 12 drops as a multiple of 4 while
// 13 does not. The last row plays level 9 with level 20 already reached: a present can drop on an
// earlier level too.
INSTANTIATE_TEST_SUITE_P(
    Levels, GiftDropLevelTest,
    ::testing::Values(DropCase{3, 4, 4, true, true}, DropCase{11, 12, 4, true, false},
                      DropCase{12, 13, 4, false, false}, DropCase{2, 3, 4, false, false},
                      DropCase{3, 4, 0, true, true},  // no count-down: the introduction only
                      DropCase{11, 12, 0, false, false}, DropCase{20, 9, 3, true, false}));

struct PrizeCase {
    int mapLevel;
    std::set<int> never;
};

class GiftDropPrizeTest : public testing_support::EngineTest,
                          public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(GiftDropPrizeTest, ABoosterTheLevelHasNotUnlockedIsNeverDrawn) {
    const PrizeCase& c = GetParam();
    std::set<int> drawn;
    // Fixed seeds make the set of drawn prizes repeatable. The check below works both ways: a
    // locked prize must be absent, and each other prize must turn up at least once in the 600
    // draws.
    for (int seed = 0; seed < 600; ++seed) {
        engine::Random::InitState(seed);
        drawn.insert(GiftDrop::DrawPrize(c.mapLevel));
    }
    for (int prize = 0; prize < GiftDrop::kPrizes; ++prize)
        EXPECT_EQ(drawn.count(prize), c.never.count(prize) ? 0u : 1u) << "prize " << prize;
}

// The locked set shrinks as levels rise: prize 5 is open by level 9, prize 7 by level 19 and prize
// 3 by level 29.
INSTANTIATE_TEST_SUITE_P(Levels, GiftDropPrizeTest,
                         ::testing::Values(PrizeCase{4, {3, 5, 7}}, PrizeCase{9, {3, 7}}, PrizeCase{19, {3}},
                                           PrizeCase{29, {}}));

class GiftDropPayoutTest : public testing_support::EngineTest {};

TEST_F(GiftDropPayoutTest, TheSurprisePaysHundredsOfCoinsAndOneBoosterAndOtherPrizesNothing) {
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        const std::vector<GiftDrop::Payout> pays = GiftDrop::PrizePayout(9);
        ASSERT_EQ(pays.size(), 2u);
        EXPECT_EQ(pays[0].rewardIndex, 0);
        EXPECT_TRUE(pays[0].amount >= 100 && pays[0].amount <= 500 && pays[0].amount % 100 == 0);
        // The oddness test also refuses an index of -1, since -1 % 2 is -1 in C++. What remains is
        // 1, 3, 5 or 7.
        EXPECT_TRUE(pays[1].rewardIndex % 2 == 1 && pays[1].rewardIndex <= 7 && pays[1].amount == 1);
    }
    EXPECT_TRUE(GiftDrop::PrizePayout(14).empty());
    EXPECT_TRUE(GiftDrop::PrizePayout(-1).empty());
    EXPECT_EQ(GiftDrop::PrizePayout(8), (std::vector<GiftDrop::Payout>{{6, 50}}));
}

}  // namespace
}  // namespace model_testing

// The three-star streak behind the bonus gift: which wins count, when the menu takes it, and
// what an opened chest pays.

#include <gtest/gtest.h>

#include <vector>

#include "model/bonus_gift.h"
#include "tests/model/model_fixture.h"

using namespace hexpop;

namespace {

// Feeds won levels to BonusGift through CountWin and checks the streak it keeps in the menu model,
// then opens chests against a list of gifts. CountWin only adds to the streak, while TakeIfDue
// compares it with the remote setting and the player's top level and sets it to zero when it
// answers true. Open changes the list it is given, so the order of the calls in the chest test
// matters.
class BonusGiftRulesTest : public model_testing::ModelTest {};

TEST_F(BonusGiftRulesTest, ThreeStarWinsBuildTheStreakAndTheMenuTakesItOnceItIsDue) {
    struct Case {
        const char* name;
        int topLevel, streakNeeded;
        std::vector<int> wins;  // stars of each won level, in order
        int streak;             // after the wins
        bool due;
    };
    const Case cases[] = {
        {"three in a row", 15, 3, {3, 3, 3}, 3, true},
        {"a two-star win between them leaves the streak alone", 15, 3, {3, 2, 3, 1, 3}, 3, true},
        {"two are not enough", 20, 3, {3, 3, 2}, 2, false},
        {"before the gift unlocks the streak waits", 14, 3, {3, 3, 3, 3}, 4, false},
        {"a remote streak of five", 30, 5, {3, 3, 3, 3}, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The streak lives in shared model state, so it has to be cleared before each case. The
        // case's own level and setting are written after that.
        model_testing::ResetModelState();
        MainModel::player.topLevel = c.topLevel;
        RemoteConfig::values.streakBonusGift = c.streakNeeded;
        for (int stars : c.wins) BonusGift::CountWin(stars);
        EXPECT_EQ(MainModel::menu.level3StarsStreak, c.streak);
        EXPECT_EQ(BonusGift::TakeIfDue(), c.due);
        // An undue streak must stay untouched by the question. With top level 14 the four wins
        // remain counted, ready for when the gift unlocks.
        EXPECT_EQ(MainModel::menu.level3StarsStreak, c.due ? 0 : c.streak);
        EXPECT_FALSE(BonusGift::TakeIfDue()) << "taken once";
    }
}

TEST_F(BonusGiftRulesTest, AChestPaysItsGiftOnceAndACoinHeapItsDrawnAmount) {
    // The openings below use up one gift 5 and three gifts 4, after which the list is empty and a
    // further opening pays nothing.
    std::vector<int> gifts = BonusGift::Gifts(5);
    EXPECT_EQ(BonusGift::Open(gifts, 5, 0), (BonusGift::Reward{5, 1}));
    EXPECT_EQ(BonusGift::Open(gifts, 5, 0), BonusGift::Reward{}) << "the one booster is gone";
    EXPECT_EQ(BonusGift::Open(gifts, 4, 0), (BonusGift::Reward{4, 25}));
    EXPECT_EQ(BonusGift::Open(gifts, 4, 3), (BonusGift::Reward{4, 100}));
    // The last argument picks the coin amount for gift 4: 0 gives 25 and 3 gives 100. A pick of 9
    // is held to the last entry.
    EXPECT_EQ(BonusGift::Open(gifts, 4, 9), (BonusGift::Reward{4, 100})) << "a pick past the table";
    EXPECT_TRUE(gifts.empty());
    EXPECT_EQ(BonusGift::Open(gifts, 4, 1), BonusGift::Reward{});
}

}  // namespace

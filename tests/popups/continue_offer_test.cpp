// The continue offer when the moves run out: its prices and extras, the free first-ever offer,
// too few coins, declining, and the fifth time failing without an offer.

#include <gtest/gtest.h>

#include "tests/level/level_fixture.h"

namespace level_testing {
namespace {

class ContinueOfferTest : public LevelSceneTest {
  protected:
    ContinueOfferTest() : LevelSceneTest("popups/fixtures") {}
    void SetUp() override {
        UseLevel("stuck", 7);
        MainModel::player.firstFail = false;
        MainModel::player.totalCoin = 2000;
        StartLevel(7);
        ASSERT_EQ(LevelSession::phase(), LevelSession::Phase::Playing);
    }
    /// The moves are spent: the queue is empty and the launcher reports the end of the shot.
    void RunOutOfMoves() {
        MainModel::attempt.bulletPool = 0;
        GameController::GenerateMoves();
        ShotFinished(0);
    }
    engine::GameObject* Offer() { return Popup(PopupType::MovesCoin); }
    engine::Button* Buy() { return ButtonAt(Offer(), "content/out-of-moves/buy"); }
};

TEST_F(ContinueOfferTest, EachOutOfMovesOffersTheNextPriceAndTheFifthFailsWithoutAnOffer) {
    struct Step {
        const char* price;
        const char* description;
        bool bomb, beam;
    };
    const Step steps[] = {{"100", "Add 5 moves", false, false},
                          {"200", "Add 5 moves\n+ bomb", true, false},
                          {"300", "Add 5 moves\n+ bomb + beam", true, true},
                          {"300", "Add 5 moves\n+ bomb + beam", true, true}};
    int coins = MainModel::player.totalCoin;
    bool first = true;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.price);
        const int bombs = MainModel::player.boosterPool[Booster::Bomb],
                  beams = MainModel::player.boosterPool[Booster::Beam];
        if (first) {
            // The level's only move, fired for real: it matches nothing.
            Shoot({0, 3});
            RunUntil([this] { return IsOpen(PopupType::MovesCoin); }, 5);
            first = false;
        } else {
            RunOutOfMoves();
        }
        ASSERT_TRUE(IsOpen(PopupType::MovesCoin));
        EXPECT_EQ(TextAt(Offer(), "content/title"), "Continue?");
        EXPECT_EQ(TextAt(Offer(), "content/out-of-moves/buy/price"), s.price);
        EXPECT_EQ(TextAt(Offer(), "content/out-of-moves/description"), s.description);
        EXPECT_EQ(Visible(Offer(), "content/out-of-moves/bomb"), s.bomb);
        EXPECT_EQ(Visible(Offer(), "content/out-of-moves/beam"), s.beam);
        EXPECT_TRUE(Visible(Offer(), "content/close"));
        EXPECT_TRUE(MainModel::attempt.showingPopup);

        Buy()->Click();
        coins -= std::stoi(s.price);
        EXPECT_EQ(MainModel::player.totalCoin, coins);
        EXPECT_EQ(MainModel::attempt.bulletPool, 5);
        EXPECT_EQ(MainModel::player.boosterPool[Booster::Bomb], bombs + (s.bomb ? 1 : 0));
        EXPECT_EQ(MainModel::player.boosterPool[Booster::Beam], beams + (s.beam ? 1 : 0));
        RunSeconds(1);
        EXPECT_FALSE(Offer()->activeSelf()) << "the offer closes after the purchase";
        EXPECT_FALSE(MainModel::attempt.isShooting) << "play resumes";
    }
    RunOutOfMoves();
    EXPECT_FALSE(IsOpen(PopupType::MovesCoin));
    EXPECT_EQ(MainModel::attempt.FailRetryCounter, 5);
    ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Lost; }, 3));
    EXPECT_TRUE(Visible(menu().resultPopup, "content/lose"));
    EXPECT_FALSE(MainModel::attempt.levelResult->isComplete);
    EXPECT_EQ(MainModel::attempt.FailCounter, 1);
}

TEST_F(ContinueOfferTest, TheFirstEverOutOfMovesIsFreeAndOnlyOnce) {
    MainModel::player.firstFail = true;
    RunOutOfMoves();
    ASSERT_TRUE(IsOpen(PopupType::MovesCoin));
    EXPECT_EQ(TextAt(Offer(), "content/title"), "OUT OF MOVES?");
    EXPECT_EQ(TextAt(Offer(), "content/out-of-moves/description"), "Add 5 moves");
    EXPECT_FALSE(Visible(Offer(), "content/close")) << "the free offer cannot be declined";
    EXPECT_FALSE(Visible(Offer(), "content/out-of-moves/buy"));
    ASSERT_TRUE(Visible(Offer(), "content/out-of-moves/free"));
    EXPECT_FALSE(MainModel::player.firstFail);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("user-fail", 1), 0) << "cleared for good";

    ButtonAt(Offer(), "content/out-of-moves/free")->Click();
    EXPECT_EQ(MainModel::player.totalCoin, 2000);
    EXPECT_EQ(MainModel::attempt.bulletPool, 5);
    RunSeconds(1);
    RunOutOfMoves();
    EXPECT_EQ(TextAt(Offer(), "content/title"), "Continue?");
    EXPECT_EQ(TextAt(Offer(), "content/out-of-moves/buy/price"), "100") << "the paid offers follow";
}

TEST_F(ContinueOfferTest, TooFewCoinsTakeNothingAndKeepTheOfferOpen) {
    MainModel::player.totalCoin = 150;
    MainModel::attempt.FailRetryCounter = 1;  // the second offer: 200 coins
    RunOutOfMoves();
    ASSERT_EQ(TextAt(Offer(), "content/out-of-moves/buy/price"), "200");
    Buy()->Click();
    RunSeconds(1);
    EXPECT_EQ(MainModel::player.totalCoin, 150);
    EXPECT_EQ(MainModel::attempt.bulletPool, 0);
    EXPECT_TRUE(IsOpen(PopupType::CoinAds)) << "coins for a video open over the offer";
    EXPECT_TRUE(IsOpen(PopupType::MovesCoin)) << "the offer stays underneath";
    EXPECT_EQ(popups().m_prev.size(), 2u);
    EXPECT_TRUE(Buy()->IsInteractable());
    EXPECT_TRUE(MainModel::attempt.isShooting);
    EXPECT_NE(LevelSession::phase(), LevelSession::Phase::Lost);
}

TEST_F(ContinueOfferTest, DecliningEndsTheLevelWithTheLosePanel) {
    RunOutOfMoves();
    ASSERT_TRUE(IsOpen(PopupType::MovesCoin));
    ButtonAt(Offer(), "content/close")->Click();
    ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Lost; }, 3));
    EXPECT_EQ(MainModel::attempt.FailRetryCounter, 5);
    EXPECT_FALSE(Offer()->activeSelf());
    EXPECT_EQ(TextAt(menu().resultPopup, "content/title"), "LEVEL 7");
    EXPECT_EQ(MainModel::player.totalCoin, 2000);
}

TEST_F(ContinueOfferTest, WatchingAVideoWhenNoneIsReadyLeavesTheOfferAsItWas) {
    RunOutOfMoves();
    ButtonAt(Offer(), "content/out-of-moves/side-panel/watch")->Click();
    RunSeconds(1);
    EXPECT_TRUE(IsOpen(PopupType::MovesCoin));
    EXPECT_EQ(MainModel::attempt.bulletPool, 0);
    EXPECT_EQ(TextAt(menu().m_noVideoAds, "text"), "No Video ads are available at the moment");
    EXPECT_TRUE(menu().m_noVideoAds->activeSelf());
}

}  // namespace
}  // namespace level_testing

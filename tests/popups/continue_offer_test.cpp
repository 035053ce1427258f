// The continue offer when the moves run out: its prices and extras, the free first-ever offer,
// too few coins, declining, and the fifth time failing without an offer.

#include <gtest/gtest.h>

#include "backends/headless/scripted_ad_service.h"
#include "hubs/game_constant.h"
#include "platform/ad_service.h"
#include "tests/level/level_fixture.h"

namespace level_testing {
namespace {

using engine::ScriptedShow;

// Drives a real level to the point where its moves are spent and checks what each answer to the
// continue offer does to coins, moves, boosters and the level's phase. SetUp starts level 7 with
// 2000 coins and the free offer already used, RunOutOfMoves brings the offer up, and the tests
// press its buttons by path. FailRetryCounter decides which offer appears and, at 5, that none
// does. Tests with videos call UseAds first, which puts the scripted network behind the game's own
// ad start-up.
class ContinueOfferTest : public LevelSceneTest {
  protected:
    ContinueOfferTest() : LevelSceneTest("popups/fixtures") {}
    void SetUp() override {
        UseLevel("stuck", 7);
        SkipTutorials();  // level 7 introduces metal bubbles
        // With the flag still set, the first offer would be the free one and the price checks
        // would not hold.
        MainModel::player.firstFail = false;
        MainModel::player.totalCoin = 2000;
        StartLevel(7);
        ASSERT_EQ(LevelSession::phase(), LevelSession::Phase::Playing);
    }
    /// The moves are spent: the queue is empty and the launcher reports the end of the shot.
    void RunOutOfMoves() {
        // The pool is emptied before GenerateMoves, so the queue is rebuilt with nothing in it by
        // the time the shot is reported as finished.
        MainModel::attempt.bulletPool = 0;
        GameController::GenerateMoves();
        ShotFinished(0);
    }
    // The mediation is set through a static call and would otherwise stay in place for the tests
    // that follow.
    ~ContinueOfferTest() override { engine::AdServices::SetMediation(nullptr); }
    engine::GameObject* Offer() { return Popup(PopupType::MovesCoin); }
    engine::Button* Buy() { return ButtonAt(Offer(), "content/out-of-moves/buy"); }
    engine::Button* Watch() { return ButtonAt(Offer(), "content/out-of-moves/side-panel/watch"); }
    /// A scripted ad network, started as the game starts it.
    void UseAds() {
        // The service has to be in place before InitAds starts the ads; the two frames give that
        // start time to finish.
        engine::AdServices::SetMediation(mediation);
        SystemController::InitAds();
        RunFrames(2);
    }
    /// The level again from its start (the ads stay as they are).
    void Restart() {
        MainModel::player.totalCoin = 2000;
        // Declining leaves this at 5, where no offer is made, so the next attempt needs it back at
        // 0.
        MainModel::attempt.FailRetryCounter = 0;
        menu().Restart();
        // Waits for the lost phase to end, then for play to begin, then for shooting to be
        // released, so the caller gets a level that is ready for input.
        RunUntil([] { return LevelSession::phase() != LevelSession::Phase::Lost; }, 5);
        RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Playing; }, 10);
        RunUntil([] { return !MainModel::attempt.isShooting; }, 3);
    }
    std::shared_ptr<engine::ScriptedMediationService> mediation =
        std::make_shared<engine::ScriptedMediationService>();
};

TEST_F(ContinueOfferTest, EachOutOfMovesOffersTheNextPriceAndTheFifthFailsWithoutAnOffer) {
    struct Step {
        const char* price;
        const char* description;
        bool bomb, beam;
    };
    // One row for each offer in order. The four prices add up to 900, so the starting 2000 coins
    // cover them all and the last two offers are alike.
    const Step steps[] = {{"100", "Add 5 moves", false, false},
                          {"200", "Add 5 moves\n+ bomb", true, false},
                          {"300", "Add 5 moves\n+ bomb + beam", true, true},
                          {"300", "Add 5 moves\n+ bomb + beam", true, true}};
    int coins = MainModel::player.totalCoin;
    bool first = true;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.price);
        // Read before the purchase, so the extras are checked as a difference of one or none.
        const int bombs = MainModel::player.boosterPool[Booster::Bomb],
                  beams = MainModel::player.boosterPool[Booster::Beam];
        if (first) {
            // The level's only move, fired for real: it matches nothing.
            Shoot({0, 3});
            RunUntil([this] { return IsOpen(PopupType::MovesCoin); }, 5);
            first = false;
        } else {
            // The five moves just bought are thrown away here instead of being fired.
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
        // The running total follows the price on the button, so what is shown and what is charged
        // must agree.
        coins -= std::stoi(s.price);
        EXPECT_EQ(MainModel::player.totalCoin, coins);
        EXPECT_EQ(MainModel::attempt.bulletPool, 5);
        EXPECT_EQ(MainModel::player.boosterPool[Booster::Bomb], bombs + (s.bomb ? 1 : 0));
        EXPECT_EQ(MainModel::player.boosterPool[Booster::Beam], beams + (s.beam ? 1 : 0));
        RunSeconds(1);
        EXPECT_FALSE(Offer()->activeSelf()) << "the offer closes after the purchase";
        EXPECT_FALSE(MainModel::attempt.isShooting) << "play resumes";
    }
    // Four offers have been bought, so this is the fifth time: the counter reaches 5 and the level
    // is lost without asking.
    RunOutOfMoves();
    EXPECT_FALSE(IsOpen(PopupType::MovesCoin));
    EXPECT_EQ(MainModel::attempt.FailRetryCounter, 5);
    ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Lost; }, 3));
    EXPECT_TRUE(Visible(menu().resultPopup, "content/lose"));
    EXPECT_FALSE(MainModel::attempt.levelResult->isComplete);
    // Running out four times and continuing does not count as failing; only the lost level does.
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
    // The flag is cleared by showing the offer, before the free button is pressed.
    EXPECT_FALSE(MainModel::player.firstFail);
    // The default of 1 makes a key that was never written fail this check.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("user-fail", 1), 0) << "cleared for good";

    ButtonAt(Offer(), "content/out-of-moves/free")->Click();
    EXPECT_EQ(MainModel::player.totalCoin, 2000);
    EXPECT_EQ(MainModel::attempt.bulletPool, 5);
    RunSeconds(1);
    // Running out again in the same attempt gives the 100-coin offer, so the free one did not use
    // up a step of the price list.
    RunOutOfMoves();
    EXPECT_EQ(TextAt(Offer(), "content/title"), "Continue?");
    EXPECT_EQ(TextAt(Offer(), "content/out-of-moves/buy/price"), "100") << "the paid offers follow";
}

TEST_F(ContinueOfferTest, TooFewCoinsTakeNothingAndKeepTheOfferOpen) {
    // Enough for the first offer at 100, but 50 short of the second.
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
    // Both popups are on the stack, the coin offer above the continue offer.
    EXPECT_EQ(popups().m_prev.size(), 2u);
    EXPECT_TRUE(Buy()->IsInteractable());
    // Play stays held back, and the level is not lost either: the player still has to choose.
    EXPECT_TRUE(MainModel::attempt.isShooting);
    EXPECT_NE(LevelSession::phase(), LevelSession::Phase::Lost);
}

TEST_F(ContinueOfferTest, TooFewCoinsThenAVideoPaysAHundredStoredCoins) {
    UseAds();
    // 50 coins are too few for the 100-coin offer; the video's 100 bring the total to 150, which
    // is enough.
    MainModel::player.totalCoin = 50;
    RunOutOfMoves();
    Buy()->Click();
    RunSeconds(1);
    ASSERT_TRUE(IsOpen(PopupType::CoinAds));
    engine::GameObject* coinAds = Popup(PopupType::CoinAds);
    ButtonAt(coinAds, "content/claim")->Click();
    // Both buttons are locked between the click and the payment, so the video can't be claimed
    // twice or the popup closed under it.
    EXPECT_FALSE(ButtonAt(coinAds, "content/claim")->IsInteractable());
    EXPECT_FALSE(ButtonAt(coinAds, "content/close")->IsInteractable());
    RunSeconds(1.1f);
    EXPECT_EQ(MainModel::player.totalCoin, 150);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("user-coin", 0), 150) << "stored with the reward";
    ASSERT_TRUE(RunUntil([this] { return !IsOpen(PopupType::CoinAds); }, 5)) << "closes after the burst";
    EXPECT_TRUE(IsOpen(PopupType::MovesCoin)) << "back to the offer, which the player can now buy";
    EXPECT_TRUE(Buy()->IsInteractable());
}

TEST_F(ContinueOfferTest, DecliningEndsTheLevelWithTheLosePanel) {
    RunOutOfMoves();
    ASSERT_TRUE(IsOpen(PopupType::MovesCoin));
    ButtonAt(Offer(), "content/close")->Click();
    ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Lost; }, 3));
    // Declining moves the counter straight from the first offer to 5, the same end state as
    // running out a fifth time.
    EXPECT_EQ(MainModel::attempt.FailRetryCounter, 5);
    EXPECT_FALSE(Offer()->activeSelf());
    EXPECT_EQ(TextAt(menu().resultPopup, "content/title"), "LEVEL 7");
    EXPECT_EQ(MainModel::player.totalCoin, 2000);
}

TEST_F(ContinueOfferTest, WatchingAVideoWhenNoneIsReadyLeavesTheOfferAsItWas) {
    struct Case {
        const char* name;
        bool service, available;
        ScriptedShow answer;
        bool notice;
    };
    // The notice is expected when no video could be shown. A player who closes one early gets no
    // reward and no notice.
    const Case cases[] = {
        {"no ad service", false, false, ScriptedShow::Completed, true},
        {"no video loaded", true, false, ScriptedShow::Completed, true},
        {"the video fails to show", true, true, ScriptedShow::ShowFails, true},
        {"closed before its reward", true, true, ScriptedShow::ClosedEarly, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row without a service has to come first, because Restart keeps the ads once a row
        // has started them.
        if (c.service) UseAds();
        mediation->rewardedAvailable = c.available;
        // One scripted answer for the single video this row asks for.
        mediation->videoShows = {c.answer};
        RunOutOfMoves();
        ASSERT_TRUE(IsOpen(PopupType::MovesCoin));
        Watch()->Click();
        // Only checked when a video really starts; in the first two rows there is none to wait
        // for.
        if (c.service && c.available) {
            EXPECT_FALSE(Watch()->IsInteractable()) << "disabled while the video plays";
        }
        RunSeconds(2);
        EXPECT_TRUE(IsOpen(PopupType::MovesCoin));
        EXPECT_EQ(MainModel::attempt.bulletPool, 0);
        EXPECT_EQ(MainModel::player.totalCoin, 2000) << "nothing is taken";
        EXPECT_TRUE(Watch()->IsInteractable()) << "and the offer can be taken again";
        if (c.notice) {
            EXPECT_EQ(TextAt(menu().m_noVideoAds, "text"), "No Video ads are available at the moment");
            EXPECT_TRUE(menu().m_noVideoAds->activeSelf());
        }
        ButtonAt(Offer(), "content/close")->Click();  // declined: the next row starts a new attempt
        // Restart begins by waiting for the lost phase to end, so the level must have reached it.
        ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Lost; }, 3));
        Restart();
    }
}

TEST_F(ContinueOfferTest, AWatchedVideoAddsThreeMovesAfterItClosedAndPlayGoesOn) {
    UseAds();
    // One second after the click the video is still running, and after 2.5 seconds it has closed,
    // so the two checks fall on either side of its end.
    mediation->showSeconds = 2;
    RunOutOfMoves();
    Watch()->Click();
    RunSeconds(1);
    EXPECT_EQ(MainModel::attempt.bulletPool, 0) << "nothing while the video plays";
    EXPECT_TRUE(IsOpen(PopupType::MovesCoin));
    RunSeconds(1.5f);
    // The moves arrive before the popup has finished closing, which gets a further second below.
    EXPECT_EQ(MainModel::attempt.bulletPool, GameConstant::MOVES_AMOUNT_ADS);
    EXPECT_EQ(MainModel::player.totalCoin, 2000);
    RunSeconds(1);
    EXPECT_FALSE(IsOpen(PopupType::MovesCoin));
    EXPECT_FALSE(MainModel::attempt.isShooting) << "play resumes";
    EXPECT_EQ(LevelSession::phase(), LevelSession::Phase::Playing);
}

}  // namespace
}  // namespace level_testing

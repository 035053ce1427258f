// The level's piggy bank after a win that raised the best: only the new stars drop coins, the
// portions are saved before any coin moves, a bank that fills waits for break or skip, breaking
// pays the capacity once, and every path ends with the result screen and its star popup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/piggy_bank.h"
#include "model/stored_keys.h"
#include "popups/ingame_popup_piggy.h"
#include "tests/level/level_fixture.h"
#include "ui/ui_parts.h"

namespace level_testing {
namespace {

constexpr int kLevel = 12;  // past the piggy bank's unlock (11)
constexpr engine::Vec2 kStraightUp{0, 3};

class IngamePiggyTest : public LevelSceneTest {
  protected:
    IngamePiggyTest() : LevelSceneTest("level/fixtures") {
        starPopups_ =
            GameController::onLevelStarPopupEvent.Subscribe([this](int n) { starPopups.push_back(n); });
    }
    /// Wins the one-shot level (3 stars) with `best` stars on record and `balance` in the bank;
    /// true once the piggy popup is up.
    bool WinWith(int best, int balance) {
        UseLevel("one-shot", kLevel);
        engine::PlayerPrefs::SetInt("top-level", kLevel - 1);
        engine::PlayerPrefs::SetInt(StoredKeys::levelStars.For(kLevel), best);
        MainModel::player.playerPiggyBalance = balance;
        StartLevel(kLevel);
        if (LevelSession::phase() != LevelSession::Phase::Playing) return false;
        Shoot(kStraightUp);
        return RunUntil([this] { return IsOpen(PopupType::Piggy); }, 15);
    }
    IngamePopupPiggy& Piggy() { return *Popup(PopupType::Piggy)->GetComponent<IngamePopupPiggy>(); }
    /// Runs the star sequence, noting how many coins are out at once and how many reach the bank.
    void RunStars() {
        for (int i = 0; i < 4 * 60 && !menu().resultShown() && !Piggy().Waiting(); ++i) {
            int out = 0;
            for (engine::GameObject* coin : Piggy().coinsByStars) out += coin->activeSelf() ? 1 : 0;
            coinsSeen = std::max(coinsSeen, out);
            RunFrames(1);
        }
    }
    static int Saved(const char* key) { return engine::PlayerPrefs::GetInt(key, -1); }

    std::vector<int> starPopups;
    int coinsSeen = 0;

  private:
    engine::Subscription starPopups_;
};

struct FillCase {
    const char* name;
    int best, balance;
    int saved;          // balance saved as the popup opens
    int coinsAtOnce;    // at most this many coins in the air
    bool waitsToBreak;  // the bank is full afterwards
};

class PiggyFillTest : public IngamePiggyTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(PiggyFillTest, NewStarsFillTheBankBeforeTheResult) {
    const FillCase& c = GetParam();
    ASSERT_TRUE(WinWith(c.best, c.balance));
    EXPECT_EQ(Saved("user-piggy-balance"), c.saved) << "saved before any coin moves";
    EXPECT_FALSE(menu().resultShown()) << "the bank comes first";
    RunStars();
    EXPECT_LE(coinsSeen, c.coinsAtOnce);
    EXPECT_GE(coinsSeen, 1);
    if (c.waitsToBreak) {
        EXPECT_TRUE(Piggy().Waiting());
        RunSeconds(0.4f);
        EXPECT_EQ(Piggy().m_btnClaim->transform().localScale().x, 1.f);
        EXPECT_EQ(Piggy().m_piggyBalance->text, "1,500/1,500");
        RunSeconds(3);
        EXPECT_FALSE(menu().resultShown()) << "a full bank waits for break or skip";
        Piggy().m_btnSkip->Click();
    } else {
        EXPECT_FALSE(Piggy().m_btnClaim->IsInteractable());
    }
    ASSERT_TRUE(RunUntil([this] { return menu().resultShown(); }, 3));
    EXPECT_TRUE(RunUntil([this] { return !IsOpen(PopupType::Piggy); }, 1));
    EXPECT_EQ(starPopups, std::vector<int>{3});
    EXPECT_EQ(MainModel::player.playerPiggyBalance, c.saved);
}

INSTANTIATE_TEST_SUITE_P(Wins, PiggyFillTest,
                         ::testing::Values(FillCase{"FirstWinFillsTheBankAndTheLastCoinBouncesOff", 0, 1400,
                                                    1500, 3, true},
                                           FillCase{"AReplayFromTwoStarsDropsOneCoin", 2, 0, 50, 1, false},
                                           FillCase{"AReplayFromOneStarDropsTwo", 1, 100, 200, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IngamePiggyTest, ABestNotRaisedShowsNoBank) {
    ASSERT_FALSE(WinWith(3, 700));
    ASSERT_TRUE(RunUntil([this] { return menu().resultShown(); }, 5));
    EXPECT_EQ(Saved("user-piggy-balance"), 700);
}

TEST_F(IngamePiggyTest, WithoutAVideoTheBankCanBeBrokenOrSkippedAgain) {
    ASSERT_TRUE(WinWith(0, 1500));
    RunStars();
    ASSERT_TRUE(Piggy().Waiting());
    std::vector<std::string> notices;
    engine::Subscription s =
        MainController::noticeEvent.Subscribe([&](const std::string& m) { notices.push_back(m); });
    Piggy().m_btnClaim->Click();
    EXPECT_EQ(notices.size(), 1u);
    RunSeconds(0.5f);
    EXPECT_TRUE(Piggy().Waiting());
    EXPECT_TRUE(Piggy().m_btnClaim->IsInteractable());
    EXPECT_EQ(Piggy().m_btnSkip->transform().localScale().x, 1.f);
    EXPECT_EQ(MainModel::player.playerPiggyBalance, 1500);
    EXPECT_FALSE(menu().resultShown());
}

TEST_F(IngamePiggyTest, AWatchedVideoPaysTheCapacityOnceThenTheResultOpens) {
    ASSERT_TRUE(WinWith(0, 1500));
    RunStars();
    ASSERT_TRUE(Piggy().Waiting());
    const int coins = MainModel::player.totalCoin;
    Piggy().m_btnClaim->Click();  // no video here: the notice, the buttons come back
    RunSeconds(0.5f);
    // The answer the ad manager gives after a watched video (here after the buttons came back,
    // as when the player returns before it does); a late second answer finds an empty bank.
    PiggyBank::BreakForVideo();
    PiggyBank::BreakForVideo();
    EXPECT_EQ(MainModel::player.totalCoin, coins + 1500);
    EXPECT_EQ(Saved("user-coin"), coins + 1500) << "paid and saved before the bank bursts";
    EXPECT_EQ(Saved("user-piggy-balance"), 0);
    EXPECT_FALSE(menu().resultShown());
    ASSERT_TRUE(RunUntil([this] { return popups().transform().Find("popup-piggy/content/flying-coin"); }, 3))
        << "the bank bursts into coins";
    Piggy().m_btnSkip->Click();  // bursting: nothing
    EXPECT_FALSE(menu().resultShown());
    ASSERT_TRUE(RunUntil([this] { return menu().resultShown(); }, 8));
    EXPECT_EQ(starPopups, std::vector<int>{3});
    EXPECT_EQ(popups().m_userCoinText->text, ui::CoinToString(coins + 1500));
}

}  // namespace
}  // namespace level_testing

// The menu's reward popup: every reward paid and saved the moment it is asked for, whatever ends
// the popup; rewards shown one after another; merged requests; the coin flight.

#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/engine/ui/image.h"
#include "platform/settings_store.h"
#include "tests/popups/menu_popups_fixture.h"

namespace popups_testing {
namespace {

// Asks for rewards through MainController::ShowRewardPopup and compares three views of the result:
// the wallet in memory, the wallet in the settings store, and what the popup displays. Held() and
// Saved() return the same Wallet type, so one expected value checks both payment and saving. The
// fixture saves a known balance before each test, and expectations are built as offsets from it.
// Several tests assert the payment straight after the request and again once the popup has closed,
// so a payment tied to the animation would show as a missing or doubled amount.
struct Wallet {
    int coins, bombs, lightnings, beams, rainbows, spins;
    bool operator==(const Wallet&) const = default;
};

Wallet Held() {
    const auto& p = MainModel::player;
    return {p.totalCoin,
            p.boosterPool[Booster::Bomb],
            p.boosterPool[Booster::Lightning],
            p.boosterPool[Booster::Beam],
            p.boosterPool[Booster::Rainbow],
            p.spinQuantity};
}

/// What the settings store holds: what a restart would load.
Wallet Saved() {
    using engine::PlayerPrefs::GetInt;
    // The default of -1 keeps a key that was never written apart from a stored 0. With a default
    // of 0, an unsaved spin count would look the same as the starting balance.
    return {GetInt("user-coin", -1), GetInt("user-bomb", -1),    GetInt("user-lightning", -1),
            GetInt("user-beam", -1), GetInt("user-rainbow", -1), GetInt("spin-quantity", -1)};
}

// GoogleTest finds this through the argument's namespace and prints named fields when a comparison
// fails.
std::ostream& operator<<(std::ostream& os, const Wallet& w) {
    return os << "{coins " << w.coins << ", bomb " << w.bombs << ", lightning " << w.lightnings << ", beam "
              << w.beams << ", rainbow " << w.rainbows << ", spins " << w.spins << "}";
}

class RewardPopupTest : public MenuPopupsTest {
  protected:
    // The balance is saved before start is recorded, so memory and store agree when a test begins.
    // The 500 coins are also the base of the literal counter texts "600" and "501" below.
    RewardPopupTest() {
        MainModel::player.totalCoin = 500;
        MainModel::player.spinQuantity = 0;
        MainModel::SaveAllInfo();
        start = Held();
    }
    bool GiftOpen() const { return host->IsOpen(PopupType::Gift); }
    /// The reward index whose display is up, or -1.
    int Shown() const {
        // The lowest active index wins, so two displays up at once would be reported as the lower
        // one.
        for (std::size_t i = 0; i < gift->rewards.size(); ++i)
            if (gift->rewards[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }
    /// Coin copies that still exist, shown or not.
    int AliveCoins() const {
        int n = 0;
        // A reference turns false once its object is destroyed, so this counts living coins even
        // if the list keeps its dead entries.
        for (const auto& coin : gift->m_coins) n += static_cast<bool>(coin);
        return n;
    }
    Wallet start{};
};

TEST_F(RewardPopupTest, FiveRewardsInARowShowOneAfterAnotherWithTheirSoundsAndClose) {
    // An amount of 0 asks for the reward's own default: 100 coins for reward 0, and one booster
    // each for 1, 3, 5 and 7.
    for (int reward : {0, 1, 3, 5, 7}) MainController::ShowRewardPopup(reward, 0);
    const Wallet paid{start.coins + 100, start.bombs + 1,    start.lightnings + 1,
                      start.beams + 1,   start.rainbows + 1, start.spins};
    EXPECT_EQ(Held(), paid) << "paid before a single frame is drawn";
    EXPECT_EQ(Saved(), paid) << "and saved: a kill now loses nothing";

    std::vector<int> shown;
    // The condition doubles as a sampler: it notes the visible reward whenever it differs from the
    // last one noted and skips the gaps where Shown() is -1. The list is therefore the order of
    // the displays, not one entry for each frame.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (int now = Shown(); now >= 0 && (shown.empty() || shown.back() != now)) shown.push_back(now);
            return !GiftOpen();
        },
        30));
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 3, 5, 7}));
    EXPECT_EQ(Held(), paid) << "nothing paid twice";
    EXPECT_EQ(host->m_userCoinText->text, "600");
    // Several coins land and their sound is throttled, so only a minimum is checked. Each
    // booster's clip must play exactly once.
    EXPECT_GE(Heard("common_getcoin"), 1);
    for (const char* clip : {"item_fire", "item_lightning", "item_firecracker", "item_rainbow"})
        EXPECT_EQ(Heard(clip), 1) << clip;
    EXPECT_EQ(resumes, 1);
}

TEST_F(RewardPopupTest, WhateverClosesItMidwayEveryRewardIsPaidExactlyOnce) {
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"close button", [this] { gift->m_btnClose->Click(); }},
        {"Esc", [this] { backend.PressKey(engine::KeyCode::Escape); }},
        {"leaving the scene", [] { engine::SceneManager::LoadScene(kOtherScene); }},
    };
    // The wallet carries over from case to case, so the expected amounts start from before, not
    // start. Coins go from 500 to 540, 580 and then 620.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneManager::LoadScene(kMenuScene);
        RunFrames(1);
        const Wallet before = Held();
        MainController::ShowRewardPopup(2, 40);
        MainController::ShowRewardPopup(1, 2);
        MainController::ShowRewardPopup(8, 0);
        RunSeconds(1);  // mid-way through the coins; bomb and ticket still waiting
        ASSERT_EQ(Shown(), 2);
        c.close();
        // Runs well past the close, so that a reward still waiting would have time to be paid a
        // second time.
        RunSeconds(6);
        const Wallet paid{before.coins + 40, before.bombs + 2, before.lightnings,
                          before.beams,      before.rainbows,  before.spins + 1};
        EXPECT_EQ(Held(), paid);
        EXPECT_EQ(Saved(), paid);
        // The last case has left the menu, and the popup and its coins went with that scene, so
        // they are looked at only while the menu is still loaded.
        if (engine::SceneManager::GetActiveScene().buildIndex == kMenuScene) {
            EXPECT_FALSE(GiftOpen());
            EXPECT_EQ(AliveCoins(), 0) << "no coin left hanging under the counter";
        }
    }
}

TEST_F(RewardPopupTest, TwoRequestsForOneRewardAreShownOnceWithTheSum) {
    // No frame runs between the two requests, so the second joins the first one's entry: 10 + 20
    // gives one display reading "+30".
    MainController::ShowRewardPopup(4, 10);
    MainController::ShowRewardPopup(4, 20);
    EXPECT_EQ(gift->m_curentRewardsIndex, std::vector<int>{4});
    EXPECT_EQ(Held().coins, start.coins + 30);
    RunSeconds(1);
    EXPECT_EQ(gift->rewards[4]->FindChild("text")->GetComponent<engine::Text>()->text, "+30");
    EXPECT_EQ(AliveCoins(), 10) << "one flight of coins";
    ASSERT_TRUE(RunUntil([&] { return !GiftOpen(); }, 10));
    EXPECT_EQ(Held().coins, start.coins + 30);
}

TEST_F(RewardPopupTest, TheStockDisplayCountsEachBoosterInFromWhatThePlayerHadBefore) {
    MainModel::player.boosterPool[Booster::Bomb] = 3;
    auto stock = [&] { return gift->m_itemFinishText->text; };
    MainController::ShowRewardPopup(1, 2);
    // The first reward must be on display before the second request. Asked for earlier, the two
    // would merge into a single "+5 BOMB".
    ASSERT_TRUE(RunUntil([&] { return Shown() == 1; }, 1));
    MainController::ShowRewardPopup(1, 3);  // paid now, shown after this one
    RunSeconds(0.3f);
    // The pool already holds 3 + 2 + 3 = 8 here, yet the stock text starts from the 3 held before
    // the first reward. It then steps to 5 when that icon lands, and to 8 only in the second
    // reward's turn.
    EXPECT_EQ(stock(), "x3");
    ASSERT_TRUE(RunUntil([&] { return stock() == "x5"; }, 2)) << "the icon landed";
    auto caption = [&] { return gift->rewards[1]->FindChild("text")->GetComponent<engine::Text>()->text; };
    EXPECT_EQ(caption(), "+2 BOMB");
    ASSERT_TRUE(RunUntil([&] { return caption() == "+3 BOMB"; }, 2)) << "the second request's own turn";
    RunSeconds(0.3f);
    // The second display starts where the first one ended, not at the 8 already in the pool.
    EXPECT_EQ(stock(), "x5");
    ASSERT_TRUE(RunUntil([&] { return stock() == "x8"; }, 2));
    EXPECT_EQ(MainModel::player.boosterPool[Booster::Bomb], 8);
}

TEST_F(RewardPopupTest, ASpinTicketWithNoAmountIsOneFreeSpinSavedAtOnce) {
    MainController::ShowRewardPopup(8, 0);
    EXPECT_EQ(Held().spins, start.spins + 1);
    EXPECT_EQ(Saved().spins, start.spins + 1);
    ASSERT_TRUE(RunUntil([&] { return !GiftOpen(); }, 10));
    EXPECT_EQ(Heard("reward_get"), 1);
    EXPECT_EQ(Held().spins, start.spins + 1);
}

TEST_F(RewardPopupTest, OneCoinStillFliesTenCoinsToTheCounter) {
    MainController::ShowRewardPopup(6, 1);
    RunSeconds(1);
    // The number of flying copies doesn't follow the amount: 1 coin here and 30 coins in the
    // merged request both send ten. Only the amount reaches the wallet.
    EXPECT_EQ(AliveCoins(), 10);
    ASSERT_TRUE(RunUntil([&] { return !GiftOpen(); }, 10));
    EXPECT_EQ(AliveCoins(), 0) << "each coin goes once it has landed";
    EXPECT_EQ(Held().coins, start.coins + 1);
    EXPECT_EQ(host->m_userCoinText->text, "501");
}

TEST_F(RewardPopupTest, ARequestThatIsNoRewardPaysNothingAndLeavesNoEmptyPopup) {
    std::vector<std::string> warnings;
    // The sink refers to the local list, so it has to be removed before the test returns.
    engine::Debug::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    // Index 9 matches no reward and -50 is no amount to pay. Each is turned away with its own
    // warning, which makes the two counted below.
    MainController::ShowRewardPopup(9, 5);
    MainController::ShowRewardPopup(0, -50);
    Settle();
    engine::Debug::SetSink({});
    EXPECT_EQ(Held(), start);
    EXPECT_FALSE(GiftOpen());
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(RewardPopupTest, ARewardArrivingAsThePopupClosesOpensItAgainAndIsShown) {
    MainController::ShowRewardPopup(6, 0);
    // Stops while the popup is still closing, so the next request arrives during the close rather
    // than after it.
    ASSERT_TRUE(RunUntil([&] { return host->IsClosing(PopupType::Gift); }, 10));
    MainController::ShowRewardPopup(3, 0);
    ASSERT_TRUE(RunUntil([&] { return Shown() == 3; }, 2));
    EXPECT_TRUE(GiftOpen());
    EXPECT_FALSE(host->IsClosing(PopupType::Gift));
    ASSERT_TRUE(RunUntil([&] { return !GiftOpen(); }, 10));
    EXPECT_EQ(Held().lightnings, start.lightnings + 1);
}

}  // namespace
}  // namespace popups_testing

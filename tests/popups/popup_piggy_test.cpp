// The menu's piggy bank: what the bank shows filling and full (a capacity lowered below the
// balance counts as full), no video leaves it full, a watched video pays the capacity once and
// empties it before the burst, and closing it keeps everything as it was.

#include <gtest/gtest.h>

#include <string>

#include "hubs/game_constant.h"
#include "model/piggy_bank.h"
#include "model/remote_config.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/slider.h"
#include "platform/settings_store.h"
#include "popups/popup_piggy.h"
#include "tests/popups/menu_popups_fixture.h"

namespace popups_testing {
namespace {

// Checks the piggy bank at two levels: the PiggyBank functions that fill, break and pay, and the
// real popup that shows their result. OpenWith sets capacity and balance before opening the popup,
// and the tests then compare its labels, bar and buttons with the model and the saved values. The
// payment is made when the bank breaks; the burst and the flying coins only follow it, so closing
// in the middle must not change the total.
class PopupPiggyTest : public MenuPopupsTest {
  protected:
    PopupPiggyTest() : MenuPopupsTest(/*standIns=*/false) {}
    PopupPiggy& Piggy() { return *host->PopupObject(PopupType::Piggy)->GetComponent<PopupPiggy>(); }
    // Both values are set before the opening, because the popup is expected to show them as it
    // comes up. Each call sets the capacity again, so no value from an earlier test leaks in.
    void OpenWith(int balance, int capacity = 1500) {
        RemoteConfig::values.piggyMaxBalanceRemote = capacity;
        MainModel::player.playerPiggyBalance = balance;
        Open(PopupType::Piggy);
        Settle();
    }
    // The default of -1 tells a key that was never saved from a saved 0, which is the value
    // expected once the bank is emptied.
    static int Saved(const char* key) { return engine::PlayerPrefs::GetInt(key, -1); }
};

struct ShowCase {
    int balance, capacity;
    bool full;
    const char* label;  // the balance label, or the payout on the button when full
};

class PiggyShowTest : public PopupPiggyTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(PiggyShowTest, TheBankShowsItsBalanceOrItsPayout) {
    const ShowCase& c = GetParam();
    OpenWith(c.balance, c.capacity);
    ASSERT_TRUE(host->IsOpen(PopupType::Piggy));
    EXPECT_EQ(Piggy().piggyReady, c.full);
    EXPECT_EQ(Piggy().m_btnTextWatch->activeSelf(), c.full);
    EXPECT_EQ(Piggy().m_btnTextCoin->activeSelf(), !c.full);
    // A full bank shows its capacity, not its balance: 1,500 held against a capacity of 1,200
    // reads "1,200".
    EXPECT_EQ(c.full ? Piggy().m_textWatch->text : Piggy().m_textCoin->text, c.label);
    EXPECT_EQ(Piggy().glowBlink->gameObject().activeSelf(), c.full);
    // Capped at 1 for a balance above capacity: 1500 / 1200 would give 1.25. The comparison is
    // exact, so the division is done in float here as well.
    EXPECT_EQ(Piggy().m_piggyProgress->normalizedValue(),
              std::min(1.f, static_cast<float>(c.balance) / static_cast<float>(c.capacity)));
    EXPECT_TRUE(CounterShown());
}

INSTANTIATE_TEST_SUITE_P(Balances, PiggyShowTest,
                         ::testing::Values(ShowCase{0, 1500, false, "0/1,500"},
                                           ShowCase{1450, 1500, false, "1,450/1,500"},
                                           ShowCase{1500, 1500, true, "1,500"},
                                           ShowCase{1500, 1200, true, "1,200"}));

TEST_F(PopupPiggyTest, NewStarsFillTheBankUpToItsCapacity) {
    RemoteConfig::values.piggyMaxBalanceRemote = 1500;
    RemoteConfig::values.piggyPerLevelStar = 50;
    MainModel::player.playerPiggyBalance = 1450;
    // Two stars at 50 each would make 1450 + 100 = 1550; the capacity cuts that to 1500.
    EXPECT_EQ(PiggyBank::DropPortions(2), 1500) << "not 1550";
    EXPECT_TRUE(PiggyBank::IsFull());
    EXPECT_EQ(Saved("user-piggy-balance"), 1500);
    EXPECT_EQ(PiggyBank::Break(), 1500);
    EXPECT_EQ(PiggyBank::Break(), 0) << "an empty bank pays nothing";
    // The balance is 0 after the break, so a plain "balance >= capacity" test would call this bank
    // full.
    RemoteConfig::values.piggyMaxBalanceRemote = 0;
    EXPECT_FALSE(PiggyBank::IsFull()) << "a bank without capacity never fills";
}

TEST_F(PopupPiggyTest, WithoutAVideoTheBankStaysFullAndBreakableAndClosingKeepsIt) {
    OpenWith(1500);
    std::vector<std::string> notices;
    engine::Subscription s =
        MainController::noticeEvent.Subscribe([&](const std::string& m) { notices.push_back(m); });
    // No mediation service is set here, so the refusal comes within the click, and the bank must
    // stay ready for another try.
    Piggy().m_btnWatch->Click();
    EXPECT_EQ(notices, std::vector<std::string>{GameConstant::MESSAGE_NO_ADS});
    EXPECT_TRUE(Piggy().piggyReady);
    EXPECT_TRUE(Piggy().m_btnWatch->IsInteractable());
    Piggy().m_btnClose->Click();
    Settle();
    EXPECT_FALSE(host->IsOpen(PopupType::Piggy));
    EXPECT_EQ(MainModel::player.playerPiggyBalance, 1500);
    Open(PopupType::Piggy);
    Settle();
    EXPECT_TRUE(Piggy().piggyReady) << "still full on the next opening";
}

TEST_F(PopupPiggyTest, AWatchedVideoPaysOnceEmptiesTheBankAndClosesAfterTheCoins) {
    MainModel::player.totalCoin = 200;
    OpenWith(1500);
    int bursts = 0;
    engine::Subscription s = MainController::onGetPiggyEvent.Subscribe([&] { ++bursts; });
    // The ad manager's answer after a watched video; a second, late one pays nothing.
    PiggyBank::BreakForVideo();
    PiggyBank::BreakForVideo();
    EXPECT_EQ(bursts, 1);
    EXPECT_EQ(Saved("user-coin"), 1700) << "paid and saved before the bank bursts";
    EXPECT_EQ(Saved("user-piggy-balance"), 0);
    EXPECT_FALSE(Piggy().piggyReady);
    Piggy().m_btnWatch->Click();  // on its way out: nothing
    // The coins have to appear first: waiting only for the close would also pass if the popup shut
    // without showing them. The limits are 3 and 6 seconds of frames.
    ASSERT_TRUE(RunUntil([this] { return host->transform().Find("popup-piggy/content/flying-coin"); }, 3));
    ASSERT_TRUE(RunUntil([this] { return !host->IsOpen(PopupType::Piggy); }, 6)) << "it closes by itself";
    EXPECT_EQ(MainModel::player.totalCoin, 1700);
    // The model held 1700 from the start of the burst; this checks that the visible counter caught
    // up with it.
    EXPECT_EQ(host->m_userCoinText->text, "1,700");
    Open(PopupType::Piggy);
    Settle();
    EXPECT_EQ(Piggy().m_textCoin->text, "0/1,500");
}

TEST_F(PopupPiggyTest, ClosingDuringTheBurstKeepsThePayment) {
    MainModel::player.totalCoin = 0;
    OpenWith(1500);
    PiggyBank::BreakForVideo();
    // Long enough for the burst to be under way, but before the popup closes by itself.
    RunSeconds(1.2f);
    Piggy().m_btnClose->Click();
    Settle();
    EXPECT_FALSE(host->IsOpen(PopupType::Piggy));
    // The coins are children of the popup's content, so any left over would be found under this
    // path. The total of exactly 1500 shows that the early close neither loses the payment nor
    // repeats it.
    EXPECT_EQ(host->transform().Find("popup-piggy/content/flying-coin"), nullptr) << "no coin left flying";
    EXPECT_EQ(MainModel::player.totalCoin, 1500);
    EXPECT_EQ(MainModel::player.playerPiggyBalance, 0);
}

}  // namespace
}  // namespace popups_testing

// The treasure room as a player uses it: every key held opens one chest (more than three too),
// one key flies at a time, the gauge fills a step per key and gives three keys for a video, the
// ninth chest brings the claims, leaving pays the purse plain or doubled, and a room closed while
// a key flies keeps the key.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/headless/scripted_ad_service.h"
#include "hubs/system_controller.h"
#include "model/treasure_keys.h"
#include "platform/ad_service.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/settings_store.h"
#include "popups/popup_treasure_key.h"
#include "popups/popup_treasure_key_item.h"
#include "services/ads_manager.h"
#include "tests/popups/menu_popups_fixture.h"

namespace popups_testing {
namespace {

// Plays the treasure room by tapping chests and buttons and letting time run, since keys, gauge
// and buttons change through animations. OpenRoom stores a number of keys and opens the room,
// TapChest spends one of them, and the counting helpers read the result from the chests and key
// slots on screen. Coins gather in the TreasureKeys purse and reach the player's total when a
// claim or the close button pays them out. Tests that need videos call UseVideos before opening
// the room; without it there is no ad network to answer.
class PopupTreasureTest : public MenuPopupsTest {
  protected:
    PopupTreasureTest() : MenuPopupsTest(/*standIns=*/false) {}
    // The mediation is set through a static call and would outlast the fixture, so it is taken out
    // again before the next test.
    ~PopupTreasureTest() override { engine::AdServices::SetMediation(nullptr); }

    PopupTreasureKey& Room() {
        return *host->PopupObject(PopupType::TreasureKeys)->GetComponent<PopupTreasureKey>();
    }
    void OpenRoom(int keys) {
        MainModel::player.keyQuantity = keys;
        MainModel::SaveAllInfo();
        Open(PopupType::TreasureKeys);
        Settle();
    }
    /// Taps chest `i` and waits out the key's flight and the chest's opening.
    void TapChest(int i, float wait = 1.3f) {
        Room().m_objectItems[static_cast<std::size_t>(i)]->button->Click();
        RunSeconds(wait);
    }
    // IsOpen adds 1 for an open chest and 0 for a closed one.
    int OpenedChests() {
        int n = 0;
        for (PopupTreasureKeyItem* item : Room().m_objectItems) n += item->IsOpen();
        return n;
    }
    // A slot counts as lit when its colour is exactly white, so a slot that is darkened or still
    // fading is not counted.
    int LitSlots() {
        int n = 0;
        for (engine::Image* slot : Room().m_imageKeys) n += slot->color == engine::Color::White();
        return n;
    }
    // Being active is not enough: the scale must have reached almost 1, so a button that is hidden
    // at scale zero or still growing counts as not shown.
    bool Shown(engine::Button* b) {
        return b->gameObject().activeSelf() && b->transform().localScale().x > 0.99f;
    }
    // The mediation goes in before the ads manager is created and started, so that the start finds
    // it. The caller keeps the returned pointer to script how the following videos end.
    std::shared_ptr<engine::ScriptedMediationService> UseVideos() {
        auto mediation = std::make_shared<engine::ScriptedMediationService>();
        engine::AdServices::SetMediation(mediation);
        AdsManager::Create();
        SystemController::InitAds();
        RunFrames(2);
        return mediation;
    }
};

// A room has three slots to light, so from four keys on the rest is told by the count: 4 keys give
// three lit slots and a visible "xN".
struct KeysCase {
    int keys;
    int lit;          // slots lit as the room opens
    bool countShown;  // "xN" beside them
};

class TreasureKeysCountTest : public PopupTreasureTest, public ::testing::WithParamInterface<KeysCase> {};

// The loop taps keys + 1 different chests, so with 6 keys the seventh tap must open nothing, and
// with 0 keys the single tap must fail. Both the model and the stored "key-quantity" have to end
// at 0.
TEST_P(TreasureKeysCountTest, EveryKeyHeldOpensOneChestAndNoMore) {
    const KeysCase& c = GetParam();
    OpenRoom(c.keys);
    EXPECT_EQ(LitSlots(), c.lit);
    EXPECT_EQ(Room().m_keyCount->gameObject().activeSelf(), c.countShown);
    for (int i = 0; i <= c.keys; ++i) TapChest(i);  // one tap more than there are keys
    EXPECT_EQ(OpenedChests(), c.keys);
    EXPECT_EQ(MainModel::player.keyQuantity, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("key-quantity", -1), 0);
    EXPECT_EQ(LitSlots(), 0);
    // The gauge stops at three steps: 6 opened chests still give 3, and 1 gives 1.
    EXPECT_EQ(Room().Gauge(), std::min(c.keys, 3));
    // The buttons come in some time after the last chest, and Shown needs them at full scale.
    RunSeconds(2.5f);
    EXPECT_TRUE(Shown(Room().m_btnNoThank)) << "out of keys: no thanks";
    EXPECT_TRUE(Shown(Room().m_btnGetKeys));
    EXPECT_FLOAT_EQ(Room().m_btnGetKeys->transform().localPosition().y, -650 + PopupTreasureKey::kRaise);
    // The button for more keys is on screen in all the cases, but it is ready only with a full
    // gauge, so with 0 or 1 key it shows without being ready.
    EXPECT_EQ(Room().getKeysReady, c.keys >= 3);
    // The claim buttons have to wait for no thanks or for the ninth chest.
    EXPECT_FALSE(Shown(Room().m_btnClaimReward));
}

INSTANTIATE_TEST_SUITE_P(Holdings, TreasureKeysCountTest,
                         ::testing::Values(KeysCase{0, 0, false}, KeysCase{1, 1, false},
                                           KeysCase{3, 3, false}, KeysCase{4, 3, true},
                                           KeysCase{6, 3, true}));

// Separates the moments of one key: its slot goes dark as it leaves, while the key is taken off
// the count and the gauge rises when the chest opens. A room left between the two can therefore
// keep the key.
TEST_F(PopupTreasureTest, OneKeyFliesAtATimeAndTheGaugeFillsAStepPerKey) {
    OpenRoom(3);
    Room().m_gifts = {TreasureKeys::kSpinTicket, 0, 2, 4, 6, 6, 6, 6, 1};
    MainModel::player.spinQuantity = 0;
    const int tickets = MainModel::player.spinQuantity;
    // Three taps in the same instant, of which the first alone may count. After 1.3 seconds one
    // chest is open and two keys are left.
    Room().m_objectItems[0]->button->Click();
    Room().m_objectItems[1]->button->Click();  // while the first key flies
    Room().m_objectItems[0]->button->Click();  // the same chest again
    RunSeconds(0.3f);
    EXPECT_EQ(MainModel::player.keyQuantity, 3) << "the key is spent when its chest opens";
    EXPECT_EQ(LitSlots(), 2) << "its slot went dark as it left";
    // Together with the 0.3 seconds above this makes 1.3, the wait TapChest allows for a flight
    // and an opening.
    RunSeconds(1);
    EXPECT_EQ(OpenedChests(), 1);
    EXPECT_EQ(MainModel::player.keyQuantity, 2);
    EXPECT_EQ(Room().Gauge(), 1);
    TapChest(1);
    EXPECT_EQ(Room().Gauge(), 2);
    TapChest(2);
    EXPECT_EQ(Room().Gauge(), 3);
    EXPECT_TRUE(Room().getKeysReady);
    // Whatever the three held, the purse holds their coins and the boosters and ticket are paid.
    int coins = 0, ticketChests = 0;
    // The expected coins are summed from the gift code each opened chest really carries, so the
    // checks hold whichever prizes came out.
    for (int i = 0; i < 3; ++i) {
        PopupTreasureKeyItem& chest = *Room().m_objectItems[static_cast<std::size_t>(i)];
        coins += TreasureKeys::PrizeOf(chest.giftCode).coins;
        if (chest.giftCode == TreasureKeys::kSpinTicket) {
            ++ticketChests;
            EXPECT_EQ(chest.m_text->text, "+1 Spin");
        }
    }
    EXPECT_EQ(TreasureKeys::Purse(), coins);
    EXPECT_EQ(Room().totalCoinReward, coins);
    // The plain claim offers the purse and the other twice that amount, so 300 coins would read
    // "Get 300" and "Get 600".
    EXPECT_EQ(Room().m_textClaimReward->text, "Get " + std::to_string(coins));
    EXPECT_EQ(Room().m_textClaimRewardX2->text, "Get " + std::to_string(2 * coins));
    EXPECT_EQ(MainModel::player.spinQuantity, tickets + ticketChests);
}

// Nine chests need three rounds of three keys: the room starts with the first three and two
// completed videos bring the other six. The doubled claim then needs a third completed video.
TEST_F(PopupTreasureTest, TwoKeyVideosOpenAllNineChestsAndTheDoubledClaimPaysTwiceThePurse) {
    auto videos = UseVideos();
    MainModel::player.totalCoin = 0;
    OpenRoom(3);
    int chest = 0;
    for (int round = 0; round < 3; ++round) {
        for (int k = 0; k < 3; ++k) TapChest(chest++);
        // After the ninth chest there is nothing left to open, so no more keys are asked for.
        if (round == 2) break;
        RunSeconds(2.5f);
        ASSERT_TRUE(Room().getKeysReady);
        // A video closed early gives the gauge back; a watched one three keys.
        videos->videoShows = {engine::ScriptedShow::ClosedEarly, engine::ScriptedShow::Completed};
        // This click meets the video closed early: the gauge is ready again and countAds stays at
        // the round's number. The next click meets the completed one, which raises countAds, gives
        // three keys and empties the gauge.
        Room().m_btnGetKeys->Click();
        RunSeconds(1.5f);
        EXPECT_TRUE(Room().getKeysReady);
        EXPECT_EQ(Room().countAds, round);
        Room().m_btnGetKeys->Click();
        RunSeconds(1.5f);
        ASSERT_EQ(MainModel::player.keyQuantity, 3);
        EXPECT_EQ(Room().countAds, round + 1);
        EXPECT_EQ(Room().Gauge(), 0);
    }
    EXPECT_EQ(OpenedChests(), 9);
    RunSeconds(0.5f);
    EXPECT_TRUE(Shown(Room().m_btnClaimReward));
    EXPECT_TRUE(Shown(Room().m_btnClaimRewardX2));
    EXPECT_FALSE(Shown(Room().m_btnGetKeys));
    EXPECT_FALSE(Room().m_canGetAds);
    // The purse is read before the claim, which empties it. It must be above zero, or the check
    // for twice the purse would also pass with nothing paid.
    const int purse = TreasureKeys::Purse();
    ASSERT_GT(purse, 0);
    videos->videoShows = {engine::ScriptedShow::Completed};
    Room().m_btnClaimRewardX2->Click();
    RunSeconds(1.5f);
    EXPECT_EQ(MainModel::player.totalCoin, 2 * purse);
    EXPECT_EQ(TreasureKeys::Purse(), 0);
    EXPECT_FALSE(host->IsOpen(PopupType::TreasureKeys));
}

// The close button changes its meaning with the room's state: first it stands for no thanks and
// brings the claim buttons, then it claims and leaves.
TEST_F(PopupTreasureTest, NoThanksThenCloseClaimsThePlainPurseAndADoubleWithoutAVideoPaysNothing) {
    MainModel::player.totalCoin = 0;
    OpenRoom(3);
    // The layout is replaced after opening and before the first tap. Three chests of 100 make the
    // purse exactly 300, the amount expected at the end.
    Room().m_gifts = std::vector<int>(9, 0);  // nine piles of 100
    for (int i = 0; i < 3; ++i) TapChest(i);
    RunSeconds(2.5f);
    ASSERT_TRUE(Room().m_btnClose->gameObject().activeSelf());
    Room().m_btnClose->Click();  // as no thanks
    RunSeconds(0.5f);
    EXPECT_TRUE(Shown(Room().m_btnClaimReward));
    Room().m_btnClaimRewardX2->Click();  // no ad network: the notice, nothing paid
    EXPECT_EQ(MainModel::player.totalCoin, 0);
    EXPECT_TRUE(host->IsOpen(PopupType::TreasureKeys));
    // After the failed double the plain claim must still work, or the player could not get at the
    // purse.
    EXPECT_TRUE(Room().m_btnClaimReward->IsInteractable());
    Room().m_btnClose->Click();  // as claim
    Settle();
    EXPECT_EQ(MainModel::player.totalCoin, 300);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("user-coin", -1), 300);
    EXPECT_FALSE(host->IsOpen(PopupType::TreasureKeys));
}

TEST_F(PopupTreasureTest, ARoomClosedWhileAKeyFliesKeepsTheKeyAndTheNextOpeningIsNew) {
    OpenRoom(3);
    Room().m_objectItems[4]->button->Click();
    // 0.2 seconds is within the flight: the test above still finds the key unspent at 0.3.
    RunSeconds(0.2f);
    Close(PopupType::TreasureKeys);
    Settle();
    EXPECT_EQ(MainModel::player.keyQuantity, 3);
    EXPECT_EQ(TreasureKeys::Purse(), 0);
    OpenRoom(3);
    EXPECT_EQ(OpenedChests(), 0);
    EXPECT_EQ(Room().m_gifts.size(), 9u) << "a new layout";
    EXPECT_EQ(LitSlots(), 3);
    // The same chest is tapped again on purpose: a flight remembered from the closed room would
    // block it, since one key flies at a time.
    TapChest(4);
    EXPECT_EQ(OpenedChests(), 1);
}

}  // namespace
}  // namespace popups_testing

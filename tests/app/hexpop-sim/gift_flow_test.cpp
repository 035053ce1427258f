// The level's two gifts through the flow driver, as a player meets them: on the level that
// introduces the gift drop the present shows and descends after the seventh shot, a tap opens it
// for free and its prize is paid; the win that fills the gift bar opens the gift, whose claim pays
// and empties the bar, and the next level starts the bar afresh with the coins kept.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/hexpop-sim/flow_runner.h"
#include "hubs/level_session.h"
#include "level/game_scene.h"
#include "level/level_scene.h"
#include "model/gift_drop.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/settings_store.h"
#include "popups/ingame_popup_manager.h"
#include "popups/popup_gift_drop.h"
#include "tests/support/support.h"

namespace {

using namespace hexpop;
using namespace hexpop::simapp;
using testing_support::TempDir;

constexpr engine::Vec2 kNextButton{0, -300};  // the win panel's next button

engine::Vec2 CanvasCentre(const engine::Component& c) {
    return c.gameObject().GetComponent<engine::RectTransform>()->canvasRect().center();
}

FlowSetup Gifts(const TempDir& data, int topLevel) {
    return {data.path(),
            {{"top-level", topLevel}, {"map-level", topLevel + 1}, {"spin-quantity", 0}},
            1,
            testing_support::SourceDir() / "tests/app/hexpop-sim/fixtures/gifts"};
}

/// Everything the player holds that a present can pay.
int Holdings() {
    const PlayerProgress& p = MainModel::player;
    return p.totalCoin + p.boosterPool[Booster::Bomb] + p.boosterPool[Booster::Rainbow] +
           p.boosterPool[Booster::Lightning] + p.boosterPool[Booster::Beam];
}

TEST(GiftFlow, OnItsIntroducingLevelThePresentShowsDescendsAfterTheSeventhShotAndOpensForFree) {
    TempDir data;
    std::ostringstream out;
    FlowSession flow(Gifts(data, 3), out);
    flow.Wait(15);  // the loading scene goes straight into level 4, and its intro
    ASSERT_EQ(flow.activeScene(), "Level") << out.str();
    GameScene* scene = CurrentLevelScene().gameScene.get();
    ASSERT_NE(scene, nullptr);
    engine::Button* present = scene->m_btnGiftDropAds;
    EXPECT_TRUE(present->gameObject().activeInHierarchy()) << "the HUD shows the present from the start";
    EXPECT_FALSE(present->interactable);
    for (int shot = 0; shot < 7; ++shot) {
        flow.Tap({static_cast<float>(-300 + 100 * shot), 300});
        flow.Wait(2.5f);
    }
    ASSERT_FALSE(LevelSession::ended()) << "still playing after seven shots";
    flow.Wait(5.5f);  // it descends
    ASSERT_TRUE(present->interactable) << out.str();
    flow.Tap(CanvasCentre(*present));
    flow.Wait(0.5f);
    IngamePopupManager* popups = CurrentLevelScene().popups.get();
    ASSERT_TRUE(popups->IsOpen(PopupType::GiftDrop)) << out.str();
    auto* drop = popups->popups.at(PopupType::GiftDrop)->GetComponent<PopupGiftDrop>();
    ASSERT_TRUE(drop->btnClaimFree->gameObject().activeSelf()) << "free on its introducing level";
    EXPECT_FALSE(drop->btnClaim->gameObject().activeSelf());
    EXPECT_NE(drop->randGift, 3);
    EXPECT_NE(drop->randGift, 5);
    EXPECT_NE(drop->randGift, 7);
    const int before = Holdings();
    const int coinsBefore = MainModel::player.totalCoin;
    std::vector<GiftDrop::Payout> pays = GiftDrop::PrizePayout(drop->randGift);
    flow.Tap(CanvasCentre(*drop->btnClaimFree));
    flow.Wait(5);
    EXPECT_GT(Holdings(), before) << "prize " << drop->randGift;
    if (drop->randGift != 9 && pays[0].rewardIndex % 2 == 0) {
        EXPECT_EQ(MainModel::player.totalCoin, coinsBefore + pays[0].amount);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("user-coin", -1), MainModel::player.totalCoin);
    EXPECT_NE(out.str().find(R"("popup":"Gift","open":true)"), std::string::npos) << out.str();
    EXPECT_FALSE(present->gameObject().activeInHierarchy()) << "one present per level";
}

TEST(GiftFlow, TheWinThatFillsTheBarOpensTheGiftWhoseClaimPaysAndTheNextLevelStartsAfresh) {
    TempDir data;
    // A gift every third level, so level 3 fills the bar (the loading scene goes straight into it).
    std::ofstream(data.path() / "remote-config.json") << R"({"LEVEL_COUNT_OPEN_GIFT": 3})";
    std::ostringstream out;
    FlowSession flow(Gifts(data, 2), out);
    flow.Wait(15);
    ASSERT_EQ(flow.activeScene(), "Level") << out.str();
    ASSERT_EQ(MainModel::player.playerGiftProgress, 2);
    ASSERT_EQ(flow.Bot(), sim::LevelEnd::Win);
    // The moves left become points, the result screen comes up and its bar fills.
    for (int i = 0; i < 40 && out.str().find(R"("popup":"GiftProgress","open":true)") == std::string::npos;
         ++i)
        flow.Wait(0.5f);
    flow.Wait(0.5f);
    ASSERT_NE(out.str().find(R"("popup":"GiftProgress","open":true)"), std::string::npos) << out.str();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("user-gift-progress", -1), 3) << "owed from the win";
    engine::GameObject* claim =
        engine::GameObject::Find("popup-canvas/popups/popup-gift-progress/content/claim-free");
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(claim->activeInHierarchy()) << "the first gift is free";
    const int coins = MainModel::player.totalCoin;
    flow.Tap(claim->GetComponent<engine::RectTransform>()->canvasRect().center());
    flow.Wait(0.5f);
    EXPECT_EQ(MainModel::player.totalCoin, coins + 15);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("user-coin", -1), coins + 15);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("user-gif-counter", -1), 1);
    flow.Wait(5);  // the coins fly, the gift closes
    EXPECT_NE(out.str().find(R"("popup":"GiftProgress","open":false)"), std::string::npos) << out.str();
    flow.Tap(kNextButton);
    flow.Wait(8);
    ASSERT_EQ(flow.activeScene(), "Level") << out.str();
    EXPECT_EQ(MainModel::GetMapLevel(), 4);
    EXPECT_EQ(MainModel::player.playerGiftProgress, 0) << "a new bar";
    EXPECT_EQ(MainModel::player.totalCoin, coins + 15);
}

}  // namespace

// The small menu gifts through the flow driver, as a player meets them: three levels won with
// three stars in a row bring the bonus gift when the menu opens, and its free chest pays; the
// menu's coin-video button offers a video that pays 20 coins and a booster and is counted.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/hexpop-sim/flow_runner.h"
#include "backends/house_ads/house_ad_layer.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/overlay.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/settings_store.h"
#include "tests/app/hexpop-sim/menu_flow_support.h"
#include "tests/support/support.h"

namespace {

using namespace hexpop;
using namespace hexpop::simapp;
using testing_support::TempDir;

constexpr engine::Vec2 kPlayButton{0, -850};      // the menu's play button
constexpr engine::Vec2 kStartPopupPlay{0, -230};  // the level-start popup's play button
constexpr engine::Vec2 kNextButton{0, -300};      // the win panel's next button
constexpr float kMenuMask = 7.5f;                 // the menu's start-up mask lifts after 7.3 s
constexpr engine::Vec2 kCoinVideoButton{430, 220};
constexpr float kVideoSeconds = 15;  // a house video's countdown

engine::Vec2 ButtonAt(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find("popup-canvas/popups/" + path);
    if (!go) return {9999, 9999};
    return go->GetComponent<engine::RectTransform>()->canvasRect().center();
}

int Boosters() {
    int n = 0;
    for (Booster b : {Booster::Bomb, Booster::Lightning, Booster::Beam, Booster::Rainbow})
        n += MainModel::player.boosterPool[b];
    return n;
}

bool Has(const std::ostringstream& out, const std::string& part) {
    return out.str().find(part) != std::string::npos;
}

TEST(BonusFlow, ThreeThreeStarWinsInARowBringTheBonusGiftAndItsFreeChestPays) {
    TempDir data;
    // A designer who keeps the other level-end features out of the way.
    std::ofstream(data.path() / "remote-config.json")
        << R"({"LEVEL_SHOW_QUEST": 500, "LEVEL_SHOW_PIGGY": 500, "LEVEL_COUNT_OPEN_GIFT": 500,)"
        << R"( "LEVEL_SHOW_GIFT_DROP": 500})";
    std::ostringstream out;
    // Levels 16 to 18 are one shot each with moves to spare: three stars every time.
    FlowSetup setup{data.path(),
                    {{"top-level", 15}, {"map-level", 16}, {"spin-quantity", 0}, {"new-feature", 0}},
                    1,
                    testing_support::SourceDir() / "tests/app/hexpop-sim/fixtures/three-star-levels"};
    AdOptions noAds;
    noAds.enabled = false;
    FlowSession flow(setup, out, noAds);
    flow.Wait(8 + kMenuMask);  // the loading screen reads the remote values, then the menu
    flow_testing::ClaimTheCalendar(flow);
    flow.Tap(kPlayButton);
    flow.Wait(0.6f);
    flow.Tap(kStartPopupPlay);
    for (int level = 16; level <= 18; ++level) {
        flow.Wait(6);  // the intro
        ASSERT_EQ(flow.activeScene(), "Level") << "level " << level << "\n" << out.str();
        ASSERT_EQ(flow.Bot(), sim::LevelEnd::Win) << "level " << level;
        ASSERT_EQ(MainModel::GetLevelStar(level), 3) << "level " << level;
        flow.Wait(3);
        flow.Tap(kNextButton);
    }
    EXPECT_EQ(MainModel::menu.level3StarsStreak, 3);
    flow.Wait(3);
    ASSERT_EQ(flow.activeScene(), "Main") << "the streak sends the player back to the menu";
    flow.Wait(5);  // the passed level's stars land first; the gift waits behind them
    ASSERT_TRUE(Has(out, R"("popup":"BonusGift3Stars","open":true)")) << out.str();
    EXPECT_EQ(MainModel::menu.level3StarsStreak, 0) << "taken by the gift";
    const int coins = MainModel::player.totalCoin, boosters = Boosters();
    flow.Tap(ButtonAt("popup-bonus-gift/content/chest-2"));
    flow.Wait(1.5f);
    EXPECT_EQ(MainModel::player.totalCoin - coins + Boosters() - boosters > 0, true)
        << "the free chest paid a coin heap or a booster";
    EXPECT_NE(out.str().rfind(R"("popup":"Gift","open":true)"),
              out.str().find(R"("popup":"Gift","open":true)"))
        << "through the reward popup, a second time in this run\n"
        << out.str();
}

TEST(BonusFlow, ACoinVideoFromTheMenuPaysTwentyCoinsAndABoosterAndIsCounted) {
    TempDir data;
    std::ostringstream out;
    // Past the wheel's unlock level, before the calendar's: nothing opens by itself.
    FlowSession flow({data.path(), {{"top-level", 8}, {"map-level", 9}, {"spin-quantity", 0}}, 1, {}, true},
                     out);
    flow.Wait(kMenuMask);
    ASSERT_FALSE(Has(out, R"("open":true)")) << out.str();
    flow.Tap(kCoinVideoButton);
    flow.Wait(0.6f);
    ASSERT_TRUE(Has(out, R"("popup":"CoinAds","open":true)")) << out.str();
    const int coins = MainModel::player.totalCoin, boosters = Boosters();
    flow.Tap(ButtonAt("popup-coin-ads/content/watch"));
    flow.Wait(0.5f);
    ASSERT_NE(dynamic_cast<const houseads::HouseAdLayer*>(engine::Overlays::Top()), nullptr)
        << "a video plays";
    flow.Wait(kVideoSeconds + 0.2f);
    flow.Tap(houseads::kCloseAt);
    flow.Wait(1.5f);
    EXPECT_EQ(MainModel::player.totalCoin, coins + 20);
    EXPECT_EQ(Boosters(), boosters + 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("user-coin-ads-progress", -1), 1);
    EXPECT_TRUE(Has(out, R"("popup":"Gift","open":true)")) << out.str();
}

}  // namespace

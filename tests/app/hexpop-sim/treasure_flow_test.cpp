// The treasure room through the flow driver, as a player with three keys meets it: it opens by
// itself over the map, three taps open three chests, and the player leaves with the purse doubled
// by a video.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/hexpop-sim/flow_runner.h"
#include "backends/house_ads/house_ad_layer.h"
#include "model/main_model.h"
#include "model/treasure_keys.h"
#include "platform/engine/game_object.h"
#include "platform/engine/overlay.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/settings_store.h"
#include "tests/support/support.h"

namespace {

using namespace hexpop;
using namespace hexpop::simapp;
using testing_support::TempDir;

constexpr float kMenuMask = 7.5f;  // the menu takes taps 7.3 s after it opens
constexpr float kVideoSeconds = 15;

engine::Vec2 ButtonAt(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find("popup-canvas/popups/popup-treasure/content/" + path);
    if (!go) return {9999, 9999};
    return go->GetComponent<engine::RectTransform>()->canvasRect().center();
}

TEST(TreasureFlow, APlayerWithThreeKeysOpensThreeChestsAndLeavesWithTheCoinsDoubled) {
    TempDir data;
    std::ostringstream out;
    // Below the calendar's and the wheel's unlock levels, so the room is the only popup.
    FlowSession flow({data.path(),
                      {{"top-level", 5}, {"map-level", 6}, {"key-quantity", 3}, {"spin-quantity", 0}},
                      1,
                      {},
                      true},
                     out);
    flow.Wait(kMenuMask);
    ASSERT_NE(out.str().find(R"("popup":"TreasureKeys","open":true)"), std::string::npos) << out.str();
    const int coins = MainModel::player.totalCoin;
    for (const char* chest : {"chest-0", "chest-4", "chest-8"}) {
        flow.Tap(ButtonAt(chest));
        flow.Wait(1.2f);
    }
    EXPECT_EQ(MainModel::player.keyQuantity, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("key-quantity", -1), 0);
    const int purse = TreasureKeys::Purse();
    ASSERT_GT(purse, 0) << "two of nine gifts are not coins";
    flow.Wait(5);  // the rewards of a booster or ticket chest, and the no-thanks button
    flow.Tap(ButtonAt("no-thanks"));
    flow.Wait(0.6f);
    flow.Tap(ButtonAt("claim-x2"));
    ASSERT_NE(engine::Overlays::Top(), nullptr) << "the video";
    flow.Wait(kVideoSeconds + 0.2f);
    flow.Tap(houseads::kCloseAt);
    flow.Wait(1);
    EXPECT_EQ(MainModel::player.totalCoin, coins + 2 * purse);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("user-coin", -1), coins + 2 * purse);
    EXPECT_EQ(TreasureKeys::Purse(), 0);
    EXPECT_NE(out.str().find(R"("popup":"TreasureKeys","open":false)"), std::string::npos) << out.str();
}

}  // namespace

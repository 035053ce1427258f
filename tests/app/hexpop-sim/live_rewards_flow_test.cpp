// The timed reward features through the flow driver, as a player meets them in the menu: the
// daily calendar that opens by itself and is claimed with a tap; the wheel that opens with the
// day's free ticket, spins it and starts the six-hour countdown.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/hexpop-sim/flow_runner.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "platform/settings_store.h"
#include "tests/support/support.h"

namespace {

using namespace hexpop;
using namespace hexpop::simapp;
using testing_support::TempDir;

constexpr float kMenuMask = 7.5f;  // the menu's start-up mask lifts after 7.3 s

/// Where the player taps the menu popup's button at `path` (names from the popup's root).
engine::Vec2 ButtonAt(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find("popup-canvas/popups/" + path);
    if (!go) return {9999, 9999};
    return go->GetComponent<engine::RectTransform>()->canvasRect().center();
}

TEST(LiveRewardsFlow, TheDailyCalendarOpensByItselfAndATapClaimsDayOne) {
    TempDir data;
    std::ostringstream out;
    // Past the calendar's unlock level, without a free spin (the wheel would open after it).
    FlowSession flow({data.path(), {{"top-level", 10}, {"map-level", 11}, {"spin-quantity", 0}}, 1, {}, true},
                     out);
    flow.Wait(kMenuMask);
    ASSERT_NE(out.str().find(R"("popup":"DailyReward","open":true)"), std::string::npos) << out.str();
    const int coins = MainModel::player.totalCoin;
    flow.Tap(ButtonAt("popup-daily-reward/content/claim"));
    flow.Wait(0.6f);
    EXPECT_EQ(MainModel::player.totalCoin, coins + 20);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("daily-rewards-count", -9), 0);
    EXPECT_NE(out.str().find(R"("popup":"DailyReward","open":false)"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(R"("popup":"Gift","open":true)"), std::string::npos) << out.str();
}

TEST(LiveRewardsFlow, TheWheelOpensWithTheFreeTicketSpinsItAndStartsTheSixHourCountdown) {
    TempDir data;
    std::ostringstream out;
    // Past the wheel's unlock level, before the calendar's.
    FlowSession flow({data.path(), {{"top-level", 7}, {"map-level", 8}}, 1, {}, true}, out);
    flow.Wait(kMenuMask);
    ASSERT_NE(out.str().find(R"("popup":"LuckySpin","open":true)"), std::string::npos) << out.str();
    ASSERT_EQ(MainModel::player.spinQuantity, 1);
    flow.Tap(ButtonAt("popup-lucky-spin/content/spin"));
    flow.Wait(1);
    EXPECT_EQ(MainModel::player.spinQuantity, 0);
    engine::GameObject* timer =
        engine::GameObject::Find("popup-canvas/popups/popup-lucky-spin/content/timer");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->activeSelf()) << "the countdown shows in the wheel";
    const std::string left = timer->FindChild("time")->GetComponent<engine::Text>()->text;
    EXPECT_EQ(left.substr(0, 7), "05:59:5") << "six hours from the spin: " << left;
    flow.Wait(6);
    EXPECT_EQ(MainModel::player.playerSpinProgress, 1);
    EXPECT_NE(out.str().find(R"("popup":"Gift","open":true)"), std::string::npos) << out.str();
    engine::GameObject* content = engine::GameObject::Find("popup-canvas/popups/popup-lucky-spin/content");
    ASSERT_NE(content, nullptr) << "the wheel stays open under the reward";
    EXPECT_EQ(content->FindChild("spin-ads")->activeSelf(), MainModel::player.spinQuantity == 0)
        << "the video spin replaces the ticket's, unless the wheel paid a ticket";
}

}  // namespace

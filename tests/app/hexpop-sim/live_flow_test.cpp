// The day's quest and the piggy bank through the flow driver, as a player meets them in the menu:
// the quest button opens the quest, a reached step is claimed and the button moves on to the next
// step; the piggy button opens a full bank that, without a video, stays full.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/hexpop-sim/flow_runner.h"
#include "hubs/main_controller.h"
#include "model/daily_quest.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "tests/app/hexpop-sim/menu_flow_support.h"
#include "tests/support/support.h"

namespace {

using namespace hexpop;
using namespace hexpop::simapp;
using testing_support::TempDir;

constexpr engine::Vec2 kQuestButton{430, 640};
constexpr engine::Vec2 kPiggyButton{-430, 220};
constexpr float kMenuMask = 7.5f;

engine::GameObject* PopupChild(const std::string& path) {
    engine::GameObject* canvas = engine::GameObject::Find("popup-canvas");
    engine::Transform* child = canvas ? canvas->transform().Find("popups/" + path) : nullptr;
    return child ? &child->gameObject() : nullptr;
}

engine::Vec2 CanvasCentre(engine::GameObject* go) {
    return go->GetComponent<engine::RectTransform>()->canvasRect().center();
}

TEST(LiveFlow, TheQuestButtonOpensTheDaysQuestAndAReachedStepIsClaimed) {
    TempDir data;
    std::ostringstream out;
    FlowSession flow({data.path(),
                      {{"top-level", 20}, {"map-level", 21}, {"new-feature", 0}, {"spin-quantity", 0}},
                      1,
                      {},
                      true},
                     out);
    flow.Wait(kMenuMask);
    flow_testing::ClaimTheCalendar(flow);
    flow.Wait(3);  // whatever the calendar held back opens and is let go
    // The day's quest has started with the menu; the day's levels counted its first goal.
    ASSERT_EQ(MainModel::player.playerQuestProgress, 0);
    const int type = MainModel::player.playerQuestType;
    MainModel::UpdateQuestProgress(type, 0, DailyQuest::Goal(type, 0), true);
    const int coins = MainModel::player.totalCoin;

    flow.Tap(kQuestButton);
    flow.Wait(1);
    ASSERT_NE(out.str().find(R"("popup":"Quest","open":true)"), std::string::npos) << out.str();
    engine::GameObject* claim = PopupChild("popup-quest/content/claim");
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->FindChild("text")->GetComponent<engine::Text>()->text, "Claim");
    flow.Tap(CanvasCentre(claim));
    EXPECT_EQ(MainModel::player.totalCoin, coins + 20);
    EXPECT_EQ(MainModel::player.playerQuestProgress, 1);
    flow.Wait(8);  // the rewards fly, the step's marks change
    EXPECT_EQ(MainModel::player.totalCoin, coins + 20) << "paid once";
    engine::GameObject* menu = engine::GameObject::Find("menu-canvas");
    ASSERT_NE(menu, nullptr);
    engine::Transform* label = menu->transform().Find("main-content/ui-panel/btn-quest/label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gameObject().GetComponent<engine::Text>()->text,
              "0/" + std::to_string(DailyQuest::Goal(type, 1)));
}

TEST(LiveFlow, ThePiggyButtonOpensAFullBankThatWithoutAVideoStaysFull) {
    TempDir data;
    std::ostringstream out;
    FlowSession flow({data.path(),
                      {{"top-level", 20},
                       {"map-level", 21},
                       {"new-feature", 0},
                       {"user-piggy-balance", 1500},
                       {"spin-quantity", 0}},
                      1,
                      {},
                      true},
                     out, AdOptions{false, {}});  // no ad network: no video to break the bank with
    flow.Wait(kMenuMask);
    flow_testing::ClaimTheCalendar(flow);
    flow.Wait(3);
    flow.Tap(kPiggyButton);
    flow.Wait(1);
    ASSERT_NE(out.str().find(R"("popup":"Piggy","open":true)"), std::string::npos) << out.str();
    engine::GameObject* watch = PopupChild("popup-piggy/content/watch");
    ASSERT_NE(watch, nullptr);
    flow.Tap(CanvasCentre(watch));
    flow.Wait(1);
    EXPECT_EQ(MainModel::player.playerPiggyBalance, 1500);
    EXPECT_TRUE(watch->GetComponent<engine::Button>()->IsInteractable()) << "it can be tried again";
    engine::GameObject* close = PopupChild("popup-piggy/content/close");
    ASSERT_NE(close, nullptr);
    flow.Tap(CanvasCentre(close));
    flow.Wait(1);
    EXPECT_NE(out.str().find(R"("popup":"Piggy","open":false)"), std::string::npos) << out.str();
}

}  // namespace

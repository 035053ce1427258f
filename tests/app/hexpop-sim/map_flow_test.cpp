// The level map through the flow driver, as a player meets it: a node tapped, the level played,
// the stars flying home; the booster offer after a lost attempt; the gifted rainbows of level 20.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/hexpop-sim/flow_runner.h"
#include "art/ui_sprites.h"
#include "hubs/booster.h"
#include "hubs/level_session.h"
#include "level/game_scene_menu.h"
#include "level/level_scene.h"
#include "menu/level_button.h"
#include "menu/level_page.h"
#include "menu/map_controller.h"
#include "menu/map_data.h"
#include "menu/map_scroll_view.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "popups/ingame_popup_manager.h"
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

/// The node of `level` while its page is in view.
LevelButton* Node(int level) {
    MapController* map = MapController::Instance();
    if (!map || !map->m_scrollView) return nullptr;
    engine::GameObject* cell = map->m_scrollView->CellFor(EntryForLevel(level));
    LevelPage* page = cell ? cell->GetComponent<LevelPage>() : nullptr;
    return page ? page->Buttons()[static_cast<std::size_t>((level - 1) % kLevelPage)] : nullptr;
}

engine::Vec2 CanvasCentre(const engine::Component& c) {
    return c.gameObject().GetComponent<engine::RectTransform>()->canvasRect().center();
}

using flow_testing::ClaimTheCalendar;

int LitStars(const LevelButton& node) {
    int lit = 0;
    for (const engine::Image* star : {node.LeftStar, node.MiddleStar, node.RightStar})
        if (star && star->gameObject().activeInHierarchy() && star->sprite == art::Ui().starLit) ++lit;
    return lit;
}

TEST(MapFlow, ANewPlayerWinsLevelOneWatchesItsStarsLandOnTheMapAndTapsItsNode) {
    TempDir data;
    // A designer who sends players back to the map after level 1 (the first level of the return rule).
    std::ofstream(data.path() / "remote-config.json") << R"({"NOT_BACK_TO_MAIN": 2})";
    std::ostringstream out;
    FlowSession flow({data.path(), {}, 1, {}}, out);
    flow.Wait(9);
    ASSERT_EQ(flow.activeScene(), "Level") << "every new player starts in level 1";
    ASSERT_EQ(flow.Bot(), sim::LevelEnd::Win);
    const int stars = MainModel::GetLevelStar(1);
    ASSERT_GE(stars, 1);
    flow.Wait(3);
    flow.Tap(kNextButton);
    flow.Wait(2);
    ASSERT_EQ(flow.activeScene(), "Main") << out.str();
    ASSERT_NE(Node(1), nullptr) << "the map opens on page 1";
    EXPECT_EQ(LitStars(*Node(1)), 0) << "the stars are still on their way";
    flow.Wait(0.5f * static_cast<float>(stars) + 4);
    EXPECT_EQ(LitStars(*Node(1)), stars);
    EXPECT_FALSE(Node(1)->m_glow->activeInHierarchy());
    ASSERT_NE(Node(2), nullptr);
    EXPECT_TRUE(Node(2)->m_glow->activeInHierarchy()) << "the highlight moved on";
    EXPECT_FALSE(MainModel::attempt.passLevel);
    EXPECT_EQ(MainModel::player.totalStars, stars) << "the top bar counts the stars that landed";
    EXPECT_NE(out.str().find(R"("popup":"LevelStars","open":true)"), std::string::npos) << out.str();

    // Back on the map after a win, the next level's start popup opens by itself; no thanks, level 1.
    EXPECT_NE(out.str().find(R"("popup":"PlayGame","open":true)"), std::string::npos) << out.str();
    flow.Wait(kMenuMask);  // the menu's start-up mask holds every tap, the map's too
    flow.Key(engine::KeyCode::Escape);
    flow.Wait(0.6f);
    flow.Tap(CanvasCentre(*Node(1)));
    flow.Wait(0.6f);
    flow.Tap(kStartPopupPlay);
    flow.Wait(2);
    EXPECT_EQ(flow.activeScene(), "Level");
    EXPECT_EQ(MainModel::GetMapLevel(), 1) << "level 1 again, from its node";
}

TEST(MapFlow, AfterALostAttemptThePlayButtonOffersABoosterForAVideo) {
    TempDir data;
    std::ostringstream out;
    FlowSetup setup{data.path(),
                    {{"top-level", 9}, {"map-level", 10}, {"user-fail", 0}, {"spin-quantity", 0}},
                    1,
                    testing_support::SourceDir() / "tests/app/hexpop-sim/fixtures/lose-level",
                    true};
    FlowSession flow(setup, out);
    flow.Wait(kMenuMask);
    ClaimTheCalendar(flow);
    flow.Tap(kPlayButton);
    flow.Wait(0.6f);
    flow.Tap(kStartPopupPlay);
    flow.Wait(6);  // the intro
    ASSERT_EQ(flow.activeScene(), "Level");
    flow.Tap({0, 400});  // the one move, straight up, far from the only pair
    flow.Wait(4);
    IngamePopupManager* popups = CurrentLevelScene().popups.get();
    ASSERT_NE(popups, nullptr);
    ASSERT_TRUE(popups->IsOpen(PopupType::MovesCoin)) << out.str();
    engine::GameObject* close = popups->popups.at(PopupType::MovesCoin)->FindChild("content/close");
    ASSERT_NE(close, nullptr);
    flow.Tap(CanvasCentre(*close->GetComponent<engine::Button>()));  // no, thanks: the level is lost
    flow.Wait(3);
    ASSERT_EQ(LevelSession::phase(), LevelSession::Phase::Lost);
    GameSceneMenu* result = CurrentLevelScene().menu.get();
    ASSERT_NE(result, nullptr);
    flow.Tap(CanvasCentre(*result->m_loseCloseBtn));
    flow.Wait(3);
    ASSERT_EQ(flow.activeScene(), "Main");
    EXPECT_EQ(MainModel::attempt.FailCounter, 1);

    flow.Wait(kMenuMask);
    flow.Tap(kPlayButton);
    flow.Wait(0.6f);
    flow.Tap(kStartPopupPlay);
    flow.Wait(1);
    EXPECT_EQ(flow.activeScene(), "Main") << "the offer comes first";
    EXPECT_NE(out.str().find(R"("popup":"BoosterAds","open":true)"), std::string::npos) << out.str();
}

TEST(MapFlow, APlayerWhoReachesLevelTwentyHoldsTheTwoGiftedRainbows) {
    TempDir data;
    std::ostringstream out;
    FlowSession flow({data.path(), {{"top-level", 19}, {"map-level", 20}, {"spin-quantity", 0}}, 1, {}, true},
                     out);
    flow.Wait(kMenuMask);
    ClaimTheCalendar(flow);
    flow.Wait(3);  // the piggy bank's introduction, queued behind the calendar
    flow.Tap(kPlayButton);
    flow.Wait(0.6f);
    flow.Tap(kStartPopupPlay);
    flow.Wait(10);  // the intro and the fly-in
    ASSERT_EQ(flow.activeScene(), "Level") << out.str();
    EXPECT_EQ(MainModel::player.boosterPool[Booster::Rainbow], 2);
    EXPECT_TRUE(MainModel::player.rainbowGifted);
}

}  // namespace

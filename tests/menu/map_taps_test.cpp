// Tapping the map's nodes: an open node selects its level, a locked one does nothing, and a drag
// that starts on a node scrolls the map instead. The challenge screen's node keeps to its limit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/ui_sprites.h"
#include "menu/level_btn.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "tests/menu/map_fixture.h"

namespace map_testing {
namespace {

// Sends pointer input to the nodes and checks what gets loaded. Each test opens the map at top
// level 400, finds a node's centre on the canvas and taps or drags there; level requests collect
// in the fixture's `loaded`, which has to be cleared between taps that are judged separately.
class MapTapsTest : public MapTest {};

TEST_F(MapTapsTest, AnOpenNodeSelectsItsLevelAndALockedOneDoesNothing) {
    engine::PlayerPrefs::SetInt("399-stars", 1);
    OpenMap(400);
    const struct {
        // With top level 400 the next level, 401, is the last open one. Levels 397 to 402 share a
        // page, so all three nodes are bound without scrolling.
        int level;
        bool plays;
    } cases[] = {{402, false}, {399, true}, {401, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        loaded.clear();
        backend.recordedAudio().Clear();
        Tap(Centre(*Node(c.level)->m_icon));
        EXPECT_EQ(loaded, c.plays ? std::vector<int>{c.level} : std::vector<int>{});
        EXPECT_EQ(Heard("common_button"), c.plays ? 1 : 0);
        if (c.plays) {
            EXPECT_EQ(engine::PlayerPrefs::GetInt("map-level", 0), c.level);
        }
    }
    EXPECT_FALSE(Node(401)->m_glow->activeSelf()) << "the highlight goes with the tap";
}

TEST_F(MapTapsTest, ADragThatStartsOnANodeScrollsTheMapAndTapsNothing) {
    OpenMap(400);
    const float before = View().scrollPosition();
    const engine::Vec2 at = Centre(*Node(399)->m_icon);
    // 300 units down in ten frames; the check below asks for more than 200, which leaves room for
    // the part that does not scroll.
    Drag(at, at + engine::Vec2{0, -300}, 10);
    EXPECT_TRUE(loaded.empty());
    EXPECT_LT(View().scrollPosition(), before - 200) << "the finger pulled the map down";
    EXPECT_TRUE(map->scrolling()) << "it runs on after the finger lets go";
}

TEST_F(MapTapsTest, AChallengeNodeShowsItsStarsAndPlaysItsLevelWithinTheOpenChallenges) {
    OpenMap(400);
    std::vector<std::string> lines;
    // The sink holds a reference to `lines`, so it must be replaced before the test returns.
    engine::Debug::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    LevelBtn* node = MakeLevelBtn(&map->transform(), {150, 150}, {0, 0});
    node->transform().SetAsLastSibling();  // over the map's mask
    node->Lock->SetActive(false);
    // The node shows challenge number 3 but plays level 57; two stars light indexes 0 and 1.
    node->SetUpLevelBtn(3, 57, false, true, 2, false);
    EXPECT_EQ(node->numberText->text, "3");
    EXPECT_TRUE(node->HardLevel->activeSelf());
    EXPECT_EQ(node->Stars[1]->sprite, art::Ui().starLit);
    EXPECT_EQ(node->Stars[2]->sprite, art::Ui().starEmpty);

    Tap(Centre(*node));
    EXPECT_EQ(loaded, std::vector<int>{57});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("map-level", 0), 57);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "load scene : challenge index 3 - level 57"),
              lines.end());

    loaded.clear();
    // The limit is compared with the challenge number, 3, and not with level 57.
    MainModel::menu.challengeMaxLevel = 2;
    Tap(Centre(*node));
    EXPECT_TRUE(loaded.empty()) << "challenge 3 is not open yet";

    node->Lock->SetActive(true);
    node->SetUpLevelBtn(4, 58, true, false, 3, true);
    EXPECT_EQ(node->Stars[2]->sprite, art::Ui().starEmpty) << "a locked node keeps its stars as they were";
    EXPECT_FALSE(node->HardLevel->activeSelf());
    engine::Debug::SetSink({});
}

}  // namespace
}  // namespace map_testing

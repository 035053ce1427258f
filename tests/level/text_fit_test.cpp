// Every UI text of the level scene fits its box at both window sizes: the HUD, the result
// screen, the pause panel, the continue offers and every other in-level popup.

#include <gtest/gtest.h>

#include "backends/sdl/sdl_text_cache.h"
#include "level/game_scene.h"
#include "level/game_scene_menu.h"
#include "platform/engine/ui/text.h"
#include "tests/level/level_fixture.h"
#include "tests/support/text_fit.h"

namespace level_testing {
namespace {

TEST_F(LevelSceneTest, EveryTextOfTheLevelScenesPanelsFitsItsBoxAtBothSizes) {
    UseLevel("long", 1115);
    StartLevel(1115);
    ASSERT_EQ(LevelSession::phase(), LevelSession::Phase::Playing);
    // The widest figures the texts take in play.
    scene().m_textRemain->text = "Bubbles 888";
    scene().m_textAmmo->text = "88";
    scene().m_levelLabel->text = "LEVEL 1115";
    menu().txt_mapLevel->text = "LEVEL 1115";
    testing_support::TextFitChecker fit;
    EXPECT_EQ(fit.CheckScene(), "");
}

}  // namespace
}  // namespace level_testing

// Every UI text of the menu scene's popups and notices fits its box at both window sizes.

#include <gtest/gtest.h>

#include "backends/sdl/sdl_text_cache.h"
#include "tests/menu/menu_scene_fixture.h"
#include "tests/support/text_fit.h"

namespace menu_testing {
namespace {

TEST_F(MenuSceneTest, EveryTextOfTheMenusPopupsFitsItsBoxAtBothSizes) {
    engine::PlayerPrefs::SetInt("top-level", 1114);
    OpenMenu();
    RunSeconds(1);
    testing_support::TextFitChecker fit;
    EXPECT_EQ(fit.CheckScene(), "");
}

}  // namespace
}  // namespace menu_testing

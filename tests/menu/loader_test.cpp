// Loader: the ad SDK starts 5 s of game time after the first menu or level scene, once.

#include <gtest/gtest.h>

#include "hubs/system_controller.h"
#include "menu/loader.h"
#include "tests/menu/menu_fixture.h"

namespace menu_testing {
namespace {

class LoaderTest : public FlowTest {};

TEST_F(LoaderTest, InitAdsComesFiveSecondsAfterTheFirstMenuOrLevelSceneAndOnlyOnce) {
    const struct {
        int topLevel;
        const char* first;
    } cases[] = {{0, "Level"}, {8, "Main"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        NewProcess();
        UseOneShotLevel(1);
        engine::PlayerPrefs::SetInt("top-level", c.topLevel);
        std::vector<double> raised;
        engine::Subscription watch =
            SystemController::initAdsEvent.Subscribe([&] { raised.push_back(Now()); });

        StartGame();
        ASSERT_TRUE(RunUntilScene(c.first, 10));
        const double active = Now();
        EXPECT_TRUE(raised.empty()) << "not during the loading screen";
        RunSeconds(4.9f);
        EXPECT_TRUE(raised.empty());
        RunSeconds(0.2f);
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_NEAR(raised[0] - active, Loader::kAdsDelaySeconds, 0.05);
        // Later scene changes start nothing more.
        engine::SceneManager::LoadScene(SceneIndex::Main);
        RunSeconds(6);
        EXPECT_EQ(raised.size(), 1u);
    }
}

}  // namespace
}  // namespace menu_testing

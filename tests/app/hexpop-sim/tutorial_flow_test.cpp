// The level tutorial as a new player meets it, from the loading scene: level 1's aiming hint is
// shown, goes with the back key, and the level is then played and won; level 2's swap hint waits
// for its tap, which the bot gives as a player would. The player's store keeps both as seen.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/hexpop-sim/flow_runner.h"
#include "backends/sqlite/sqlite_settings_store.h"
#include "level/game_scene.h"
#include "level/level_scene.h"
#include "level/tutorial.h"
#include "model/main_model.h"
#include "platform/data_dir.h"
#include "platform/engine/game_object.h"
#include "tests/support/support.h"

namespace {

using namespace hexpop;
using namespace hexpop::simapp;
using testing_support::TempDir;

constexpr engine::Vec2 kNextButton{0, -300};  // the win panel's next button

std::string ShownHint() {
    const Tutorial* tutorial = CurrentLevelScene().tutorial.get();
    return tutorial && tutorial->shown() ? std::string(tutorial->shown()->name) : "none";
}

TEST(TutorialFlow, LevelOnesHintIsShownAndDismissedThenTheLevelIsPlayed) {
    TempDir data;
    std::ostringstream out;
    {
        FlowSession flow({data.path(), {}, 1, {}}, out);
        for (int i = 0; i < 20 * 60 && ShownHint() == "none"; ++i) flow.RunFrames(1);
        ASSERT_EQ(flow.activeScene(), "Level");
        ASSERT_EQ(ShownHint(), "aim");
        flow.Wait(0.2f);
        const Tutorial& tutorial = *CurrentLevelScene().tutorial;
        EXPECT_TRUE(tutorial.tutorialGameplay.m_popup->activeInHierarchy());
        EXPECT_TRUE(tutorial.tutorialInput->activeInHierarchy()) << "the hand shows where to aim";

        flow.Key(engine::KeyCode::Escape);
        EXPECT_EQ(ShownHint(), "none");
        EXPECT_FALSE(tutorial.tutorialGameplay.m_popup->activeInHierarchy());
        EXPECT_FALSE(tutorial.tutorialInput->activeInHierarchy());
        ASSERT_EQ(flow.Bot(), sim::LevelEnd::Win);

        flow.Wait(3);
        flow.Tap(kNextButton);
        for (int i = 0; i < 10 * 60 && ShownHint() != "swap"; ++i) flow.RunFrames(1);
        ASSERT_EQ(CurrentLevelScene().gameScene->currentLevel, 2);
        EXPECT_EQ(ShownHint(), "swap");
        EXPECT_EQ(flow.Bot(), sim::LevelEnd::Win) << "the bot taps the swap hint away and plays on";
    }
    EXPECT_EQ(out.str().find("PauseSetting"), std::string::npos) << "the back key went to the hint\n"
                                                                 << out.str();
    auto store = engine::MakeSqliteSettingsStore(engine::SettingsFilePath(data.path()));
    EXPECT_EQ(store->GetInt("tutorial-aim-seen", 0), 1);
    EXPECT_EQ(store->GetInt("tutorial-swap-seen", 0), 1);
    EXPECT_EQ(store->GetInt("top-level", 0), 2);
}

}  // namespace

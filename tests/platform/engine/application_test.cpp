// The application's switches and its pause hook, as the headless backend drives them.

#include <gtest/gtest.h>

#include <vector>

#include "backends/headless/headless_backend.h"
#include "platform/engine/engine_all.h"

using namespace engine;

namespace {

TEST(Application, PauseChangedIsRaisedOncePerChangeAndIsPausedFollows) {
    HeadlessBackend backend;
    Engine engine(&backend);
    std::vector<bool> heard;
    // The handler lives as long as s does. Because s is declared after heard, it disconnects
    // before the vector it captures is destroyed.
    Subscription s = Application::pauseChanged().Subscribe([&](bool paused) { heard.push_back(paused); });

    engine.RunFrame();
    backend.SetApplicationPaused(true);
    engine.RunFrame();
    EXPECT_TRUE(Application::isPaused());
    engine.RunFrame();  // still in the background: no second call
    backend.SetApplicationPaused(false);
    engine.RunFrame();

    // Four frames with two changes give two calls. The first frame, run before any change, raises
    // nothing, so the list starts with true.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Application::isPaused());
}

TEST(Application, ScreenSwitchesStartOffAndNegativeVSyncCountsMeanOff) {
    Engine engine;
    EXPECT_FALSE(Screen::keepScreenAwake());
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
    Screen::set_keepScreenAwake(true);
    // A negative count reads back as 0, so readers of the setting need no case for values below
    // zero.
    QualitySettings::set_vSyncCount(-3);
    EXPECT_TRUE(Screen::keepScreenAwake());
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
}

}  // namespace

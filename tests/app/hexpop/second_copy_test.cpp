// A second hexpop on a data folder in use: it asks the first to come forward, says so and ends
// before opening a window; the first copy's settings stay untouched.

#include <gtest/gtest.h>

#include "backends/linux/linux_instance_lock.h"
#include "tests/app/hexpop/screenshot_support.h"
#include "tests/support/support.h"

using namespace app_tests;

TEST(SecondCopy, EndsWithStatusThreeAndAsksTheFirstToComeForward) {
    testing_support::TempDir data;
    engine::InstanceLockAttempt first = engine::LockDataFolder(data.path());
    ASSERT_EQ(first.outcome, engine::InstanceLockAttempt::Outcome::Acquired);

    GameRun run = Shell("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen " +
                            GameBinary().string() + " --frames 5 --data-dir " + data.path().string(),
                        data.path());
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find("Hexpop is already running"), std::string::npos) << run.output;
    EXPECT_TRUE(first.lock->TakeRaiseRequest());
    EXPECT_FALSE(fs::exists(data.path() / "settings.db")) << "it never opened the player's data";
}

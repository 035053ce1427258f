// The game window end to end: start the built hexpop on its window test scene, let it save a
// screenshot, read the PNG back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/app/hexpop/screenshot_support.h"
#include "tests/support/support.h"

namespace {

namespace fs = std::filesystem;
using namespace app_tests;

/// Without any X or Wayland display: SDL draws into memory.
const char* kNoDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ";

#ifdef HEXPOP_HAS_SDL

// The low byte is alpha, so this matches black at full opacity only; a transparent black pixel
// compares unequal.
constexpr std::uint32_t kOpaqueBlack = 0x000000ff;
#endif

// Each test runs on its own fixture object, so its screenshot and captured log land in a folder of
// its own. A skip in SetUp also keeps the test body from running.
class WindowScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(GameBinary())) GTEST_SKIP() << "the game is not built (HEXPOP_BUILD_SDL=OFF)";
#ifndef HEXPOP_HAS_SDL
        GTEST_SKIP() << "built without SDL";
#endif
    }
    testing_support::TempDir dir;
};

#ifdef HEXPOP_HAS_SDL
TEST_F(WindowScreenshotTest, AWideWindowUnderXvfbShowsTheSceneBetweenBlackBars) {
    // Checked here and not in SetUp because the other tests run without an X server and should not
    // be skipped with this one.
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    const fs::path shot = dir.path() / "wide.png";
    // 720 × 960 is wider than 9:16: the 540-pixel viewport sits between two 90-pixel bars.
    GameRun run = Shell("xvfb-run -a " + GameBinary().string() +
                            " --test-scene --width 720 --height 960 --frames 3 --screenshot " + shot.string(),
                        dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Picture picture = ReadPng(shot);
    // The size is asserted before any at() call: a picture that failed to load has width 0 and no
    // pixels to index.
    ASSERT_EQ(picture.width, 720) << run.output;
    ASSERT_EQ(picture.height, 960);
    // A height of 960 gives a 9:16 width of 540, and (720 - 540) / 2 leaves 90 on each side. The
    // viewport therefore spans x = 90 to 629: 10 and 709 fall in the bars, while 100 lies just
    // inside the scene.
    EXPECT_EQ(picture.at(10, 480), kOpaqueBlack) << "left bar";
    EXPECT_EQ(picture.at(709, 480), kOpaqueBlack) << "right bar";
    EXPECT_NE(picture.at(100, 20), kOpaqueBlack) << "the viewport's own background";
    EXPECT_GT(DistinctColours(picture), 50u) << "bubbles, glow, text and panel should be there";
}

TEST_F(WindowScreenshotTest, WorksWithoutAnyDisplay) {
    const fs::path shot = dir.path() / "offscreen.png";
    // No video driver named either: the game picks the offscreen one by itself.
    GameRun run = Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + GameBinary().string() +
                            " --test-scene" + " --frames 2 --screenshot " + shot.string(),
                        dir.path());
    EXPECT_NE(run.output.find("video driver offscreen"), std::string::npos) << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Picture picture = ReadPng(shot);
    // No size was passed on the command line, so 540 × 960 is what the game uses by default.
    EXPECT_EQ(picture.width, 540) << run.output;
    EXPECT_EQ(picture.height, 960);
    EXPECT_GT(DistinctColours(picture), 50u);
}
#endif

TEST_F(WindowScreenshotTest, AnUnwritableScreenshotFailsCleanly) {
    // The parent folder is never created, so the path cannot be opened for writing.
    const fs::path shot = dir.path() / "missing-folder" / "shot.png";
    GameRun run =
        Shell(kNoDisplay + GameBinary().string() + " --test-scene --frames 1 --screenshot " + shot.string(),
              dir.path());
    // Exactly 1 is expected, which tells a reported error apart from a crash: that would show as
    // another code, or as -1 from Shell.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("cannot write"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(shot));
}

TEST_F(WindowScreenshotTest, AnUnchangingSceneIsDrawnOnceAndThenSkipped) {
    GameRun run = Shell(kNoDisplay + GameBinary().string() + " --test-scene --frames 20 --stats", dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The phrase anchors the search; the scan below then goes back to the nearest colon before it
    // and starts one character later, so colons elsewhere in the log do no harm.
    const std::size_t at = run.output.find("frames drawn");
    ASSERT_NE(at, std::string::npos) << run.output;
    // If the line does not match the format, both stay -1 and their sum of -2 fails the check
    // against 20.
    int drawn = -1, skipped = -1;
    // "renderer software: 2 frames drawn, 18 skipped unchanged, …"
    std::sscanf(run.output.c_str() + run.output.rfind(':', at) + 1, "%d frames drawn, %d skipped", &drawn,
                &skipped);
    // Each of the 20 requested frames must be counted once, either as drawn or as skipped.
    EXPECT_EQ(drawn + skipped, 20);
    EXPECT_LE(drawn, 3) << "window events may force a redraw or two, a static scene no more";
}

}  // namespace

// The game's own look end to end: start hexpop under Xvfb on a small level, let it save a
// screenshot, and check that the board shows the bubble colours the level holds, and no others.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "art/palette.h"
#include "tests/app/hexpop/screenshot_support.h"
#include "tests/support/support.h"

namespace {

namespace fs = std::filesystem;
using namespace app_tests;

fs::path Fixture(const std::string& name) {
    return testing_support::SourceDir() / "tests" / "app" / "hexpop" / "fixtures" / "Levels" / name;
}

#ifdef HEXPOP_HAS_SDL

struct BubbleColour {
    const char* name;
    float r, g, b;  // the colour table's base colour
};
/// The palette the bubbles are drawn from.
std::array<BubbleColour, art::kColorCount> Colours() {
    std::array<BubbleColour, art::kColorCount> colours{};
    for (int i = 0; i < art::kColorCount; ++i) {
        const art::Rgba c = art::kPlayColors[static_cast<std::size_t>(i)];
        colours[static_cast<std::size_t>(i)] = {art::kColorNames[static_cast<std::size_t>(i)], c.r, c.g, c.b};
    }
    return colours;
}

/// Pixels in the rectangle within `tolerance` (RGB distance) of the colour: the mid-tones of its
/// shaded bubbles, between the highlight and the dark rim.
int PixelsNear(const Picture& p, const BubbleColour& c, int x0, int y0, int x1, int y1, int tolerance) {
    const int r = static_cast<int>(c.r * 255), g = static_cast<int>(c.g * 255),
              b = static_cast<int>(c.b * 255);
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t px = p.at(x, y);
            const int dr = Picture::Red(px) - r, dg = Picture::Green(px) - g, db = Picture::Blue(px) - b;
            if (dr * dr + dg * dg + db * db <= tolerance * tolerance) ++count;
        }
    return count;
}
#endif

class LookColoursTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(GameBinary())) GTEST_SKIP() << "the game is not built (HEXPOP_BUILD_SDL=OFF)";
#ifndef HEXPOP_HAS_SDL
        GTEST_SKIP() << "built without SDL";
#endif
        if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    }

    /// Screenshot of frame 90 (the board has settled) of `level` at 540 × 960; the log goes to `output`.
    fs::path Shoot(const std::string& level, std::string& output) {
        const fs::path shot = dir.path() / (level + ".png");
        const GameRun run =
            Shell("xvfb-run -a " + GameBinary().string() + " --level-file " + Fixture(level).string() +
                      " --data-dir " + (dir.path() / "data").string() +
                      " --width 540 --height 960 --frames 90 --screenshot " + shot.string(),
                  dir.path());
        output = run.output;
        EXPECT_EQ(run.exitCode, 0) << output;
        return shot;
    }

    testing_support::TempDir dir;
};

#ifdef HEXPOP_HAS_SDL
// The board between the side walls, from the top bar down to above the boosters and the
// launcher (whose next bullet and booster icons may show any colour).
constexpr int kBoardLeft = 30, kBoardRight = 510, kBoardTop = 100, kBoardBottom = 700;
constexpr int kTolerance = 40;
constexpr int kEnough = 300;  // most of one bubble 45 pixels across (two on the board show ~900)

TEST_F(LookColoursTest, TheBoardShowsEachColourOfTheLevelAndNoOther) {
    struct Case {
        const char* level;
        std::set<std::string> absent;
    };
    for (const Case& c : {Case{"six_colours.txt", {}}, Case{"five_colours.txt", {"green"}}}) {
        SCOPED_TRACE(c.level);
        std::string output;
        const Picture picture = ReadPng(Shoot(c.level, output));
        ASSERT_EQ(picture.width, 540) << output;
        ASSERT_EQ(picture.height, 960);
        EXPECT_GT(DistinctColours(picture), 200u) << "a blank or flat picture";
        for (const BubbleColour& colour : Colours()) {
            const int near =
                PixelsNear(picture, colour, kBoardLeft, kBoardTop, kBoardRight, kBoardBottom, kTolerance);
            if (c.absent.count(colour.name))
                EXPECT_LT(near, kEnough / 10) << colour.name << " is not on this board";
            else
                EXPECT_GE(near, kEnough) << colour.name << " should be on the board";
        }
    }
}
#endif

}  // namespace

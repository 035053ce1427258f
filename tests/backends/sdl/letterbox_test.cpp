// Fitting the 9:16 canvas into windows of any shape, and where the pointer lands in it.
#include "backends/sdl/letterbox.h"

#include <gtest/gtest.h>

namespace {

using engine::FitCanvas;
using engine::PixelRect;
using engine::WindowToViewport;

TEST(Letterbox, FitsTheCanvasIntoAnyDrawable) {
    struct Case {
        int w, h;
        PixelRect expected;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},       // exactly 9:16
        {1080, 1920, {0, 0, 1080, 1920}},   // high-DPI drawable of the same window
        {720, 960, {90, 0, 540, 960}},      // wider: bars left and right
        {540, 1200, {0, 120, 540, 960}},    // taller: bars above and below
        {1920, 1080, {656, 0, 608, 1080}},  // landscape full screen, rounded width
        {101, 100, {22, 0, 56, 100}},       // odd sizes still centre
        {0, 0, {0, 0, 1, 1}},               // a minimised window never yields an empty viewport
    };
    for (const Case& c : cases) {
        PixelRect r = FitCanvas(c.w, c.h);
        EXPECT_EQ(r, c.expected) << c.w << "x" << c.h << " gave " << r.x << "," << r.y << " " << r.w << "x"
                                 << r.h;
    }
}

TEST(Letterbox, PointerIsInViewportPixelsWithTheOriginBottomLeft) {
    const PixelRect viewport{90, 0, 540, 960};  // a 720 × 960 window
    auto topLeft = WindowToViewport(90, 0, 1, viewport);
    EXPECT_TRUE(topLeft.inside);
    EXPECT_FLOAT_EQ(topLeft.position.x, 0.5f);
    EXPECT_FLOAT_EQ(topLeft.position.y, 959.5f);

    auto bottomRight = WindowToViewport(629, 959, 1, viewport);
    EXPECT_TRUE(bottomRight.inside);
    EXPECT_FLOAT_EQ(bottomRight.position.x, 539.5f);
    EXPECT_FLOAT_EQ(bottomRight.position.y, 0.5f);

    EXPECT_FALSE(WindowToViewport(89, 500, 1, viewport).inside) << "left bar";
    EXPECT_FALSE(WindowToViewport(630, 500, 1, viewport).inside) << "right bar";
    EXPECT_LT(WindowToViewport(10, 500, 1, viewport).position.x, 0) << "positions outside still extrapolate";
}

TEST(Letterbox, HighDpiWindowsScaleWindowCoordinatesToDrawablePixels) {
    // A 540 × 960 window with a 1080 × 1920 drawable.
    auto p = WindowToViewport(270, 480, 2, PixelRect{0, 0, 1080, 1920});
    EXPECT_TRUE(p.inside);
    EXPECT_FLOAT_EQ(p.position.x, 541);
    EXPECT_FLOAT_EQ(p.position.y, 1920 - 961);
}

}  // namespace

// The letterbox bars' own commands (a banner beside the canvas): drawn in window pixels, only in
// the bars, and taken away again, by the drawer that repaints what changed.
#ifdef HEXPOP_HAS_SDL
#include <gtest/gtest.h>

#include <memory>

#include "art/fonts.h"
#include "backends/sdl/surface_renderer.h"

namespace {

using namespace engine;

constexpr int kW = 400, kH = 200;
constexpr PixelRect kViewport{144, 0, 112, 200};  // 9:16 in the middle, bars of 144 pixels

DrawQuad Plain(float x0, float y0, float x1, float y1, Color tint) {
    DrawQuad q;
    q.corners[0] = {x0, y0}, q.corners[1] = {x1, y0}, q.corners[2] = {x1, y1}, q.corners[3] = {x0, y1};
    q.tint = tint;
    return q;
}

std::uint32_t At(SDL_Surface* s, int x, int y) {
    return static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFFu;
}

TEST(LetterboxDraw, BarCommandsPaintOnlyTheBarsAndLeaveThemBlackWhenGone) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    SurfaceRenderer drawer(hexpop::FontPath(hexpop::FontFace::Regular),
                           hexpop::FontPath(hexpop::FontFace::Bold));
    RenderList list;
    list.viewportWidth = kViewport.w, list.viewportHeight = kViewport.h;
    list.clearColor = Color::Bytes(0, 0, 255);
    drawer.Draw(list, kViewport, surface);
    // A banner in the left bar that reaches too far: the viewport keeps its own pixels.
    list.letterbox.push_back(Plain(10, 150, 200, 190, Color::Bytes(255, 0, 0)));
    const std::vector<SDL_Rect> shown = drawer.Draw(list, kViewport, surface);
    EXPECT_EQ(At(surface, 20, 170), 0xFF0000u);
    EXPECT_EQ(At(surface, 150, 170), 0x0000FFu) << "the viewport is not the bar's";
    EXPECT_EQ(At(surface, 20, 100), 0u);
    ASSERT_FALSE(shown.empty());
    for (const SDL_Rect& r : shown) EXPECT_LE(r.x + r.w, kViewport.x) << "only the bar was sent";

    list.letterbox.clear();
    drawer.Draw(list, kViewport, surface);
    EXPECT_EQ(At(surface, 20, 170), 0u) << "the bar is black again";
    EXPECT_EQ(At(surface, 150, 170), 0x0000FFu);
    SDL_FreeSurface(surface);
}

}  // namespace
#endif

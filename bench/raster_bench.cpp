// The window surface renderer on a level-sized picture: a whole frame, the frames of play that
// change a little, and an unchanged one. What a machine without a GPU pays per frame.
#ifdef HEXPOP_HAS_SDL
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <memory>

#include "art/fonts.h"
#include "backends/sdl/surface_renderer.h"

namespace {

using namespace engine;

// Half of the 1080 × 1920 backdrop, which is therefore scaled down by two on each axis.
constexpr int kW = 540, kH = 960;

// Red grows with x and green with y. With round set, the picture is a disc with a soft rim;
// otherwise every pixel is opaque.
std::shared_ptr<Texture> Gradient(int w, int h, bool round) {
    auto t = std::make_shared<Texture>(w, h, round ? "ball" : "backdrop");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = t->pixel(x, y);
            const float d = std::hypot(x - w / 2.f, y - h / 2.f) / (w / 2.f);
            p[0] = static_cast<std::uint8_t>(x * 255 / w), p[1] = static_cast<std::uint8_t>(y * 255 / h),
            p[2] = 120;
            // d is the distance from the centre in half widths, and alpha falls from 255 at 0.92
            // to 0 at 1. In the 128-pixel ball, the pixel at x = 127, y = 64 has d = 63 / 64 and
            // gets 0.0156 / 0.08 * 255, cut to 49.
            p[3] = !round      ? 255
                   : d < 0.92f ? 255
                   : d < 1     ? static_cast<std::uint8_t>((1 - d) / 0.08f * 255)
                               : 0;
        }
    return t;
}

DrawQuad Rect(float x, float y, float w, float h, std::shared_ptr<Texture> texture) {
    DrawQuad q;
    q.corners[0] = {x, y}, q.corners[1] = {x + w, y}, q.corners[2] = {x + w, y + h},
    q.corners[3] = {x, y + h};
    // The source is the whole texture; its size must be read before the pointer is moved from
    // below.
    q.source = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    q.texture = std::move(texture);
    return q;
}

/// A backdrop drawn down from the canvas size, 11 × 12 bubbles drawn down from 128 pixels with
/// a glow on every fourth, a HUD of panels and texts; `moved` bubbles shifted by a pixel.
RenderList LevelPicture(int moved) {
    // Static, so all pictures share the same texture objects and differ only in where the moved
    // bubbles sit.
    static const auto backdrop = Gradient(1080, 1920, false), ball = Gradient(128, 128, true),
                      panel = Gradient(64, 64, true);
    RenderList list;
    list.viewportWidth = kW, list.viewportHeight = kH;
    list.commands.emplace_back(Rect(0, 0, kW, kH, backdrop));
    int n = 0;
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 11; ++col, ++n) {
            // n counts bubbles row by row, so moved = 11 shifts exactly the first row. Odd rows
            // sit 22 pixels further right.
            const float x = 22 + col * 45.f + (row % 2) * 22.f, y = 80 + row * 39.f + (n < moved ? 1.f : 0.f);
            list.commands.emplace_back(Rect(x, y, 49, 49, ball));
            if (n % 4 == 0) {
                // Placed from the bubble's own x and y, so it moves along with it; 8 pixels more
                // on each side turn 49 into 65.
                DrawQuad glow = Rect(x - 8, y - 8, 65, 65, ball);
                glow.blend = BlendMode::Additive;
                glow.tint = Color(1, 1, 1, 0.3f);
                list.commands.emplace_back(glow);
            }
        }
    for (int i = 0; i < 8; ++i) list.commands.emplace_back(Rect(20 + i * 64.f, 850, 56, 56, panel));
    for (const char* label : {"LEVEL 12", "Bubbles 96", "MOVES", "31"}) {
        DrawText text;
        text.text = label;
        // The command count spreads the labels over four heights: 174 commands come before the
        // first, and 174 % 4 = 2 gives y = 42; the next three get 58, 10 and 26.
        text.box = {20, 10 + static_cast<float>(list.commands.size() % 4) * 16, 200, 40};
        text.pixelSize = 22;
        text.bold = true;
        text.outline = Color::Black();
        text.outlineWidth = 2;
        list.commands.emplace_back(text);
    }
    return list;
}

struct Fixture {
    Fixture()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888)),
          renderer(hexpop::FontPath(hexpop::FontFace::Regular), hexpop::FontPath(hexpop::FontFace::Bold)) {}
    ~Fixture() { SDL_FreeSurface(surface); }
    SDL_Surface* surface;
    SurfaceRenderer renderer;
};

void BM_SurfaceWholeFrame(benchmark::State& state) {
    Fixture f;
    const RenderList list = LevelPicture(0);
    for (auto _ : state) {
        // The list stays the same here, so without this call the later passes would measure an
        // unchanged frame.
        f.renderer.ForgetTarget();
        benchmark::DoNotOptimize(f.renderer.Draw(list, {0, 0, kW, kH}, f.surface));
    }
}
BENCHMARK(BM_SurfaceWholeFrame)->Unit(benchmark::kMillisecond);

/// Frames alternating between two pictures that differ in `range(0)` bubbles.
void BM_SurfaceChangedBubbles(benchmark::State& state) {
    Fixture f;
    const RenderList a = LevelPicture(0), b = LevelPicture(static_cast<int>(state.range(0)));
    // Drawn once untimed, so the first timed frame, which is b, already follows a picture that
    // differs from it by the moved bubbles.
    f.renderer.Draw(a, {0, 0, kW, kH}, f.surface);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        benchmark::DoNotOptimize(f.renderer.Draw(flip ? b : a, {0, 0, kW, kH}, f.surface));
    }
}
// 0 makes both pictures equal, which is the unchanged frame; 1, 11 and 44 move one bubble, one row
// and four rows.
BENCHMARK(BM_SurfaceChangedBubbles)->Arg(0)->Arg(1)->Arg(11)->Arg(44)->Unit(benchmark::kMicrosecond);

}  // namespace
#endif

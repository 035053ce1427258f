/*
 * Paints icons in code from filled shapes. One function per icon stacks fills on its own square
 * canvas, later fills covering earlier ones, so the order of the calls decides what stays visible.
 * Draw turns the finished canvases into named sprites, and MenuButtons runs it once and hands out
 * the stored set. The painters share constants but no mutable state.
 */
#include "art/menu_button_art.h"

#include <cmath>
#include <string>

#include "art/shapes.h"

namespace art {

namespace {

constexpr float kPixelsPerUnit = 100;
// The painters use literal pixel coordinates laid out for this size, and kMid is half of it, so a
// new size means redoing them.
constexpr int kSize = 128;
constexpr P kMid{64, 64};
const Rgba kInk{0.25f, 0.14f, 0.36f, 1};

Canvas Wheel() {
    Canvas cv(kSize, kSize);
    cv.FillSolid([](P p) { return Circle(p, kMid, 56); }, kInk);
    cv.Fill([](P p) { return Circle(p, kMid, 50); },
            [](P p) {
                // The half turn moves atan2's range to 0..2π, so the slice index is never
                // negative.
                const float a = std::atan2(p.y - kMid.y, p.x - kMid.x) + kPi;
                // An angle of exactly 2π gives 6, which the remainder wraps to slice 0. A pixel
                // 30° below the rightward axis becomes 210°, so 3.5 truncates to slice 3 and hue
                // 0.5.
                const int slice = static_cast<int>(a / (kPi / 3)) % 6;
                return Hue(static_cast<float>(slice) / 6.f, 0.65f, 1.f);
            });
    // The spokes cover the slice borders: both fall on multiples of 60°, since the half turn above
    // is exactly three slices.
    for (int i = 0; i < 6; ++i) {
        const float a = kPi / 3 * static_cast<float>(i);
        const P end{kMid.x + std::cos(a) * 50, kMid.y + std::sin(a) * 50};
        cv.FillSolid([&](P p) { return Capsule(p, kMid, end, 1.6f); }, {1, 1, 1, 0.9f});
    }
    cv.FillSolid([](P p) { return Circle(p, kMid, 11); }, {1, 0.85f, 0.3f, 1});
    cv.FillSolid([](P p) { return Polygon(p, {{52, 2}, {76, 2}, {64, 24}}); }, {0.95f, 0.2f, 0.25f, 1});
    return cv;
}

Canvas Piggy() {
    Canvas cv(kSize, kSize);
    const Rgba pink{1, 0.62f, 0.72f, 1}, deep{0.86f, 0.4f, 0.52f, 1};
    for (float x : {38.f, 86.f}) cv.FillSolid([&](P p) { return RoundBox(p, {x, 104}, 9, 12, 4); }, deep);
    // The ear's two lower corners lie just inside the body's ellipse, so the body painted next
    // hides its base and leaves no gap.
    cv.FillSolid([](P p) { return Polygon(p, {{36, 34}, {50, 14}, {58, 38}}); }, deep);
    cv.Fill(
        [](P p) {
            return Ellipse(p, {62, 68}, 50, 40);
        },
        [&](P p) {
            return Mix(Rgba{1, 0.78f, 0.84f, 1}, pink, Smooth(30, 100, p.y));
        });
    cv.FillSolid([](P p) { return Ellipse(p, {110, 70}, 12, 15); }, deep);
    for (float y : {64.f, 76.f}) cv.FillSolid([&](P p) { return Circle(p, {111, y}, 3); }, kInk);
    cv.FillSolid([](P p) { return Circle(p, {84, 54}, 5); }, kInk);
    cv.FillSolid([](P p) { return Capsule(p, {46, 36}, {72, 36}, 3.5f); }, kInk);
    return cv;
}

Canvas Gear() {
    Canvas cv(kSize, kSize);
    cv.FillSolid(
        [](P p) {
            const float a = std::atan2(p.y - kMid.y, p.x - kMid.x);
            // cos(8a) peaks eight times per turn, giving eight teeth of radius 56 with gaps at
            // radius 44. A threshold above 0 makes the teeth narrower than the gaps.
            const float tooth = std::cos(a * 8) > 0.2f ? 56.f : 44.f;
            return Subtract(Len(p - kMid) - tooth, Circle(p, kMid, 18));
        },
        {1, 1, 1, 1});
    return cv;
}

Canvas Trophy() {
    Canvas cv(kSize, kSize);
    const Rgba gold{1, 0.8f, 0.2f, 1}, deep{0.8f, 0.52f, 0.08f, 1};
    // Painted before the cup, which covers the inner side of both rings and leaves handles.
    for (float x : {26.f, 102.f}) cv.FillSolid([&](P p) { return Ring(p, {x, 44}, 16, 7); }, deep);
    cv.Fill(
        [](P p) {
            return Union(RoundBox(p, {64, 30}, 38, 12, 3), Ellipse(p, {64, 44}, 38, 34));
        },
        [&](P p) {
            return Mix(Rgba{1, 0.95f, 0.6f, 1}, gold, Smooth(16, 80, p.x + p.y * 0.3f));
        });
    cv.FillSolid([](P p) { return RoundBox(p, {64, 88}, 8, 14, 2); }, deep);
    cv.FillSolid([](P p) { return RoundBox(p, {64, 110}, 34, 10, 4); }, deep);
    cv.FillSolid(
        [](P p) {
            return Polygon(p, RegularPoints({64, 46}, 18, 5, -kPi / 2, 8));
        },
        {1, 1, 1, 0.85f});
    return cv;
}

Canvas VideoCoin() {
    Canvas cv(kSize, kSize);
    cv.FillSolid([](P p) { return Circle(p, kMid, 56); }, {0.72f, 0.44f, 0.06f, 1});
    cv.Fill(
        [](P p) {
            // Raised 3 pixels inside the radius 56 disc, the face leaves a rim 3 wide at the top
            // and 9 at the bottom, which reads as thickness.
            return Circle(p, kMid + P{0, -3}, 50);
        },
        [](P p) {
            return Mix(Rgba{1, 0.93f, 0.5f, 1}, Rgba{0.98f, 0.7f, 0.15f, 1}, Smooth(10, 118, p.y));
        });
    cv.FillSolid([](P p) { return Polygon(p, {{50, 36}, {50, 88}, {92, 62}}); }, {0.9f, 0.25f, 0.2f, 1});
    return cv;
}

Canvas Heart() {
    Canvas cv(kSize, kSize);
    auto heart = [](P p) {
        // The triangle's upper corners sit on the circles' outlines: at y 58 a circle reaches
        // √(28² − 10²) ≈ 26 sideways, so 42 − 26 = 16 and 86 + 26 = 112. Move them together or the
        // sides get a step.
        return Union(Union(Circle(p, {42, 48}, 28), Circle(p, {86, 48}, 28)),
                     Polygon(p, {{16, 58}, {112, 58}, {64, 114}}));
    };
    cv.Fill(heart, [](P p) {
        return Mix(Rgba{1, 0.45f, 0.5f, 1}, Rgba{0.85f, 0.1f, 0.25f, 1}, Smooth(20, 110, p.y));
    });
    cv.FillSolid([](P p) { return Ellipse(p, {38, 40}, 10, 6); }, {1, 1, 1, 0.6f});
    return cv;
}

Canvas Mystery() {
    Canvas cv(kSize, kSize);
    cv.Fill([](P p) { return Circle(p, kMid, 58); },
            [](P p) {
                return Mix(Rgba{0.8f, 0.8f, 0.88f, 1}, Rgba{0.45f, 0.45f, 0.58f, 1}, Smooth(10, 120, p.y));
            });
    const std::vector<P> hook = ArcPoints({64, 48}, 18, -kPi, kPi * 0.45f, 16);
    std::vector<P> mark = hook;
    mark.push_back({64, 76});
    // Subtracting 7 from the distance to the line gives a stroke 14 wide. Its end at y 76 reaches
    // 83, leaving 5 pixels before the dot starts at 88.
    cv.FillSolid([&](P p) { return Polyline(p, mark) - 7; }, {1, 1, 1, 1});
    cv.FillSolid([](P p) { return Circle(p, {64, 96}, 8); }, {1, 1, 1, 1});
    return cv;
}

MenuButtonSprites Draw() {
    MenuButtonSprites s;
    s.wheel = Wheel().ToSprite("menu-wheel", kPixelsPerUnit);
    s.piggy = Piggy().ToSprite("menu-piggy", kPixelsPerUnit);
    s.gear = Gear().ToSprite("menu-gear", kPixelsPerUnit);
    s.trophy = Trophy().ToSprite("menu-trophy", kPixelsPerUnit);
    s.videoCoin = VideoCoin().ToSprite("menu-video-coin", kPixelsPerUnit);
    s.heart = Heart().ToSprite("menu-heart", kPixelsPerUnit);
    s.mystery = Mystery().ToSprite("menu-mystery", kPixelsPerUnit);
    return s;
}

}  // namespace

const MenuButtonSprites& MenuButtons() {
    // A function-local static is initialised once even when threads race to the first call, and
    // the returned reference stays valid until static destruction at exit.
    static const MenuButtonSprites sprites = Draw();
    return sprites;
}

}  // namespace art

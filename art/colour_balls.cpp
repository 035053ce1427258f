// Bubbles of the six play colours: plain, "+2"/"-2", ghost, paint, two-colour, colour-blind marks.

#include "art/ball_kinds.h"
#include "art/ball_painter.h"
#include "art/emblems.h"
#include "art/palette.h"

namespace art::kinds {

namespace {
constexpr int kSize = 128;
const Ball kBall{};
}  // namespace

// The gloss must follow the shaded ball, since later paint composites over earlier paint. The
// other bubbles here keep the same order, with their emblem in between.
Canvas Plain(Rgba base) {
    Canvas cv(kSize, kSize);
    SolidBall(cv, kBall, base);
    Gloss(cv, kBall);
    return cv;
}

Canvas MovesBall(Rgba base, bool plus) {
    Canvas cv(kSize, kSize);
    SolidBall(cv, kBall, base);
    // A darker inner ring marks the bubble as special even before the label is read.
    cv.FillSolid([](P p) { return Ring(p, kBall.c, 47, 3); }, WithAlpha(Scale(base, 0.55f), 0.6f));
    // A height of 40 matches the label's own 40-unit grid, so its scale is 1 and the minus bar
    // runs from x = 64 - 27 = 37 to 64 - 7 = 57.
    StrokeMark(cv, MovesLabel({64, 66}, 40, plus), 4.6f, {1, 1, 1, 1}, WithAlpha(Scale(base, 0.3f), 0.95f),
               3.2f);
    Gloss(cv, kBall, 0.8f);
    return cv;
}

Canvas Ghost(Rgba base) {
    Canvas cv(kSize, kSize);
    SolidBall(cv, kBall, base);
    auto ghost = [](P p) {
        float head = Circle(p, {64, 58}, 22);
        // The hem makes three full waves across the 44-pixel body, from x = 42 to 86, and swings
        // between y = 82 and y = 90.
        float wave = 86 + 4 * std::cos((p.x - 42) / 44 * 3 * 2 * kPi);
        // The maximum of the three terms intersects the side walls, the top at the head's centre
        // and the wavy hem. The hem term measures vertically, which overstates the distance on the
        // slopes, so it is scaled by 0.6 to keep the edge softening more even.
        float body = std::max({std::abs(p.x - 64) - 22, 58 - p.y, (p.y - wave) * 0.6f});
        return Union(head, body);
    };
    cv.FillSolid([&](P p) { return ghost(p) - 2.5f; }, WithAlpha(Scale(base, 0.35f), 0.8f));
    cv.Fill(ghost, [](P p) {
        return Rgba{Mix(1.f, 0.85f, Smooth(40, 90, p.y)), Mix(1.f, 0.88f, Smooth(40, 90, p.y)), 1, 0.96f};
    });
    Rgba eye{0.12f, 0.12f, 0.2f, 1};
    cv.FillSolid(
        [](P p) {
            return Union(Ellipse(p, {55, 58}, 4, 5.5f), Ellipse(p, {73, 58}, 4, 5.5f));
        },
        eye);
    cv.FillSolid([](P p) { return Ellipse(p, {64, 71}, 3.5f, 4.5f); }, eye);
    Gloss(cv, kBall, 0.9f);
    return cv;
}

Canvas Paint(Rgba base) {
    Canvas cv(kSize, kSize);
    SolidBall(cv, kBall, base);
    auto splash = [](P p) {
        P d = p - P{64, 66};
        float a = std::atan2(d.y, d.x);
        // The two sines add at most 4.5 + 2.5 = 7, so the radius stays between 14 and 28. The
        // coloured drop of radius 11 painted later therefore fits inside the white splash.
        float r = 21 + 4.5f * std::sin(5 * a) + 2.5f * std::sin(3 * a + 1.3f);
        float blob = (Len(d) - r) * 0.8f;
        float drops =
            Union(Circle(p, {93, 47}, 4.5f), Union(Circle(p, {36, 86}, 3.5f), Circle(p, {90, 90}, 3)));
        return Union(blob, drops);
    };
    cv.FillSolid([&](P p) { return splash(p) - 2.5f; }, WithAlpha(Scale(base, 0.35f), 0.85f));
    cv.FillSolid(splash, {1, 1, 1, 0.97f});
    Ball drop{{64, 66}, 11};
    SolidBall(cv, drop, base,
              {.rim = 0.3f, .bounce = 0.1f, .specular = 0.5f, .outlinePx = 1.5f, .outlineDark = 0.5f});
    Gloss(cv, kBall, 0.8f);
    return cv;
}

Canvas Duo(Rgba first, Rgba second) {
    Canvas cv(kSize, kSize);
    // Split along a slightly tilted line: first colour upper left, second lower right.
    const P n{0.8f, 0.6f};
    // One pixel measured in ball radii, the unit of u and v. The colours blend from -px to px, a
    // band two pixels wide.
    float px = 1.f / kBall.r;
    ShadeBall(cv, kBall, [&](float u, float v) {
        // The normal has length 1 (0.64 + 0.36), so s is the signed distance from the dividing
        // line. At u = v = -0.5 it is -0.7, which selects the first colour.
        float s = u * n.x + v * n.y;
        return Mix(first, second, Smooth(-px, px, s));
    });
    // The end points lie 70 pixels either way along the split, at (22, 120) and (106, 8), beyond
    // the ball. The intersection below trims the white line two pixels inside the rim.
    P a{64 - 70 * n.y, 64 + 70 * n.x}, b{64 + 70 * n.y, 64 - 70 * n.x};
    cv.FillSolid([&](P p) { return Intersect(Capsule(p, a, b, 1.6f), Circle(p, kBall.c, kBall.r - 2)); },
                 {1, 1, 1, 0.85f});
    Gloss(cv, kBall);
    return cv;
}

// The mark is drawn on an otherwise clear canvas, without a ball beneath it. Indices 0 to 4 have
// their own shapes; any other value gives the diagonal cross.
Canvas ColorBlindSymbol(int i) {
    Canvas cv(kSize, kSize);
    const P c{64, 66};
    const auto tri = RegularPoints(c + P{0, 3}, 20, 3, -kPi / 2);
    const auto diamond = RegularPoints(c, 19, 4, -kPi / 2);
    const auto star = StarPoints(c, 20, 9);
    auto shape = [&](P p) -> float {
        switch (i) {
            case 0:
                return Circle(p, c, 15);
            case 1:
                return Polygon(p, tri);
            case 2:
                return RoundBox(p, c, 14, 14, 2);
            case 3:
                return Polygon(p, diamond);
            case 4:
                return Polygon(p, star);
            default:
                return Union(Capsule(p, c + P{-12, -12}, c + P{12, 12}, 5),
                             Capsule(p, c + P{-12, 12}, c + P{12, -12}, 5));
        }
    };
    // A dark copy grown by three pixels goes underneath, so the white mark keeps an edge on pale
    // colours.
    cv.FillSolid([&](P p) { return shape(p) - 3; }, {0.1f, 0.1f, 0.15f, 0.7f});
    cv.FillSolid(shape, {1, 1, 1, 0.92f});
    return cv;
}

}  // namespace art::kinds

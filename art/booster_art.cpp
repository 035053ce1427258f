// Booster icons and bubbles, aim dots, the cell highlight and the glow and spark particles.

#include "art/ball_kinds.h"
#include "art/ball_painter.h"
#include "art/emblems.h"

namespace art::kinds {

namespace {
// The same side as kBallPixels. The painters below place shapes at fixed pixel positions around
// (64, 64), so changing this alone would push them off centre.
constexpr int kSize = 128;
const Ball kBall{};

std::vector<P> BoltPoints(P c, float s) {
    // A zig-zag bolt on a 100-unit grid centred at c.
    std::vector<P> pts{{8, -48}, {-22, 4}, {-2, 4}, {-12, 48}, {24, -10}, {4, -10}, {18, -48}};
    // Scales the grid to s pixels per 100 units: with c = (64, 64) and s = 112 the corner (8, -48)
    // lands at about (73, 10.2).
    for (P& p : pts) p = c + p * (s / 100);
    return pts;
}

void Bolt(Canvas& cv, P c, float s) {
    auto pts = BoltPoints(c, s);
    // Limits the work to the bolt's surroundings. The farthest corner lies about 0.513 s from c,
    // so at s = 84 the bolt with its outline reaches 46 pixels, inside the 50.4 given here.
    Bounds b = Around(c, s * 0.6f);
    cv.FillSolid([&](P p) { return Polygon(p, pts) - 3; }, {0.6f, 0.3f, 0, 1}, b);
    cv.Fill(
        [&](P p) { return Polygon(p, pts); },
        [&](P p) {
            return Mix(Rgba{1, 1, 0.6f, 1}, Rgba{1, 0.75f, 0.1f, 1}, Smooth(c.y - s / 2, c.y + s / 2, p.y));
        },
        b);
}

// Adds a four-pointed star to an existing canvas, pale in the middle and orange at the tips; the
// overload without parameters further down makes a separate particle picture.
void Spark(Canvas& cv, P c, float r) {
    auto star = RegularPoints(c, r, 4, 0, r * 0.3f);
    cv.Fill([&](P p) { return Polygon(p, star); },
            [&](P p) {
                return Mix(Rgba{1, 1, 0.8f, 1}, Rgba{1, 0.55f, 0.1f, 1}, Smooth(0, r, Len(p - c)));
            });
}

void Fuse(Canvas& cv, P from, P to, float bend) {
    std::vector<P> curve;
    for (int i = 0; i <= 10; ++i) {
        float t = i / 10.f;
        P mid = (from + to) * 0.5f + P{bend, -bend};
        P a = from + (mid - from) * t, b = mid + (to - mid) * t;
        curve.push_back(a + (b - a) * t);
    }
    // A brown stroke 6 pixels wide goes under a lighter one of 2.4, leaving a dark border on both
    // sides.
    cv.FillSolid([&](P p) { return Polyline(p, curve) - 3; }, {0.45f, 0.3f, 0.15f, 1});
    cv.FillSolid([&](P p) { return Polyline(p, curve) - 1.2f; }, {0.75f, 0.6f, 0.4f, 1});
}

// Nearly all measures follow the body's radius, so the icon and the launcher ball share this code.
// Callers place the body left of and below the centre to leave room for the fuse: with centre (60,
// 68) and radius 52 the spark reaches x = 119.8 and y = 3.5 on the 128-pixel canvas.
void Bomb(Canvas& cv, Ball body) {
    SolidBall(cv, body, {0.2f, 0.2f, 0.27f, 1},
              {.rim = 0.45f, .bounce = 0.3f, .specular = 0.6f, .outlinePx = 2.5f, .outlineDark = 0.4f});
    P capC = body.c + P{body.r * 0.55f, -body.r * 0.62f};
    cv.FillSolid(
        [&](P p) {
            // Turning the sample point about the cap's centre, instead of the box, draws the box
            // tilted by 45 degrees.
            P q = Rotate(p, capC, -kPi / 4);
            return RoundBox(q, capC, body.r * 0.2f, body.r * 0.13f, 2) - 1.5f;
        },
        {0.1f, 0.1f, 0.12f, 1});
    cv.FillSolid(
        [&](P p) {
            P q = Rotate(p, capC, -kPi / 4);
            return RoundBox(q, capC, body.r * 0.2f, body.r * 0.13f, 2);
        },
        {0.5f, 0.5f, 0.56f, 1});
    P fuseEnd = capC + P{body.r * 0.3f, -body.r * 0.32f};
    Fuse(cv, capC, fuseEnd, body.r * 0.1f);
    Spark(cv, fuseEnd, body.r * 0.3f);
    Gloss(cv, body, 0.9f);
}

// Draws the upper half of six nested rings, with c at the middle of the flat base. An outer radius
// of 58 and a band of 8 give ring radii from 54 down to 14, and a hole of radius 10.
void Rainbow(Canvas& cv, P c, float outer, float band) {
    const float mid = outer - band * 3, width = band * 6;
    // Above c the value p.y - c.y is negative, which counts as inside, so the intersection keeps
    // the upper half.
    auto arc = [&](P p) { return Intersect(Ring(p, c, mid, width), p.y - c.y); };
    cv.FillSolid([&](P p) { return arc(p) - 2.5f; }, {0.35f, 0.2f, 0.45f, 0.9f});
    for (int i = 0; i < 6; ++i) {
        float r = outer - band * (i + 0.5f);
        // The hue stops at about 0.65 of a turn, so the innermost band does not come back to the
        // outermost colour.
        Rgba col = Hue(i / 6.5f * 0.85f, 0.85f, 1);
        // The extra 0.6 makes neighbouring bands overlap, so their soft edges leave no dark seam;
        // the intersection with the arc trims what would spill past the outline.
        cv.FillSolid([&](P p) { return Intersect(Ring(p, c, r, band + 0.6f), arc(p)); }, col);
    }
}

/// A beam of light across the icon: a soft glow, a white-hot core and an arrow head at each end,
/// for the booster that clears the row it crosses.
void Beam(Canvas& cv, P c, float s) {
    // At s = 116 the bar is 62.6 long between its cap centres and 17.4 thick, and the glow reaches
    // about 59 pixels from the centre, just inside a 128-pixel canvas.
    const float half = s * 0.27f, core = s * 0.075f;
    auto bar = [&](P p) { return Capsule(p, c - P{half, 0}, c + P{half, 0}, core); };
    cv.Fill([&](P p) { return bar(p) - core * 2.2f; },
            [&](P p) {
                // Runs from 0 at the bar's edge to 1 where the glow ends; halfway out the alpha is
                // 0.55 × 0.25, about 0.14. The max holds it at 0 within the bar, where the
                // distance is negative.
                const float d = std::max(0.f, bar(p)) / (core * 2.2f);
                return Rgba{1, 0.45f, 0.3f, 0.55f * (1 - d) * (1 - d)};
            });
    for (float dir : {-1.f, 1.f}) {
        const P base = c + P{dir * half * 0.92f, 0};
        auto head =
            std::vector<P>{base + P{0, -s * 0.22f}, base + P{dir * s * 0.22f, 0}, base + P{0, s * 0.22f}};
        cv.FillSolid([&](P p) { return Polygon(p, head) - 3; }, {0.55f, 0.1f, 0.12f, 1});
        cv.Fill([&](P p) { return Polygon(p, head); },
                [&](P p) {
                    return Mix(Rgba{1, 0.95f, 0.7f, 1}, Rgba{1, 0.4f, 0.3f, 1},
                               Smooth(0, s * 0.19f, std::abs(p.y - c.y)));
                });
    }
    // Painted after the heads, so the bar covers their inner edges and the three parts join.
    cv.FillSolid([&](P p) { return bar(p) - 2.5f; }, {0.55f, 0.1f, 0.12f, 1});
    cv.Fill(bar, [&](P p) {
        return Mix(Rgba{1, 1, 0.95f, 1}, Rgba{1, 0.55f, 0.35f, 1}, Smooth(0, core, std::abs(p.y - c.y)));
    });
}
}  // namespace

// The index counts from 0 in the order of kBoosterNames, not from the bullet kind's 1. A value
// other than 0, 1 or 2 draws the beam.
Canvas BoosterIcon(int i) {
    Canvas cv(kSize, kSize);
    switch (i) {
        case 0:
            Bomb(cv, {{58, 70}, 42});
            break;
        case 1:
            Rainbow(cv, {64, 88}, 58, 8);
            break;
        case 2:
            Bolt(cv, {64, 64}, 112);
            break;
        default:
            Beam(cv, {64, 64}, 116);
            break;
    }
    return cv;
}

Canvas BoosterBall(int i) {
    Canvas cv(kSize, kSize);
    switch (i) {
        case 0:
            Bomb(cv, {{60, 68}, 52});
            break;
        case 1:
            ShadeBall(cv, kBall, [](float u, float v) {
                // Adding part of the radius to the angle twists the colour wedges into a swirl.
                // The angle term runs from -0.5 to 0.5, so the join on the left stays invisible if
                // Hue repeats after a whole turn.
                float a = std::atan2(v, u), r = std::sqrt(u * u + v * v);
                return Hue(a / (2 * kPi) + 0.35f * r, 0.8f, 1);
            });
            {
                const auto star = StarPoints({64, 66}, 20, 9);
                cv.FillSolid([&](P p) { return Polygon(p, star) - 2.5f; }, {0.3f, 0.2f, 0.4f, 0.7f});
                cv.FillSolid([&](P p) { return Polygon(p, star); }, {1, 1, 1, 0.95f});
            }
            Gloss(cv, kBall);
            break;
        case 2:
            SolidBall(cv, kBall, {0.25f, 0.25f, 0.7f, 1});
            Bolt(cv, {64, 64}, 84);
            Gloss(cv, kBall, 0.8f);
            break;
        default:
            // The beam is clipped to a circle 3 pixels smaller than the ball, which leaves the
            // ball's edge showing at both ends.
            SolidBall(cv, kBall, {0.95f, 0.3f, 0.35f, 1});
            // A bright beam across the middle with arrow heads.
            cv.Fill([](P p) { return Intersect(std::abs(p.y - 64) - 7, Circle(p, kBall.c, kBall.r - 3)); },
                    [](P p) {
                        return Mix(Rgba{1, 1, 0.9f, 1}, Rgba{1, 0.75f, 0.4f, 0.9f},
                                   Smooth(0, 7, std::abs(p.y - 64)));
                    });
            for (float dir : {-1.f, 1.f}) {
                // Mirroring with dir reverses the order in which the corners turn, so Polygon must
                // report the inside as negative for either direction.
                auto head = std::vector<P>{{64 + dir * 26, 48}, {64 + dir * 46, 64}, {64 + dir * 26, 80}};
                cv.FillSolid([&](P p) { return Polygon(p, head) - 2; }, {0.55f, 0.1f, 0.1f, 1});
                cv.FillSolid([&](P p) { return Polygon(p, head); }, {1, 1, 0.9f, 1});
            }
            Gloss(cv, kBall, 0.8f);
            break;
    }
    return cv;
}

Canvas AimDot(int i) {
    Canvas cv(32, 32);
    const Rgba colours[] = {{1, 0.45f, 0.15f, 1}, {1, 1, 1, 1}, {1, 0.95f, 0.3f, 1}, {1, 0.3f, 0.5f, 1}};
    // A negative index gives the plain white dot; other indices must stay below 4, the length of
    // the table.
    Rgba base = i < 0 ? Rgba{1, 1, 1, 1} : colours[i];
    P c{16, 16};
    cv.Fill([&](P p) { return Circle(p, c, 15); },
            [&](P p) {
                float r = Len(p - c) / 15;
                // At the rim, where r is 1, the alpha has dropped to about 0.02, so the halo ends
                // without an edge.
                return WithAlpha(base, 0.45f * std::exp(-r * r * 3));  // soft halo
            });
    cv.Fill([&](P p) { return Circle(p, c, 8); },
            [&](P p) {
                Rgba col = base;
                // The rainbow dot takes its hue from the angle around the centre; its white table
                // entry still colours the halo.
                if (i == 1) col = Hue(std::atan2(p.y - c.y, p.x - c.x) / (2 * kPi), 0.8f, 1);
                return Mix(Rgba{1, 1, 1, 1}, col, Smooth(0, 8, Len(p - c)));
            });
    return cv;
}

Canvas TileHighlight() {
    Canvas cv(kSize, kSize);
    // Starting at -π/2 puts a corner at the top, since y points down.
    auto hex = RegularPoints({64, 64}, 58, 6, -kPi / 2);
    cv.Fill([&](P p) { return Polygon(p, hex); },
            [&](P p) {
                float edge = -Polygon(p, hex);  // pixels inside the edge
                // The rim is brightest 4 pixels inside the edge, where the alpha is 1. It is about
                // 0.59 at the edge itself and settles at 0.3 towards the middle.
                float ring = std::exp(-(edge - 4) * (edge - 4) / 18.f);
                // A clear fill, so a tinted cell reads on the dark backdrop, under a bright rim.
                return Rgba{1, 1, 1, std::clamp(0.3f + 0.7f * ring, 0.f, 1.f)};
            });
    return cv;
}

Canvas Glow() {
    Canvas cv(64, 64);
    cv.Fill(
        [](P p) {
            return Circle(p, {32, 32}, 32);
        },
        [](P p) {
            float r = Len(p - P{32, 32}) / 32;
            // The exponential alone would still be about 0.01 at the rim; the second factor brings
            // it to exactly zero there.
            return Rgba{1, 1, 1, std::exp(-r * r * 4.5f) * (1 - Smooth(0.8f, 1, r))};
        });
    return cv;
}

Canvas Spark() {
    Canvas cv(64, 64);
    cv.Fill(
        [](P p) {
            return Circle(p, {32, 32}, 32);
        },
        [](P p) {
            P d = p - P{32, 32};
            float ax = std::abs(d.x) / 32, ay = std::abs(d.y) / 32;
            // The product of ax and ay is zero along both axes, which keeps the rays bright there,
            // and grows off them: at ax = ay = 0.25 the first factor is down to 0.08.
            float rays = std::exp(-ax * 40 * ay) * (1 - Smooth(0.2f, 1, std::max(ax, ay)));
            float core = std::exp(-(ax * ax + ay * ay) * 30);
            // Rays and core are both 1 at the centre, so the sum of 2 has to be capped.
            return Rgba{1, 1, 1, std::min(1.f, rays + core)};
        });
    return cv;
}

Canvas Shockwave() {
    Canvas cv(128, 128);
    const P c{64, 64};
    cv.Fill([&](P p) { return Circle(p, c, 64); },
            [&](P p) {
                // A bright leading edge with a softer glow trailing inside it.
                const float d = Len(p - c) / 64;
                // The edge peaks 56 pixels from the centre. There the trail adds about 0.19, which
                // is why the sum below is capped at 1, and the last factor clears the alpha before
                // the canvas ends.
                const float edge = std::exp(-std::pow((d - 0.88f) / 0.05f, 2.f));
                const float trail = std::exp(-std::pow((d - 0.75f) / 0.14f, 2.f)) * 0.45f;
                return Rgba{1, 1, 1, std::min(1.f, edge + trail) * (1 - Smooth(0.96f, 1, d))};
            });
    return cv;
}

}  // namespace art::kinds

/*
 * Paints the reward pictures on small canvases and turns them into sprites: four coin heaps, a
 * spin ticket and a burst of rays. Each painter layers distance shapes from back to front, so the
 * order of the calls decides what covers what. Build runs once, on the first call of Rewards; the
 * static result then lives as long as the process, and later calls return the same reference.
 */
#include "art/reward_sprites.h"

#include <string>
#include <vector>

#include "art/emblems.h"
#include "art/shapes.h"

namespace art {

namespace {

constexpr float kUiPixelsPerUnit = 100;
const Rgba kCoinEdge{0.72f, 0.44f, 0.06f, 1};
const Rgba kCoinLight{1, 0.93f, 0.5f, 1};
const Rgba kCoinDeep{0.98f, 0.7f, 0.15f, 1};
const Rgba kCoinMark{0.85f, 0.55f, 0.08f, 1};

engine::SpritePtr Make(const Canvas& cv, std::string name) {
    return cv.ToSprite(std::move(name), kUiPixelsPerUnit);
}

/// A coin lying flat, seen from the front and above: an elliptic face on a thin rim.
void FlatCoin(Canvas& cv, P c, float rx) {
    const float ry = rx * 0.42f, rim = rx * 0.2f;
    const Bounds b = Around(c + P{0, rim / 2}, rx + rim);
    cv.FillSolid(
        [&](P p) {
            // The rim is a second ellipse lower down, joined to the face by a box. With rx = 30
            // the ellipse sits 6 pixels below c and the box fills c.y to c.y + 6; the face painted
            // next covers the rest.
            return Union(Ellipse(p, c + P{0, rim}, rx, ry), RoundBox(p, c + P{0, rim / 2}, rx, rim / 2, 0));
        },
        kCoinEdge, b);
    // The height counts double in the gradient, since the face is so flat; the light then falls
    // from the upper left and not just from the left.
    cv.Fill(
        [&](P p) { return Ellipse(p, c, rx - 1.5f, ry - 1.5f); },
        [&](P p) { return Mix(kCoinLight, kCoinDeep, Smooth(c.x - rx, c.x + rx, p.x + (p.y - c.y) * 2)); },
        b);
    cv.FillSolid([&](P p) { return std::abs(Ellipse(p, c, rx * 0.66f, ry * 0.66f)) - 1.2f; },
                 WithAlpha(kCoinMark, 0.8f), b);
}

/// A coin standing up, facing the viewer (as the UI coin).
void StandingCoin(Canvas& cv, P c, float r) {
    const Bounds b = Around(c, r);
    cv.FillSolid([&](P p) { return Circle(p, c, r); }, kCoinEdge, b);
    cv.Fill(
        [&](P p) {
            // The face is smaller and slightly raised, so the edge looks thicker below. With r =
            // 40 it has radius 36 and sits 2.4 pixels up, leaving 1.6 pixels of edge at the top
            // and 6.4 at the bottom.
            return Circle(p, c + P{0, -r * 0.06f}, r * 0.9f);
        },
        [&](P p) { return Mix(kCoinLight, kCoinDeep, Smooth(c.y - r, c.y + r, p.y)); }, b);
    cv.FillSolid(
        [&](P p) {
            return Ring(p, c + P{0, -r * 0.06f}, r * 0.63f, r * 0.1f);
        },
        WithAlpha(kCoinMark, 0.8f), b);
    cv.FillSolid(
        [&](P p) {
            // Runs from -0.36 r to 0.24 r, so the bar's middle is at -0.06 r, the centre of the
            // raised face.
            return Capsule(p, c + P{0, -r * 0.36f}, c + P{0, r * 0.24f}, r * 0.13f);
        },
        kCoinMark, b);
    cv.FillSolid(
        [&](P p) {
            return Ellipse(p, c + P{-r * 0.38f, -r * 0.42f}, r * 0.18f, r * 0.1f);
        },
        {1, 1, 1, 0.55f}, b);
}

/// A stack of `count` flat coins standing on `base`.
void Stack(Canvas& cv, P base, float rx, int count) {
    // Built from the bottom up so that each coin overlaps the one below. Coins rise by 0.28 rx
    // (8.4 pixels for rx = 30) and sway 1.5 pixels left and right by turns to look hand-stacked.
    for (int i = 0; i < count; ++i) FlatCoin(cv, base + P{(i % 2 ? 1.5f : -1.5f), -i * rx * 0.28f}, rx);
}

/// Coin heaps, biggest first: stacks at the back, loose coins in front.
Canvas CoinPile(int size) {
    Canvas cv(192, 192);
    switch (size) {
        case 0:
            Stack(cv, {56, 132}, 30, 6);
            Stack(cv, {136, 136}, 30, 5);
            Stack(cv, {96, 150}, 32, 8);
            StandingCoin(cv, {46, 150}, 26);
            StandingCoin(cv, {150, 152}, 24);
            FlatCoin(cv, {96, 172}, 30);
            break;
        case 1:
            Stack(cv, {70, 140}, 32, 5);
            Stack(cv, {124, 148}, 32, 3);
            StandingCoin(cv, {98, 150}, 30);
            break;
        case 2:
            Stack(cv, {88, 146}, 34, 4);
            StandingCoin(cv, {124, 138}, 34);
            break;
        // Size 3, the smallest heap, and any value outside 0 to 2: two coins, the right one in
        // front.
        default:
            StandingCoin(cv, {78, 100}, 40);
            StandingCoin(cv, {116, 114}, 40);
            break;
    }
    return cv;
}

/// A ticket: a pink card with round notches, a dashed tear line and a small spin wheel.
Canvas SpinTicket() {
    Canvas cv(192, 128);
    const P c{96, 64};
    // A negative grow shrinks the card but widens the notches, so the dark border follows them
    // too. At -4 the border is 4 pixels along the straight edges and up to 8 at a notch's deepest
    // point, where the radius goes from 14 to 18 and the centre moves in by 4.
    auto card = [c](P p, float grow) {
        float d = RoundBox(p, c, 88 + grow, 52 + grow, 14);
        d = Subtract(d, Circle(p, {c.x - 88 - grow, c.y}, 14 - grow));
        return Subtract(d, Circle(p, {c.x + 88 + grow, c.y}, 14 - grow));
    };
    cv.FillSolid([&](P p) { return card(p, 0); }, {0.45f, 0.1f, 0.32f, 1});
    cv.Fill([&](P p) { return card(p, -4); },
            [](P p) {
                return Mix(Rgba{1, 0.55f, 0.7f, 1}, Rgba{0.86f, 0.22f, 0.5f, 1}, Smooth(16, 116, p.y));
            });
    // Tear line: short dashes down the left third.
    for (int i = 0; i < 7; ++i) {
        const float y = 22 + i * 14.f;
        // Each dash is 6 pixels plus a round cap of 2 at both ends, so a step of 14 leaves gaps of
        // 4.
        cv.FillSolid([&](P p) { return Capsule(p, {58, y}, {58, y + 6}, 2); }, {1, 0.9f, 0.95f, 0.85f});
    }
    DrawStar(cv, {32, 64}, 18, true);
    // The wheel: six coloured wedges in a gold rim with a hub.
    const P w{126, 64};
    const float r = 36;
    cv.FillSolid([&](P p) { return Circle(p, w, r + 5); }, {0.55f, 0.3f, 0.05f, 1});
    cv.FillSolid([&](P p) { return Circle(p, w, r + 2); }, {1, 0.82f, 0.3f, 1});
    cv.Fill([&](P p) { return Circle(p, w, r - 1); },
            [&](P p) {
                const float a = std::atan2(p.y - w.y, p.x - w.x) + kPi;
                // Adding pi above makes the angle run from 0 to 2 pi, so the index is never
                // negative; the remainder folds the far end, 6, back to wedge 0. Straight right
                // gives 3, hue 0.5.
                const int wedge = static_cast<int>(a / (2 * kPi) * 6) % 6;
                return Hue(wedge / 6.f, 0.6f, 1);
            },
            Around(w, r));
    cv.FillSolid([&](P p) { return Circle(p, w, 8); }, {1, 0.95f, 0.8f, 1});
    // The pointer at the top of the wheel.
    cv.FillSolid(
        [&](P p) {
            // Points down, its tip 8 pixels inside the wheel's radius, and is drawn last to lie
            // over the gold rim.
            return Polygon(p, {{w.x - 8, w.y - r - 8}, {w.x + 8, w.y - r - 8}, {w.x, w.y - r + 8}});
        },
        {0.95f, 0.25f, 0.25f, 1}, Around({w.x, w.y - r}, 12));
    return cv;
}

/// Twelve wedges of white light around the centre, fading out with distance.
Canvas Rays() {
    Canvas cv(256, 256);
    const P c{128, 128};
    cv.Fill([c](P p) { return Circle(p, c, 126); },
            [c](P p) {
                const float a = std::atan2(p.y - c.y, p.x - c.x);
                // Twelve crests, one every 30 degrees; a whole multiple of the angle leaves no
                // seam where atan2 wraps.
                const float wedge = 0.5f + 0.5f * std::cos(a * 12);
                // Reaches zero at 126, the radius of the disc, so the light ends without a visible
                // edge.
                const float fade = 1 - Smooth(20, 126, Len(p - c));
                const float glow = 1 - Smooth(0, 70, Len(p - c));
                // The colour stays white and only alpha varies. At the very centre the glow alone
                // gives 0.45 between rays and the sum reaches 1 on a ray; beyond 70 pixels only
                // the rays remain.
                return Rgba{
                    1, 1, 1,
                    std::clamp(fade * (0.55f * Smooth(0.35f, 0.75f, wedge) + 0.45f * glow), 0.f, 1.f)};
            });
    return cv;
}

RewardSprites Build() {
    RewardSprites s;
    for (int i = 0; i < 4; ++i)
        s.coinPile[static_cast<std::size_t>(i)] = Make(CoinPile(i), "reward_coins_" + std::to_string(i));
    s.spinTicket = Make(SpinTicket(), "reward_spin_ticket");
    s.rays = Make(Rays(), "reward_rays");
    return s;
}

}  // namespace

const RewardSprites& Rewards() {
    static const RewardSprites sprites = Build();
    return sprites;
}

}  // namespace art

/*
 * Paints the reward pictures in code and hands them out as one set of sprites. The painters work
 * on canvases of fixed pixel size and lay shapes from back to front, so a later fill covers an
 * earlier one and reordering them changes the picture. Build wraps the finished canvases as named
 * sprites, and LiveRewards runs it once, on first use. Coordinates are pixels with y growing
 * downward.
 */
#include "art/live_reward_art.h"

#include <cmath>
#include <string>

#include "art/shapes.h"

namespace art {

namespace {

constexpr float kUiPixelsPerUnit = 100;
const Rgba kInk{0.3f, 0.1f, 0.35f, 1};
const Rgba kGold{1, 0.8f, 0.25f, 1};
const Rgba kGoldDeep{0.85f, 0.55f, 0.08f, 1};

// At 100 pixels per unit the 512-pixel wheel comes out 5.12 units wide, so resizing a canvas also
// resizes its sprite.
engine::SpritePtr Make(const Canvas& cv, std::string name) {
    return cv.ToSprite(std::move(name), kUiPixelsPerUnit);
}

Canvas Tick() {
    Canvas cv(96, 96);
    cv.FillSolid([](P p) { return Circle(p, {48, 48}, 44); }, {0.1f, 0.45f, 0.15f, 1});
    // The face sits 2 pixels higher than the rim, so the dark edge is 3 pixels thick at the top (4
    // to 7) and 7 at the bottom (85 to 92).
    cv.Fill(
        [](P p) {
            return Circle(p, {48, 46}, 39);
        },
        [](P p) {
            return Mix(Rgba{0.45f, 0.9f, 0.35f, 1}, Rgba{0.15f, 0.65f, 0.2f, 1}, Smooth(10, 86, p.y));
        });
    cv.FillSolid([](P p) { return Polyline(p, {{26, 48}, {42, 64}, {70, 32}}) - 7; }, {1, 1, 1, 1});
    return cv;
}

Canvas Cover() {
    Canvas cv(128, 128);
    cv.FillSolid([](P p) { return RoundBox(p, {64, 64}, 60, 60, 18); }, kInk);
    cv.Fill(
        [](P p) {
            return RoundBox(p, {64, 62}, 54, 54, 14);
        },
        [](P p) {
            return Mix(Rgba{0.62f, 0.42f, 0.95f, 1}, Rgba{0.42f, 0.25f, 0.78f, 1}, Smooth(8, 120, p.y));
        });
    // A question mark: a hook and a dot.
    const std::vector<P> hook = ArcPoints({64, 46}, 17, -kPi, kPi * 0.45f, 16);
    // Arc and stem form one polyline, so the stroke has no break where they meet. The stem ends at
    // row 78; with 7 pixels of stroke it reaches 85, 3 short of the dot's top at 88.
    std::vector<P> mark = hook;
    mark.push_back({64, 70});
    mark.push_back({64, 78});
    cv.FillSolid([&](P p) { return Polyline(p, mark) - 7; }, {1, 0.95f, 0.7f, 1});
    cv.FillSolid([](P p) { return Circle(p, {64, 96}, 8); }, {1, 0.95f, 0.7f, 1});
    return cv;
}

// The wheel's segments, from the top anticlockwise, in pixel space (y down): segment k's middle
// lies at angle -pi/2 - k·36°.
Canvas Wheel() {
    Canvas cv(512, 512);
    const P c{256, 256};
    const float outer = 250, rim = 22, face = outer - rim;
    const Rgba colours[2][2] = {{{1, 0.45f, 0.4f, 1}, {0.9f, 0.25f, 0.3f, 1}},
                                {{0.35f, 0.7f, 1, 1}, {0.2f, 0.45f, 0.9f, 1}}};
    const Rgba third[2] = {{1, 0.85f, 0.35f, 1}, {0.95f, 0.65f, 0.15f, 1}};
    const float step = 2 * kPi / kWheelSegments;
    // Nested discs: ink to radius 250, gold to 246, the face to 228, which leaves an 18-pixel gold
    // band for the bulbs.
    cv.FillSolid([&](P p) { return Circle(p, c, outer); }, kInk);
    cv.Fill([&](P p) { return Circle(p, c, outer - 4); },
            [&](P p) { return Mix(kGold, kGoldDeep, Smooth(0, 512, p.y)); });
    cv.Fill([&](P p) { return Circle(p, c, face); },
            [&](P p) {
                // Anticlockwise angle from the top, in segments.
                const float a = std::atan2(-(p.x - c.x), -(p.y - c.y));
                // The half centres segment 0 on the top: 36° anticlockwise gives 1.5, inside
                // segment 1, and 36° clockwise gives -0.5.
                float s = a / step + 0.5f;
                // Brings negative values round: -0.5 becomes 9.5, segment 9. A tiny negative can
                // round to exactly 10, which the modulo below turns into 0.
                s = s - std::floor(s / kWheelSegments) * kWheelSegments;
                const int k = static_cast<int>(s) % kWheelSegments;
                const float r = Len(p - c) / face;
                // Segments 0 and 5 are gold and the others go by parity, so neighbours differ even
                // where the count wraps: 4 red, 5 gold, 6 red; 9 blue, 0 gold, 1 blue. Another
                // segment count needs this checked again.
                const Rgba* pair = k % 5 == 0 ? third : colours[k % 2];
                Rgba col = Mix(pair[0], pair[1], Smooth(0.3f, 1.f, r));
                // Thin light lines between the segments.
                const float edge = std::abs(s - std::floor(s) - 0.5f);  // 0.5 at a border
                // The second factor fades the lines out towards the centre, where the ten borders
                // crowd together.
                const float line = Smooth(0.47f, 0.5f, edge) * Smooth(0.15f, 0.25f, r);
                return Mix(col, Rgba{1, 0.97f, 0.85f, 1}, line * 0.9f);
            });
    // Bulbs around the rim.
    for (int i = 0; i < kWheelSegments * 2; ++i) {
        const float a = -kPi / 2 + static_cast<float>(i) * step / 2;
        // Radius 237 is the middle of the gold band, and a 7.5-pixel bulb leaves 1.5 pixels free
        // on either side. Even bulbs fall on segment middles, odd ones on borders.
        const P b = c + P{std::cos(a), std::sin(a)} * (outer - rim / 2 - 2);
        cv.FillSolid([&](P p) { return Circle(p, b, 7.5f); },
                     i % 2 ? Rgba{1, 1, 0.85f, 1} : Rgba{1, 0.6f, 0.3f, 1});
    }
    // A soft shine on the upper half.
    cv.FillSolid(
        [&](P p) {
            return Intersect(Circle(p, c, face), Ellipse(p, c + P{0, -90}, 180, 120));
        },
        {1, 1, 1, 0.1f});
    return cv;
}

Canvas Pointer() {
    Canvas cv(96, 128);
    const std::vector<P> outline{{48, 122}, {10, 40}, {20, 14}, {48, 4}, {76, 14}, {86, 40}};
    cv.FillSolid([&](P p) { return Polygon(p, outline) - 2; }, kInk);
    const std::vector<P> body{{48, 112}, {16, 40}, {24, 19}, {48, 10}, {72, 19}, {80, 40}};
    cv.Fill([&](P p) { return Polygon(p, body); },
            [](P p) {
                return Mix(Rgba{1, 0.4f, 0.35f, 1}, Rgba{0.8f, 0.1f, 0.15f, 1},
                           Smooth(10, 110, p.x + p.y * 0.3f));
            });
    cv.FillSolid([](P p) { return Circle(p, {48, 36}, 11); }, kGold);
    return cv;
}

Canvas Hub() {
    Canvas cv(128, 128);
    cv.FillSolid([](P p) { return Circle(p, {64, 64}, 60); }, kInk);
    cv.Fill(
        [](P p) {
            return Circle(p, {64, 62}, 54);
        },
        [](P p) {
            return Mix(Rgba{1, 0.95f, 0.6f, 1}, kGoldDeep, Smooth(10, 118, p.y));
        });
    cv.FillSolid(
        [](P p) {
            return Polygon(p, RegularPoints({64, 62}, 34, 5, -kPi / 2, 15));
        },
        {1, 1, 1, 0.9f});
    return cv;
}

// Both states share the body, bands and lock, so swapping the two sprites moves nothing but the
// lid. The coordinates are fixed and reach row 108, so the canvas must be at least that tall.
void Chest(Canvas& cv, bool open) {
    const Rgba wood{0.75f, 0.4f, 0.15f, 1}, woodDeep{0.5f, 0.22f, 0.08f, 1};
    // Body.
    cv.FillSolid([](P p) { return RoundBox(p, {64, 78}, 56, 30, 8); }, kInk);
    cv.Fill(
        [](P p) {
            return RoundBox(p, {64, 78}, 52, 26, 6);
        },
        [&](P p) { return Mix(wood, woodDeep, Smooth(52, 106, p.y)); });
    if (open) {
        // Light from inside and the lid thrown back.
        cv.FillSolid([](P p) { return Ellipse(p, {64, 50}, 48, 12); }, {1, 0.95f, 0.55f, 1});
        cv.FillSolid([](P p) { return Ellipse(p, {64, 30}, 40, 26); }, {1, 0.95f, 0.6f, 0.35f});
        cv.FillSolid([](P p) { return RoundBox(p, {64, 22}, 52, 14, 8); }, kInk);
        cv.Fill([](P p) { return RoundBox(p, {64, 22}, 48, 10, 6); }, [&](P) { return woodDeep; });
    } else {
        // The shut lid reaches down to row 62 over a body that starts at 48, so it has to be
        // painted after the body.
        cv.FillSolid([](P p) { return RoundBox(p, {64, 42}, 58, 20, 12); }, kInk);
        cv.Fill(
            [](P p) {
                return RoundBox(p, {64, 42}, 54, 16, 10);
            },
            [&](P p) {
                return Mix(Rgba{0.9f, 0.52f, 0.2f, 1}, wood, Smooth(26, 58, p.y));
            });
    }
    // Gold bands and the lock.
    for (float x : {30.f, 98.f})
        cv.FillSolid(
            [&](P p) {
                // Open, the bands cover the body alone, rows 50 to 106; shut, they start at row 18
                // and run over the lid too.
                return RoundBox(p, {x, open ? 78.f : 62.f}, 5, open ? 28.f : 44.f, 2);
            },
            kGold);
    cv.FillSolid([](P p) { return RoundBox(p, {64, 64}, 11, 13, 3); }, kInk);
    cv.FillSolid([](P p) { return RoundBox(p, {64, 64}, 8, 10, 2); }, kGold);
}

Canvas ChestShut() {
    Canvas cv(128, 112);
    Chest(cv, false);
    return cv;
}

Canvas ChestOpen() {
    Canvas cv(128, 112);
    Chest(cv, true);
    return cv;
}

Canvas SlotFrame() {
    Canvas cv(192, 192);
    cv.FillSolid(
        [](P p) {
            return Subtract(RoundBox(p, {96, 96}, 92, 92, 26), RoundBox(p, {96, 96}, 70, 70, 14));
        },
        kInk);
    cv.Fill(
        [](P p) {
            return Subtract(RoundBox(p, {96, 96}, 87, 87, 22), RoundBox(p, {96, 96}, 74, 74, 16));
        },
        [](P p) { return Mix(kGold, kGoldDeep, Smooth(0, 192, p.y)); });
    return cv;
}

LiveRewardSprites Build() {
    LiveRewardSprites s;
    s.tick = Make(Tick(), "live_tick");
    s.cover = Make(Cover(), "live_cover");
    s.wheel = Make(Wheel(), "live_wheel");
    s.pointer = Make(Pointer(), "live_pointer");
    s.hub = Make(Hub(), "live_hub");
    s.chestShut = Make(ChestShut(), "live_chest_shut");
    s.chestOpen = Make(ChestOpen(), "live_chest_open");
    s.slotFrame = Make(SlotFrame(), "live_slot_frame");
    return s;
}

}  // namespace

const LiveRewardSprites& LiveRewards() {
    static const LiveRewardSprites sprites = Build();
    return sprites;
}

}  // namespace art

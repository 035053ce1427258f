/*
 * Paints the gift cards, the video badges and the album cells from signed distance shapes, and
 * hands them out as sprites. Each painter returns a finished canvas, which Make turns into a named
 * sprite, and Build runs the painters when Bonus is first called. Within a picture the order of
 * the fills is the stacking order, because a fill composites over what is already there: dark
 * bases come first, then faces, then marks and highlights.
 */
#include "art/bonus_art.h"

#include <cmath>
#include <string>

#include "art/shapes.h"

namespace art {

namespace {

// At this scale a 180 × 190 card measures 1.8 × 1.9 units; the ball sprites use 128 pixels per
// unit instead.
constexpr float kUiPixelsPerUnit = 100;
const Rgba kInk{0.3f, 0.1f, 0.35f, 1};
const Rgba kGold{1, 0.82f, 0.28f, 1};
const Rgba kGoldDeep{0.85f, 0.55f, 0.08f, 1};

engine::SpritePtr Make(const Canvas& cv, std::string name) {
    return cv.ToSprite(std::move(name), kUiPixelsPerUnit);
}

/// A rounded card with a dark rim, a vertical gradient and a soft light at its top.
Canvas Card(int w, int h, Rgba top, Rgba bottom, Rgba rim) {
    // The rim stops 3 pixels short of the canvas so its soft edge is not cut. The face is inset 6
    // more: for a width of 180 the half widths are 87 and 81.
    Canvas cv(w, h);
    const P c{w / 2.f, h / 2.f};
    const float hx = w / 2.f - 3, hy = h / 2.f - 3;
    cv.FillSolid([&](P p) { return RoundBox(p, c, hx, hy, 26); }, rim);
    cv.Fill([&](P p) { return RoundBox(p, c, hx - 6, hy - 6, 21); },
            [&](P p) { return Mix(top, bottom, Smooth(0, static_cast<float>(h), p.y)); });
    // Positions follow the card's size: at 190 high the light spans y 19 to 65, well inside the
    // face, so it needs no clipping.
    cv.FillSolid([&](P p) { return Ellipse(p, {c.x, h * 0.22f}, w * 0.36f, h * 0.12f); }, {1, 1, 1, 0.18f});
    return cv;
}

// The red face is smaller than the dark disc and sits 2 pixels higher, so the dark rim is 3 pixels
// wide at the top and 7 at the bottom, which reads as thickness.
Canvas VideoMark() {
    Canvas cv(96, 96);
    cv.FillSolid([](P p) { return Circle(p, {48, 48}, 45); }, {0.45f, 0.05f, 0.1f, 1});
    cv.Fill(
        [](P p) {
            return Circle(p, {48, 46}, 40);
        },
        [](P p) {
            return Mix(Rgba{1, 0.42f, 0.4f, 1}, Rgba{0.85f, 0.12f, 0.2f, 1}, Smooth(8, 88, p.y));
        });
    const std::vector<P> play{{38, 28}, {38, 66}, {70, 47}};
    // Taking 2 from the distance moves the triangle's edge out by 2 pixels.
    cv.FillSolid([&](P p) { return Polygon(p, play) - 2; }, {1, 1, 1, 1});
    return cv;
}

// Draws onto the caller's canvas, over whatever is there. Apart from the small fixed offsets,
// sizes follow r: with r = 30 the inner ring has radius 20.4 and the bar is 7.2 wide.
void Coin(Canvas& cv, P c, float r) {
    cv.FillSolid([&](P p) { return Circle(p, c, r); }, kGoldDeep);
    cv.Fill(
        [&](P p) {
            return Circle(p, c + P{0, -1.5f}, r - 3);
        },
        [&](P p) {
            return Mix(Rgba{1, 0.93f, 0.5f, 1}, kGold, Smooth(c.y - r, c.y + r, p.y));
        });
    cv.FillSolid([&](P p) { return Ring(p, c + P{0, -1.5f}, r * 0.68f, 3); }, WithAlpha(kGoldDeep, 0.8f));
    cv.FillSolid(
        [&](P p) {
            return RoundBox(p, c + P{0, -1.5f}, r * 0.12f, r * 0.4f, 2);
        },
        WithAlpha(kGoldDeep, 0.9f));
}

Canvas CoinVideo() {
    Canvas cv(192, 160);
    // A film frame: a dark strip with sprocket holes, the coin in its window.
    cv.FillSolid([](P p) { return RoundBox(p, {96, 80}, 88, 66, 14); }, kInk);
    cv.FillSolid([](P p) { return RoundBox(p, {96, 80}, 82, 60, 10); }, {0.2f, 0.16f, 0.3f, 1});
    for (int i = 0; i < 6; ++i) {
        // Six holes 26.4 apart run from x = 30 to 162, symmetric about the frame's middle at 96.
        const float x = 30 + static_cast<float>(i) * 26.4f;
        cv.FillSolid(
            [&](P p) {
                return Union(RoundBox(p, {x, 30}, 7, 5, 2), RoundBox(p, {x, 130}, 7, 5, 2));
            },
            {0.95f, 0.9f, 1, 0.85f});
    }
    cv.Fill(
        [](P p) {
            return RoundBox(p, {96, 80}, 70, 36, 6);
        },
        [](P p) {
            return Mix(Rgba{0.55f, 0.85f, 1, 1}, Rgba{0.25f, 0.5f, 0.95f, 1}, Smooth(44, 116, p.y));
        });
    // The coin spans x 50 to 110 and the triangle starts near 122, so both fit side by side in the
    // window, which runs from 26 to 166.
    Coin(cv, {80, 80}, 30);
    const std::vector<P> play{{124, 62}, {124, 98}, {152, 80}};
    cv.FillSolid([&](P p) { return Polygon(p, play) - 1.5f; }, {1, 1, 1, 1});
    return cv;
}

Canvas SuperCoins() {
    Canvas cv(192, 160);
    // The bottom row comes first, so each higher coin overlaps those below it.
    const P heap[] = {{56, 126}, {96, 130}, {136, 126}, {76, 106}, {116, 106}, {96, 84}};
    for (P c : heap) Coin(cv, c, 26);
    // A crown over the heap.
    const std::vector<P> crown{{54, 62}, {54, 30}, {76, 46}, {96, 18}, {116, 46}, {138, 30}, {138, 62}};
    // Drawn after the coins: the crown's base reaches y = 65 with its outline and covers the top
    // coin's upper edge at 58.
    cv.FillSolid([&](P p) { return Polygon(p, crown) - 3; }, kGoldDeep);
    cv.Fill([&](P p) { return Polygon(p, crown); },
            [](P p) {
                return Mix(Rgba{1, 0.95f, 0.55f, 1}, kGold, Smooth(18, 62, p.y));
            });
    for (P gem : {P{76, 52}, P{96, 48}, P{116, 52}})
        cv.FillSolid([&](P p) { return Circle(p, gem, 5); }, {0.9f, 0.2f, 0.35f, 1});
    return cv;
}

// Both states share the size and the outline of the card, so one can replace the other in place.
Canvas Cell(bool lit) {
    Canvas cv(200, 240);
    const P c{100, 120};
    const Rgba rim = lit ? Rgba{0.85f, 0.55f, 0.15f, 1} : Rgba{0.12f, 0.1f, 0.2f, 1};
    cv.FillSolid([&](P p) { return RoundBox(p, c, 97, 117, 28); }, rim);
    cv.Fill([&](P p) { return RoundBox(p, c, 90, 110, 23); },
            [&](P p) {
                const Rgba top = lit ? Rgba{1, 0.97f, 0.85f, 1} : Rgba{0.3f, 0.26f, 0.45f, 1};
                const Rgba low = lit ? Rgba{1, 0.8f, 0.55f, 1} : Rgba{0.18f, 0.15f, 0.3f, 1};
                return Mix(top, low, Smooth(10, 230, p.y));
            });
    // The stage: an ellipse the friend stands on, a spotlight cone above it when lit.
    if (lit)
        cv.Fill(
            [&](P p) {
                // The light fades to nothing at y = 200, where the cone ends, so its base leaves
                // no visible line.
                return Polygon(p, {{70, 14}, {130, 14}, {178, 200}, {22, 200}});
            },
            [](P p) {
                return Rgba{1, 1, 1, 0.35f * (1 - Smooth(14, 200, p.y))};
            });
    cv.FillSolid(
        [&](P p) {
            return Ellipse(p, {100, 196}, 70, 16);
        },
        lit ? Rgba{0.95f, 0.6f, 0.25f, 0.7f} : Rgba{0.08f, 0.06f, 0.14f, 0.8f});
    if (!lit) {
        // A dim glass bubble with a question mark: someone still waits in a level.
        cv.FillSolid([](P p) { return Circle(p, {100, 118}, 56); }, {0.45f, 0.42f, 0.62f, 0.55f});
        cv.FillSolid([](P p) { return Ring(p, {100, 118}, 56, 4); }, {0.75f, 0.72f, 0.9f, 0.6f});
        // With y pointing down, the arc runs from the left over the top to just short of the
        // bottom; the two added points lead it into the stem.
        std::vector<P> mark = ArcPoints({100, 104}, 16, -kPi, kPi * 0.45f, 16);
        mark.push_back({100, 126});
        mark.push_back({100, 132});
        // A distance of 6 around the line gives a stroke 12 pixels thick. It ends at y = 138,
        // leaving a gap before the dot, which starts at 143.
        cv.FillSolid([&](P p) { return Polyline(p, mark) - 6; }, {0.85f, 0.82f, 1, 0.9f});
        cv.FillSolid([](P p) { return Circle(p, {100, 150}, 7); }, {0.85f, 0.82f, 1, 0.9f});
    }
    return cv;
}

BonusSprites Build() {
    BonusSprites s;
    s.cardFree = Make(Card(180, 190, {1, 0.93f, 0.62f, 1}, {1, 0.7f, 0.3f, 1}, {0.75f, 0.42f, 0.1f, 1}),
                      "bonus-card-free");
    s.cardVideo =
        Make(Card(180, 190, {0.62f, 0.82f, 1, 1}, {0.32f, 0.48f, 0.95f, 1}, {0.15f, 0.2f, 0.55f, 1}),
             "bonus-card-video");
    s.videoMark = Make(VideoMark(), "bonus-video-mark");
    s.coinVideo = Make(CoinVideo(), "coin-video");
    s.superCoins = Make(SuperCoins(), "coin-video-super");
    s.cellLit = Make(Cell(true), "rescue-cell-lit");
    s.cellDark = Make(Cell(false), "rescue-cell-dark");
    return s;
}

}  // namespace

const BonusSprites& Bonus() {
    // A function-local static is initialized once, even with several threads calling, and the
    // returned reference stays valid until the process shuts down.
    static const BonusSprites sprites = Build();
    return sprites;
}

}  // namespace art

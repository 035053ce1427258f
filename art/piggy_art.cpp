/*
 * Paints three small pictures from signed distance shapes and hands them out as one shared set of
 * sprites. Each painter makes its own canvas and lays shapes on it in order, so a later shape
 * covers an earlier one and translucent colours serve as shade and shine. Piggy() runs the
 * painters once, on its first call, and keeps the finished sprites.
 */
#include "art/piggy_art.h"

#include "art/shapes.h"

namespace art {

namespace {

constexpr float kPixelsPerUnit = 100;
const Rgba kInk{0.25f, 0.14f, 0.36f, 1};
const Rgba kPinkLight{1, 0.82f, 0.87f, 1};
const Rgba kPink{1, 0.6f, 0.71f, 1};
const Rgba kPinkDeep{0.84f, 0.36f, 0.5f, 1};

Canvas Bank() {
    Canvas cv(320, 256);
    // Legs and the far ear first: the body overlaps them.
    for (float x : {92.f, 136.f, 196.f, 236.f})
        cv.FillSolid([&](P p) { return RoundBox(p, {x, 214}, 17, 26, 8); }, kPinkDeep);
    cv.FillSolid([](P p) { return Polygon(p, {{196, 70}, {214, 26}, {232, 78}}); }, kPinkDeep);
    // Curly tail.
    cv.FillSolid(
        [](P p) {
            // The arc is a bare line with no inside; subtracting 4 gives it a body 4 pixels to
            // each side.
            return Polyline(p, ArcPoints({40, 120}, 14, -kPi * 0.1f, kPi * 1.5f, 18)) - 4;
        },
        kPinkDeep);
    // The body: lit from the upper left.
    cv.Fill(
        [](P p) {
            return Ellipse(p, {160, 134}, 112, 90);
        },
        [](P p) { return Mix(kPinkLight, kPink, Smooth(50, 210, p.y + (p.x - 160) * 0.35f)); });
    // The absolute distance turns the filled ellipse into its outline. Ellipse scales by the
    // smaller radius, so the line reaches 2.5 pixels to each side at top and bottom but 2.5 * 111
    // / 89, about 3.1, at the left and right ends.
    cv.FillSolid([](P p) { return std::abs(Ellipse(p, {160, 134}, 111, 89)) - 2.5f; }, kPinkDeep);
    // Belly shade and a highlight.
    cv.FillSolid([](P p) { return Ellipse(p, {164, 190}, 80, 26); }, WithAlpha(kPinkDeep, 0.25f));
    cv.FillSolid([](P p) { return Ellipse(p, {112, 86}, 36, 16); }, {1, 1, 1, 0.45f});
    // Near ear.
    cv.FillSolid([](P p) { return Polygon(p, {{214, 62}, {238, 22}, {250, 80}}); }, kPink);
    cv.FillSolid([](P p) { return Polygon(p, {{224, 62}, {238, 36}, {244, 74}}); }, kPinkDeep);
    // Snout with nostrils.
    cv.FillSolid([](P p) { return Ellipse(p, {272, 142}, 26, 32); }, kPinkDeep);
    // Smaller and 2 pixels up and left, so the deep rim still showing is 3 pixels wide at left and
    // top, 7 at right and bottom.
    cv.FillSolid([](P p) { return Ellipse(p, {270, 140}, 21, 27); }, kPink);
    for (float y : {128.f, 154.f}) cv.FillSolid([&](P p) { return Ellipse(p, {272, y}, 5, 7); }, kInk);
    // Eye with a glint, and a blush.
    cv.FillSolid([](P p) { return Circle(p, {226, 106}, 10); }, kInk);
    cv.FillSolid([](P p) { return Circle(p, {229, 102}, 3.5f); }, {1, 1, 1, 1});
    cv.FillSolid([](P p) { return Ellipse(p, {222, 140}, 15, 9); }, {0.95f, 0.35f, 0.45f, 0.45f});
    // The coin slot on its back.
    cv.FillSolid([](P p) { return Capsule(p, {126, 52}, {184, 50}, 7); }, kInk);
    cv.FillSolid([](P p) { return Capsule(p, {130, 49}, {180, 47}, 2.5f); }, {0.1f, 0.05f, 0.15f, 1});
    return cv;
}

Canvas Shard() {
    Canvas cv(64, 64);
    const std::vector<P> piece{{8, 18}, {36, 4}, {58, 26}, {44, 58}, {14, 48}};
    cv.Fill([&](P p) { return Polygon(p, piece); },
            [](P p) { return Mix(kPinkLight, kPinkDeep, Smooth(4, 60, p.y + p.x * 0.3f)); });
    cv.FillSolid([&](P p) { return std::abs(Polygon(p, piece)) - 1.5f; }, kPinkDeep);
    return cv;
}

Canvas Sparkle() {
    Canvas cv(128, 128);
    cv.Fill(
        [](P p) {
            return Polygon(p, RegularPoints({64, 64}, 60, 4, -kPi / 2, 14));
        },
        [](P p) {
            // Opacity falls from 1 at the centre to 0.3 at the tips, 60 pixels out; at 30 it is
            // 0.65.
            return Rgba{1, 1, 1, 1 - Smooth(0, 60, Len(p - P{64, 64})) * 0.7f};
        });
    cv.FillSolid([](P p) { return Circle(p, {64, 64}, 12); }, {1, 1, 1, 1});
    return cv;
}

}  // namespace

const PiggySprites& Piggy() {
    static const PiggySprites sprites = [] {
        PiggySprites s;
        s.bank = Bank().ToSprite("piggy-bank", kPixelsPerUnit);
        s.shard = Shard().ToSprite("piggy-shard", kPixelsPerUnit);
        s.sparkle = Sparkle().ToSprite("piggy-sparkle", kPixelsPerUnit);
        return s;
    }();
    return sprites;
}

}  // namespace art

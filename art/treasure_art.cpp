/*
 * Draws three sprites by code from signed distance shapes. Each drawing function paints its canvas
 * from back to front, so a grown dark copy of a shape goes down first and the shape itself covers
 * all but a rim of it. The shapes are lambdas that give a distance below zero inside, which is why
 * subtracting a number makes them larger. The accessor at the end runs the three functions once
 * and keeps the sprites.
 */
#include "art/treasure_art.h"

#include "art/shapes.h"

namespace art {

namespace {

constexpr float kPixelsPerUnit = 100;
const Rgba kInk{0.25f, 0.14f, 0.36f, 1};

Canvas KeySlot() {
    // The key of the HUD (emblems' DrawKey at 116 px, turned by -45°) as a flat dark shape.
    Canvas cv(128, 128);
    const P c{64, 64};
    const float s = 1.16f, angle = -kPi / 4;
    auto shape = [&](P p) {
        // Turns the pixel back by the key's angle and moves the centre to the origin, so the parts
        // below can be laid out along a level axis. With s = 1.16 the bow's centre lies at x = -32
        // * 1.16, about 37 px from the middle.
        P q = Rotate(p, c, -angle) - c;
        float bow = Subtract(Circle(q, {-32 * s, 0}, 18 * s), Circle(q, {-32 * s, 0}, 8 * s));
        float shaft = RoundBox(q, {12 * s, 0}, 36 * s, 6 * s, 3 * s);
        float tooth1 = RoundBox(q, {38 * s, 11 * s}, 5 * s, 9 * s, 2 * s);
        float tooth2 = RoundBox(q, {25 * s, 9 * s}, 4 * s, 7 * s, 2 * s);
        return Union(Union(bow, shaft), Union(tooth1, tooth2));
    };
    // Grown by 3.5 * 1.16, about 4 px, and drawn before the key so that it shows as a rim.
    cv.FillSolid([&](P p) { return shape(p) - 3.5f * s; }, {0.08f, 0.05f, 0.14f, 0.85f});
    cv.FillSolid(shape, {0.2f, 0.16f, 0.3f, 1});
    return cv;
}

Canvas Hand() {
    Canvas cv(128, 128);
    // Laid out pointing straight up, then turned 30° to the left.
    const P pivot{64, 64};
    auto local = [&](P p) { return Rotate(p, pivot, kPi / 6); };
    auto glove = [&](P p) {
        P q = local(p);
        float finger = Capsule(q, {58, 20}, {58, 62}, 11);
        float palm = RoundBox(q, {70, 84}, 28, 26, 14);
        float thumb = Capsule(q, {44, 82}, {34, 66}, 9);
        float cuff = RoundBox(q, {72, 114}, 24, 8, 4);
        return Union(Union(finger, palm), Union(thumb, cuff));
    };
    cv.FillSolid([&](P p) { return glove(p) - 3.5f; }, kInk);
    cv.Fill(glove, [&](P p) {
        // The shade follows the turned y, so it runs along the hand from fingertip to cuff and not
        // straight down the canvas.
        return Mix(Rgba{1, 1, 1, 1}, Rgba{0.85f, 0.86f, 0.93f, 1}, Smooth(20, 120, local(p).y));
    });
    // Knuckle folds of the curled fingers.
    for (float x : {66.f, 80.f})
        cv.FillSolid(
            [&](P p) {
                P q = local(p);
                return Capsule(q, {x, 64}, {x, 76}, 1.4f);
            },
            WithAlpha(kInk, 0.5f));
    return cv;
}

Canvas GiftOpen() {
    Canvas cv(160, 160);
    const Rgba box{0.86f, 0.24f, 0.42f, 1}, boxDeep{0.62f, 0.12f, 0.3f, 1};
    const Rgba ribbon{1, 0.84f, 0.3f, 1}, ribbonDeep{0.86f, 0.6f, 0.1f, 1};
    // Light rising from the open box.
    cv.Fill(
        [](P p) {
            return Polygon(p, {{52, 96}, {108, 96}, {138, 6}, {22, 6}});
        },
        [](P p) {
            // Opacity falls from 0.75 at y = 96, where the light leaves the box, to nothing at the
            // top edge. The box is painted later and covers the foot of the beam.
            return Rgba{1, 0.96f, 0.7f, 0.75f * Smooth(0, 96, p.y)};
        });
    // The box and its ribbon.
    cv.FillSolid([](P p) { return RoundBox(p, {80, 122}, 46, 32, 6); }, kInk);
    cv.Fill(
        [](P p) {
            return RoundBox(p, {80, 122}, 42, 28, 4);
        },
        [&](P p) { return Mix(box, boxDeep, Smooth(96, 150, p.y)); });
    cv.FillSolid([](P p) { return RoundBox(p, {80, 122}, 9, 28, 1); }, ribbon);
    cv.FillSolid([](P p) { return RoundBox(p, {80, 96}, 44, 4, 2); }, WithAlpha(boxDeep, 0.8f));
    // The lid, tilted and lifted off to the right.
    auto lid = [](P p) {
        // Turned about its own centre by 0.35 radians, about 20°. The ribbon on the lid repeats
        // this pivot and angle, and has to change with them to stay in place.
        P q = Rotate(p, {104, 50}, -0.35f);
        return RoundBox(q, {104, 50}, 46, 12, 5);
    };
    cv.FillSolid([&](P p) { return lid(p) - 4; }, kInk);
    cv.Fill(lid, [&](P p) { return Mix(box, boxDeep, Smooth(38, 62, p.y)); });
    cv.FillSolid(
        [](P p) {
            P q = Rotate(p, {104, 50}, -0.35f);
            return RoundBox(q, {104, 50}, 9, 12, 1);
        },
        ribbonDeep);
    // Sparkles over the light.
    for (P at : {P{50, 30}, P{86, 16}, P{66, 58}})
        cv.FillSolid([&](P p) { return Polygon(p, RegularPoints(at, 9, 4, -kPi / 2, 3)); }, {1, 1, 1, 1});
    return cv;
}

}  // namespace

const TreasureSprites& Treasure() {
    // A function-local static is initialised once even when several threads make the first call,
    // and the reference stays valid until the process exits.
    static const TreasureSprites sprites = [] {
        TreasureSprites s;
        s.keySlot = KeySlot().ToSprite("treasure-key-slot", kPixelsPerUnit);
        s.hand = Hand().ToSprite("treasure-hand", kPixelsPerUnit);
        s.giftOpen = GiftOpen().ToSprite("gift-drop-open", kPixelsPerUnit);
        return s;
    }();
    return sprites;
}

}  // namespace art

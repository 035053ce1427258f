#include "art/tutorial_art.h"

#include "art/shapes.h"

namespace art {

namespace {

constexpr float kPixelsPerUnit = 100;

Canvas Hand() {
    Canvas cv(128, 160);
    const Rgba glove{1, 1, 1, 1}, shade{0.78f, 0.8f, 0.9f, 1}, rim{0.22f, 0.16f, 0.4f, 1};
    // The outline first, then the glove a little inside it: it reads on the light and the dark board.
    auto shape = [](P p) {
        float d = Capsule(p, {64, 22}, {64, 88}, 14);      // the pointing finger
        d = Union(d, RoundBox(p, {70, 112}, 38, 32, 18));  // the palm and the folded fingers
        d = Union(d, Capsule(p, {34, 98}, {22, 74}, 11));  // the thumb
        d = Union(d, RoundBox(p, {72, 148}, 28, 10, 4));   // the cuff
        return d;
    };
    cv.FillSolid([&](P p) { return shape(p) - 5; }, rim);
    cv.Fill(shape, [&](P p) { return Mix(glove, shade, Smooth(40, 150, p.y + (p.x - 64) * 0.4f)); });
    // The knuckle lines of the folded fingers.
    for (float x : {62.f, 80.f, 98.f})
        cv.FillSolid([&](P p) { return Capsule(p, {x, 92}, {x, 104}, 2); }, WithAlpha(rim, 0.5f));
    cv.FillSolid([](P p) { return RoundBox(p, {72, 148}, 28, 3, 2); }, WithAlpha(rim, 0.35f));
    return cv;
}

Canvas Hole() {
    Canvas cv(128, 128);
    cv.FillSolid([](P p) { return -Circle(p, {64, 64}, 56); }, {1, 1, 1, 1});
    return cv;
}

Canvas Ring() {
    Canvas cv(128, 128);
    cv.FillSolid([](P p) { return Ring(p, {64, 64}, 58, 6); }, {1, 1, 1, 1});
    return cv;
}

}  // namespace

const TutorialSprites& Tutorial() {
    static const TutorialSprites sprites = [] {
        TutorialSprites s;
        s.hand = Hand().ToSprite("tutorial-hand", kPixelsPerUnit);
        s.hole = Hole().ToSprite("tutorial-hole", kPixelsPerUnit);
        s.ring = Ring().ToSprite("tutorial-ring", kPixelsPerUnit);
        return s;
    }();
    return sprites;
}

}  // namespace art

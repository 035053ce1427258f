/*
 * Paints the cloud, the rays and the sky panel on canvases of their own and keeps them as sprites
 * in one static set. Challenge runs the three painters on its first call and returns the same set
 * afterwards. The shapes are distance functions that can be offset and combined, so one function
 * can serve for a fill, its outline and a clip.
 */
#include "art/challenge_art.h"

#include "art/shapes.h"

namespace art {

namespace {

constexpr float kPixelsPerUnit = 100;
const Rgba kCloudTop{1, 1, 1, 1};
const Rgba kCloudUnder{0.78f, 0.85f, 0.98f, 1};
const Rgba kCloudEdge{0.62f, 0.7f, 0.9f, 1};

Canvas Cloud() {
    Canvas cv(320, 192);
    // Puffs over a flat base; the outline is the union, drawn a little larger underneath.
    auto shape = [](P p) {
        // The corner radius equals the half height, so the base is a pill from y = 100 to 176.
        float d = RoundBox(p, {160, 138}, 130, 38, 38);
        d = Union(d, Circle(p, {104, 104}, 56));
        d = Union(d, Circle(p, {176, 80}, 70));
        d = Union(d, Circle(p, {244, 112}, 48));
        d = Union(d, Circle(p, {58, 132}, 36));
        return d;
    };
    cv.FillSolid([&](P p) { return shape(p) - 3; }, kCloudEdge);
    cv.Fill(shape, [](P p) { return Mix(kCloudTop, kCloudUnder, Smooth(70, 180, p.y)); });
    // A highlight on the biggest puff.
    cv.FillSolid([](P p) { return Ellipse(p, {156, 50}, 34, 14); }, {1, 1, 1, 0.8f});
    return cv;
}

Canvas Rays() {
    Canvas cv(256, 256);
    const P c{128, 128};
    cv.Fill(
        [&](P p) {
            const float a = std::atan2(p.y - c.y, p.x - c.x);
            // Twelve wedges, each a twelfth of the turn wide at half strength.
            const float wedge = std::abs(std::remainder(a, 2 * kPi / 12)) * Len(p - c) - 10;
            return Intersect(wedge, Circle(p, c, 124));
        },
        [&](P p) {
            return Rgba{1, 1, 1, 0.85f * (1 - Smooth(30, 124, Len(p - c)))};
        });
    cv.FillSolid([&](P p) { return Circle(p, c, 58); }, {1, 1, 1, 0.35f});
    return cv;
}

Canvas Sky() {
    Canvas cv(256, 192);
    auto panel = [](P p) { return RoundBox(p, {128, 96}, 124, 92, 28); };
    cv.Fill(panel, [](P p) {
        return Mix(Rgba{0.36f, 0.46f, 0.86f, 1}, Rgba{0.55f, 0.36f, 0.78f, 1}, Smooth(0, 192, p.y));
    });
    for (int i = 0; i < 14; ++i) {
        const P at{16 + Hash(static_cast<float>(i), 1) * 224, 14 + Hash(static_cast<float>(i), 2) * 164};
        const float r = 1.2f + Hash(static_cast<float>(i), 3) * 1.6f;
        // Intersecting with the panel keeps a star near a corner from spilling outside it.
        cv.FillSolid([&](P p) { return Intersect(Circle(p, at, r), panel(p)); }, {1, 1, 1, 0.7f});
    }
    // The absolute value makes a band 5 pixels wide, centred 2 pixels inside the panel's edge.
    cv.FillSolid([&](P p) { return std::abs(panel(p) + 2) - 2.5f; }, {1, 1, 1, 0.35f});
    return cv;
}

}  // namespace

const ChallengeSprites& Challenge() {
    static const ChallengeSprites sprites = [] {
        ChallengeSprites s;
        s.cloud = Cloud().ToSprite("challenge-cloud", kPixelsPerUnit);
        s.rays = Rays().ToSprite("challenge-rays", kPixelsPerUnit);
        s.sky = Sky().ToSprite("challenge-sky", kPixelsPerUnit);
        return s;
    }();
    return sprites;
}

}  // namespace art

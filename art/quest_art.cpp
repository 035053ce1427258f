/*
 * Paints two round step marks and a parchment scroll, and hands them out as one shared set of
 * sprites. The marks share a shaded disc, which has to go down before the white symbol because its
 * highlight would otherwise tint it. Quest() runs the painters on its first call and returns the
 * same set afterwards.
 */
#include "art/quest_art.h"

#include "art/shapes.h"

namespace art {

namespace {

constexpr float kPixelsPerUnit = 100;
constexpr P kMid{64, 64};

void Disc(Canvas& cv, Rgba light, Rgba deep) {
    cv.FillSolid([](P p) { return Circle(p, kMid, 60); }, Scale(deep, 0.75f));
    cv.Fill(
        [](P p) {
            // Raised 3 pixels and 5 smaller than the dark disc below, so the rim shows 2 pixels at
            // the top and 8 at the bottom.
            return Circle(p, kMid + P{0, -3}, 55);
        },
        [&](P p) { return Mix(light, deep, Smooth(10, 120, p.y)); });
    cv.FillSolid([](P p) { return Ellipse(p, {50, 34}, 22, 10); }, {1, 1, 1, 0.35f});
}

Canvas Claimed() {
    Canvas cv(128, 128);
    Disc(cv, {0.55f, 0.9f, 0.45f, 1}, {0.2f, 0.65f, 0.25f, 1});
    cv.FillSolid([](P p) { return Polyline(p, {{38, 66}, {56, 84}, {92, 44}}) - 8; }, {1, 1, 1, 1});
    return cv;
}

Canvas Current() {
    Canvas cv(128, 128);
    Disc(cv, {1, 0.8f, 0.35f, 1}, {0.95f, 0.5f, 0.1f, 1});
    cv.FillSolid([](P p) { return Capsule(p, {48, 34}, {48, 98}, 5); }, {1, 1, 1, 1});
    // Starts at x = 50, inside the pole's 43 to 53, so no gap shows between them.
    cv.FillSolid([](P p) { return Polygon(p, {{50, 32}, {94, 46}, {50, 62}}); }, {1, 1, 1, 1});
    return cv;
}

Canvas Scroll() {
    Canvas cv(160, 128);
    const Rgba paper{1, 0.93f, 0.74f, 1}, shade{0.86f, 0.7f, 0.45f, 1};
    cv.Fill(
        [](P p) {
            return RoundBox(p, {80, 64}, 56, 44, 6);
        },
        [&](P p) { return Mix(paper, shade, Smooth(20, 110, p.y)); });
    for (float x : {24.f, 136.f}) {
        // The rolls are centred on the sheet's side edges, x = 24 and 136, and hide them, so they
        // come after the sheet.
        cv.FillSolid([&](P p) { return RoundBox(p, {x, 64}, 10, 52, 9); }, shade);
        cv.FillSolid([&](P p) { return RoundBox(p, {x - 2, 64}, 5, 46, 5); }, paper);
    }
    for (float y : {46.f, 64.f, 82.f})
        cv.FillSolid([&](P p) { return Capsule(p, {48, y}, {112, y}, 3); }, WithAlpha(shade, 0.9f));
    cv.FillSolid(
        [](P p) {
            // The middle point lies 10 pixels above the two tips and cuts the ribbon's notch.
            return Polygon(p, {{70, 96}, {90, 96}, {94, 124}, {80, 114}, {66, 124}});
        },
        {0.9f, 0.25f, 0.3f, 1});
    return cv;
}

}  // namespace

const QuestSprites& Quest() {
    static const QuestSprites sprites = [] {
        QuestSprites s;
        s.claimed = Claimed().ToSprite("quest-claimed", kPixelsPerUnit);
        s.current = Current().ToSprite("quest-current", kPixelsPerUnit);
        s.scroll = Scroll().ToSprite("quest-scroll", kPixelsPerUnit);
        return s;
    }();
    return sprites;
}

}  // namespace art

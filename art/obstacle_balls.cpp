// Bubbles without a play colour: metal, black holes, ice, wood, cloud, soap, key and morph.

#include "art/ball_kinds.h"
#include "art/ball_painter.h"
#include "art/emblems.h"

namespace art::kinds {

namespace {
constexpr int kSize = 128;
const Ball kBall{};

// Amber dashes round the edge mark a bubble that switches between black hole and metal.
void SwitchDashes(Canvas& cv) {
    // Ten dashes on a circle of radius 51. The distance is the larger of "outside the band" (2.5
    // pixels either side of the circle) and "past the dash end", so a pixel is painted only where
    // both are negative.
    cv.FillSolid(
        [](P p) {
            P d = p - kBall.c;
            float a = std::atan2(d.y, d.x);
            // One sector is 36 degrees, about 32 pixels of arc at radius 51. A dash takes 8 pixels
            // either side of the sector's middle, which leaves 16 pixels of dash and 16 of gap.
            float sector = 2 * kPi / 10;
            // atan2 can be negative and fmod keeps the sign, so the full turn is added first;
            // without it the dashes on the negative half would be misplaced.
            float local = std::fmod(a + 2 * kPi, sector) - sector / 2;  // angle from the dash centre
            float along = std::abs(local) * 51 - 8;                     // pixels past the dash end
            return std::max(std::abs(Len(d) - 51) - 2.5f, along);
        },
        {1, 0.78f, 0.2f, 0.95f});
}
}  // namespace

// Paints from the bottom layer up: steel, engraved ring, rivets, dashes, then the gloss, so that
// the highlight lies over all the details.
Canvas Metal(bool switching) {
    Canvas cv(kSize, kSize);
    Rgba steel{0.64f, 0.67f, 0.72f, 1};
    ShadeBall(cv, kBall,
              [&](float u, float v) {
                  // The noise is sampled by angle and radius, fast in angle (24) and slow in
                  // radius (2), which draws it out into streaks running from the centre to the
                  // rim.
                  float a = std::atan2(v, u);
                  float brushed = 0.95f + 0.07f * Noise(a * 24, std::sqrt(u * u + v * v) * 2);
                  return Scale(steel, brushed);
              },
              {.rim = 0.5f, .bounce = 0.3f, .specular = 0.8f, .outlinePx = 2.5f, .outlineDark = 0.35f});
    // An engraved plate: a dark groove with a light lip below right.
    cv.FillSolid([](P p) { return Ring(p, {65, 65}, 36, 2.5f); }, {1, 1, 1, 0.45f});
    // Has to follow the light ring: the 1.5 pixel shift up and left leaves the lip showing, while
    // the reverse order would wash the light over the groove.
    cv.FillSolid([](P p) { return Ring(p, {63.5f, 63.5f}, 36, 2.5f); }, {0.18f, 0.2f, 0.24f, 0.6f});
    for (int i = 0; i < 4; ++i) {
        // Rivets sit on the diagonals, 47 pixels out; the first lands near (97, 97).
        float a = kPi / 4 + i * kPi / 2;
        Ball rivet{{64 + 47 * std::cos(a), 64 + 47 * std::sin(a)}, 5.5f};
        SolidBall(cv, rivet, {0.75f, 0.77f, 0.8f, 1},
                  {.rim = 0.4f, .bounce = 0.2f, .specular = 0.9f, .outlinePx = 1.2f, .outlineDark = 0.3f});
    }
    // The dashes share the band from 48.5 to 52.5 pixels with the rivets, so they are painted
    // afterwards to stay on top.
    if (switching) SwitchDashes(cv);
    Gloss(cv, kBall, 1.1f);
    return cv;
}

Canvas BlackHole(bool switching) {
    Canvas cv(kSize, kSize);
    Rgba deep{0.03f, 0.01f, 0.07f, 1}, arm{0.5f, 0.18f, 0.82f, 1}, rim{0.78f, 0.42f, 1, 1};
    ShadeBall(cv, kBall,
              [&](float u, float v) {
                  float r = std::sqrt(u * u + v * v), a = std::atan2(v, u);
                  // Three arms, wound by the radius term: from centre to rim the phase grows by
                  // 10, which turns each arm by 10 / 3 radians, about 190 degrees. The factor on
                  // the angle must stay a whole number, or the pattern breaks where atan2 jumps
                  // from pi to -pi.
                  float swirl = 0.5f + 0.5f * std::sin(3 * a + 10 * r);
                  // Cubing thins the arms: a half-bright 0.5 drops to 0.125, while the crest stays
                  // at 1.
                  float arms = swirl * swirl * swirl * Smooth(0.12f, 0.7f, r);
                  Rgba c = Mix(deep, arm, arms * 0.85f);
                  c = Mix(c, rim, Smooth(0.72f, 0.97f, r));
                  // Applied last so the core ends up black whatever the arms and rim gave, which
                  // also hides the point where the arms would pinch together.
                  return Mix(Rgba{0, 0, 0, 1}, c, Smooth(0.1f, 0.3f, r));
              },
              {.rim = 0, .bounce = 0.1f, .specular = 0.25f, .outlinePx = 2.5f, .outlineDark = 0.35f});
    if (switching) SwitchDashes(cv);
    Gloss(cv, kBall, 0.45f);
    return cv;
}

// Stage must be 0, 1 or 2, as it indexes the alpha table unchecked. Higher stages are more
// transparent: stage 1 adds two cracks, and stage 2 adds a third, softens the facets and their
// edges and hangs drops at the bottom.
Canvas Ice(int stage) {
    Canvas cv(kSize, kSize);
    const float alpha[] = {0.85f, 0.72f, 0.55f};
    Rgba frost{0.78f, 0.93f, 1, alpha[stage]};
    const P core{60, 60};
    const float rot = 0.3f;
    auto hex = RegularPoints(core, 26, 6, rot);
    // Inside the hexagon: every edge's outward normal (towards its midpoint) is under the apothem.
    const float apothem = 26 * std::cos(kPi / 6);
    auto inHex = [&](P p) {
        P d = p - core;
        // Three normals cover six edges, because the absolute value tests opposite edges together.
        // The apothem is about 22.5: a point 24 pixels from the core lies inside towards a corner
        // (24 * cos 30° = 20.8) but outside towards an edge's midpoint.
        for (int k = 0; k < 3; ++k) {
            float a = rot + kPi / 6 + k * kPi / 3;
            if (std::abs(d.x * std::cos(a) + d.y * std::sin(a)) > apothem) return false;
        }
        return true;
    };
    ShadeBall(cv, kBall,
              [&](float u, float v) {
                  // Back to canvas pixels, since the facets fan out from the core at (60, 60) and
                  // not from the ball's centre.
                  P p{64 + u * kBall.r, 64 + v * kBall.r};
                  float a = std::atan2(p.y - core.y, p.x - core.x) - rot;
                  // Two full turns keep the value positive without changing the sector. For a =
                  // -0.3 the quotient is about 11.7, so floor gives 11 and the sector is 5.
                  int sector = static_cast<int>(std::floor((a + 4 * kPi) / (kPi / 3))) % 6;
                  // Sectors inside the hexagon become 6 to 11, so inner and outer facets hash to
                  // their own brightness.
                  int facet = sector + (inHex(p) ? 6 : 0);
                  float k = 0.86f + 0.26f * Hash(static_cast<float>(facet), 3.f);
                  // Keeps 40 % of the contrast between facets: 0.86 becomes 0.944.
                  if (stage == 2) k = Mix(k, 1.f, 0.6f);
                  return Scale(frost, k);
              },
              {.rim = 0.2f, .bounce = 0.35f, .specular = 0.7f, .outlinePx = 2.2f, .outlineDark = 0.55f});
    // Facet edges: the inner hexagon and spokes out to the rim.
    std::vector<std::vector<P>> edges;
    auto ring = hex;
    // Repeats the first corner so that the polyline includes the closing edge.
    ring.push_back(hex[0]);
    edges.push_back(ring);
    for (P h : hex) edges.push_back({core, core + (h - core) * 2.3f});  // spokes out to the rim
    float edgeAlpha = stage == 2 ? 0.25f : 0.6f;
    cv.FillSolid(
        [&](P p) {
            float d = 1e9f;
            for (auto& e : edges) d = std::min(d, Polyline(p, e));
            // The core is off centre, so spokes of equal length end at different distances from
            // the rim; the circle trims them 3 pixels inside it.
            return Intersect(d - 0.9f, Circle(p, kBall.c, kBall.r - 3));
        },
        {1, 1, 1, edgeAlpha});
    if (stage >= 1) {
        std::vector<std::vector<P>> cracks{{{30, 40}, {44, 52}, {50, 49}, {62, 66}},
                                           {{95, 78}, {82, 74}, {76, 84}, {64, 82}}};
        if (stage == 2) cracks.push_back({{70, 20}, {66, 34}, {74, 42}});
        cv.FillSolid(
            [&](P p) {
                float d = 1e9f;
                for (auto& e : cracks) d = std::min(d, Polyline(p, e));
                return d - 1.1f;
            },
            {0.25f, 0.45f, 0.65f, 0.85f});
    }
    if (stage == 2) {
        // Melt water gathering and dripping at the bottom.
        for (P d : {P{50, 104}, P{70, 108}, P{86, 100}})
            SolidBall(cv, {d, 5}, {0.55f, 0.8f, 1, 0.9f},
                      {.rim = 0.2f, .bounce = 0.2f, .specular = 0.9f, .outlinePx = 1, .outlineDark = 0.5f});
    }
    Gloss(cv, kBall, 1.1f);
    return cv;
}

// Two or more hits left means whole planks, one adds short cracks, and zero or less adds a long
// split with two branches on top of those. Any value is accepted.
Canvas Wood(int hitsLeft) {
    Canvas cv(kSize, kSize);
    Rgba oak{0.66f, 0.42f, 0.2f, 1};
    const float plankTint[] = {0.92f, 1.05f, 0.96f};
    ShadeBall(cv, kBall,
              [&](float u, float v) {
                  // Maps v from -1..1 to planks 0..2. At v = 1 the product is 3, so the clamp
                  // keeps the tint index in range.
                  int plank = std::clamp(static_cast<int>((v + 1) * 1.5f), 0, 2);
                  // The plank offset moves each plank to another part of the noise, so the grain
                  // does not run on across a seam.
                  float grain = std::sin(v * 46 + 5 * Noise(u * 2.5f + plank * 9, v * 6));
                  float knot = Noise(u * 5 + plank * 3, v * 5) > 0.82f ? 0.85f : 1.f;
                  return Scale(oak, plankTint[plank] * (0.9f + 0.08f * grain) * knot);
              },
              {.rim = 0.4f, .bounce = 0.15f, .specular = 0.12f, .outlinePx = 2.8f, .outlineDark = 0.35f});
    Rgba seam{0.22f, 0.12f, 0.05f, 0.9f};
    // Cuts seams and cracks off 2 pixels inside the rim, which keeps them from running over the
    // outline.
    auto inDisc = [](P p, float d) { return Intersect(d, Circle(p, kBall.c, kBall.r - 2)); };
    // At y = 44 and y = 84, thirds of a 120 pixel height, in line with the plank split in the
    // shading.
    for (float y : {64 - 60.f / 3, 64 + 60.f / 3})
        cv.FillSolid([&](P p) { return inDisc(p, std::abs(p.y - y) - 1.4f); }, seam);
    for (P nail : {P{24, 44}, P{104, 44}, P{16, 64}, P{112, 64}, P{24, 84}, P{104, 84}}) {
        if (std::abs(nail.y - 64) < 1) continue;  // the middle plank has no nails
        SolidBall(cv, {nail, 3.2f}, {0.55f, 0.55f, 0.6f, 1},
                  {.rim = 0.3f, .bounce = 0, .specular = 0.8f, .outlinePx = 1, .outlineDark = 0.4f});
    }
    std::vector<std::vector<P>> cracks;
    if (hitsLeft <= 1) {
        cracks.push_back({{18, 30}, {34, 38}, {42, 35}, {54, 48}});
        cracks.push_back({{110, 72}, {96, 78}, {88, 74}, {78, 90}});
    }
    if (hitsLeft <= 0) {
        cracks.push_back({{64, 4}, {58, 24}, {70, 40}, {60, 58}, {72, 74}, {62, 94}, {68, 124}});
        cracks.push_back({{60, 58}, {40, 66}, {28, 82}});
        cracks.push_back({{70, 40}, {92, 32}});
    }
    if (!cracks.empty()) {
        auto dist = [&](P p) {
            float d = 1e9f;
            for (auto& e : cracks) d = std::min(d, Polyline(p, e));
            return d;
        };
        float w = hitsLeft <= 0 ? 2.2f : 1.4f;
        // Sampling at p - (1, 1) moves the crack one pixel right and down. Painted before the dark
        // crack, it remains as a lit edge on that side.
        cv.FillSolid([&](P p) { return inDisc(p, dist(p - P{1, 1}) - w * 0.6f); }, {0.9f, 0.7f, 0.45f, 0.5f});
        cv.FillSolid([&](P p) { return inDisc(p, dist(p) - w); }, {0.12f, 0.06f, 0.02f, 0.95f});
    }
    Gloss(cv, kBall, 0.35f);
    return cv;
}

Canvas Cloud() {
    Canvas cv(kSize, kSize);
    // One merged outline serves three uses: grown by 2.5 pixels for the dark border, unchanged for
    // the body, and negated as the depth inside the edge.
    auto cloud = [](P p) {
        float d = RoundBox(p, {64, 84}, 52, 18, 18);
        d = Union(d, Circle(p, {40, 70}, 22));
        d = Union(d, Circle(p, {66, 54}, 30));
        d = Union(d, Circle(p, {92, 68}, 22));
        return d;
    };
    cv.FillSolid([&](P p) { return cloud(p) - 2.5f; }, {0.5f, 0.6f, 0.78f, 0.95f});
    cv.Fill(cloud, [&](P p) {
        // Shaded from the top; each puff gets a soft lighter cap.
        Rgba c = Mix(Rgba{1, 1, 1, 1}, Rgba{0.8f, 0.86f, 0.96f, 1}, Smooth(50, 104, p.y));
        float inner = -cloud(p);
        // The outer 8 pixels blend from pale blue into the top-to-bottom shade, which rounds off
        // the silhouette.
        return Mix(Rgba{0.86f, 0.9f, 0.98f, 1}, c, Smooth(0, 8, inner));
    });
    for (P cap : {P{56, 40}, P{32, 62}, P{86, 56}})
        cv.FillSolid([&](P p) { return Ellipse(p, cap, 9, 5); }, {1, 1, 1, 0.8f});
    return cv;
}

Canvas Soap() {
    Canvas cv(kSize, kSize);
    ShadeBall(cv, kBall,
              [](float u, float v) {
                  float r = std::sqrt(u * u + v * v), a = std::atan2(v, u);
                  float h =
                      0.55f + 0.6f * r + 0.12f * std::sin(3 * a + 4 * r) + 0.2f * Noise(u * 3 + 7, v * 3);
                  Rgba c = Hue(h, 0.5f, 1);
                  // Nearly clear (0.12) out to r = 0.45, then rising to 0.87 at the rim, so
                  // whatever lies behind shows through the middle.
                  c.a = 0.12f + 0.75f * std::pow(Smooth(0.45f, 1.f, r), 1.5f);
                  return c;
              },
              {.rim = 0, .bounce = 0.3f, .specular = 0.6f, .outlinePx = 2, .outlineDark = 0.75f});
    Gloss(cv, kBall, 1.2f);
    // A second, smaller window reflection at the lower right.
    cv.FillSolid([](P p) { return Intersect(Ring(p, kBall.c, 50, 3), std::max(74 - p.x, 74 - p.y)); },
                 {1, 1, 1, 0.55f});
    return cv;
}

Canvas KeyBall() {
    Canvas cv(kSize, kSize);
    SolidBall(cv, kBall, {0.22f, 0.3f, 0.55f, 1});
    cv.FillSolid([](P p) { return Ring(p, kBall.c, 50, 2.5f); }, {1, 0.85f, 0.35f, 0.7f});
    DrawKey(cv, {64, 66}, 82, -kPi / 4);
    // Gloss goes over the key too, so the key looks enclosed in the bubble.
    Gloss(cv, kBall, 0.8f);
    return cv;
}

Canvas Morph() {
    Canvas cv(kSize, kSize);
    ShadeBall(cv, kBall,
              [](float u, float v) {
                  float r = std::sqrt(u * u + v * v), a = std::atan2(v, u);
                  // The angle spans -0.5 to 0.5, one full round of hues; the radius term slants
                  // the colour bands slightly.
                  Rgba rainbow = Hue(a / (2 * kPi) + 0.1f * r, 0.8f, 1);
                  Rgba clear{0.95f, 0.97f, 1, 0.22f};
                  // A clear window up to r = 0.58 and full rainbow from 0.66, with a short blend
                  // between them to avoid a jagged border.
                  return Mix(clear, rainbow, Smooth(0.58f, 0.66f, r));
              },
              {.rim = 0.35f, .bounce = 0.2f, .specular = 0.5f, .outlinePx = 2.5f, .outlineDark = 0.4f});
    cv.FillSolid([](P p) { return Ring(p, kBall.c, 38.5f, 1.6f); }, {1, 1, 1, 0.8f});
    Gloss(cv, kBall);
    return cv;
}

Canvas MorphInner() { return Plain({0.86f, 0.87f, 0.92f, 1}); }

}  // namespace art::kinds

/*
 * Paints the level map: five landscapes that repeat down the page, blends between them, the trail,
 * and the badges and effects placed on it. Every ground is built from noise and waves that come
 * back to their start after one page height, and decorations crossing an edge are drawn again on
 * the other side, so pages stack without a seam. The small sprites are built together on the first
 * call of Map. Grounds are made one at a time by MapGround, which shares those still in use and
 * holds on to the latest few.
 */
#include "art/map_art.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "art/art_cache.h"
#include "art/ball_painter.h"
#include "art/emblems.h"
#include "art/shapes.h"

namespace art {

namespace {

// Sprite size follows from this and the canvas size: a 128-pixel badge is 1.28 units wide, a
// 360-pixel page 3.6.
constexpr float kPixelsPerUnit = 100;
// A page: 1080 × 960 canvas units drawn at a third of that.
constexpr int kPageW = 360, kPageH = 320;
// Noise cells down a page must divide its height, or the pattern would not repeat at the seam.
static_assert(kPageH % 16 == 0 && kPageH % 40 == 0 && kPageH % 10 == 0);

engine::SpritePtr Make(const Canvas& cv, std::string name) {
    return cv.ToSprite(std::move(name), kPixelsPerUnit);
}

/// Value noise that repeats every `period` cells down the page, so a page's top joins its bottom.
float WrapNoise(float x, float y, int period) {
    // Wraps a row index into 0 to period - 1. The second modulo is for negative rows, since %
    // keeps the sign in C++. With period 8, row 8 reads the same hashes as row 0, which is what
    // joins bottom to top. Columns are not wrapped.
    const auto cell = [period](float i) {
        const int p = static_cast<int>(std::floor(i));
        return static_cast<float>(((p % period) + period) % period);
    };
    const float ix = std::floor(x), iy = std::floor(y), fx = x - ix, fy = y - iy;
    // Smoothstep weights have zero slope at both ends, so the cell borders do not show as creases.
    const float ux = fx * fx * (3 - 2 * fx), uy = fy * fy * (3 - 2 * fy);
    const float a = Hash(ix, cell(iy)), b = Hash(ix + 1, cell(iy));
    const float c = Hash(ix, cell(iy + 1)), d = Hash(ix + 1, cell(iy + 1));
    return Mix(Mix(a, b, ux), Mix(c, d, ux), uy);
}

/// The trail's x (pixels) at pixel row y of a page.
float TrailX(float y) { return kPageW * (0.5f - kMapPathSway * std::sin(2 * kPi * y / kPageH)); }

/// Paints one landscape: its ground, then decorations that continue across the page's edges.
struct Painter {
    Canvas& cv;

    template <typename Paint>
    void Ground(Paint&& paint) const {
        // A constant distance far below zero puts every pixel inside the shape, so the paint
        // function covers the whole page.
        cv.Fill([](P) { return -1000.f; }, paint);
    }
    template <typename Sdf>
    void Solid(Sdf&& sdf, Rgba c, Bounds b = {}) const {
        cv.FillSolid(sdf, c, b);
    }
    /// Calls draw(y offset) for a decoration at row y and for its copies a page above and below,
    /// so one that crosses the page's edge continues on the next page.
    template <typename Draw>
    void Wrapped(float y, float reach, Draw&& draw) const {
        // With y = 310 and reach 36 on a 320-pixel page, the original and the copy at -10 are
        // drawn, and the one at 630 is skipped. The reach must cover the whole shape as seen from
        // y, or a copy that still shows would be dropped.
        for (float dy : {-static_cast<float>(kPageH), 0.f, static_cast<float>(kPageH)}) {
            const float at = y + dy;
            // Skips copies that lie wholly outside the page.
            if (at + reach < 0 || at - reach > kPageH) continue;
            draw(dy);
        }
    }
};

/// Spots for `count` decorations clear of the trail (seeded by `seed`), as (x, y) pixels.
std::vector<P> Spots(int count, float seed, float clearance) {
    std::vector<P> out;
    // The cap of 20 tries per spot ends the loop when the clearance leaves too little room, so
    // fewer than `count` spots can come back.
    for (int i = 0; out.size() < static_cast<std::size_t>(count) && i < count * 20; ++i) {
        const float x = kPageW * Hash(seed + static_cast<float>(i), 17.3f);
        const float y = kPageH * Hash(31.7f, seed + static_cast<float>(i));
        // Clearance is the sideways distance from the spot's centre to the trail on the same row.
        // Spots are not kept apart from each other, so decorations may overlap in drawing order.
        if (std::abs(x - TrailX(y)) < clearance) continue;
        out.push_back({x, y});
    }
    return out;
}

// `base` is the foot of the trunk and the tree grows upward from it. The trunk is painted first
// because the crown, whose lower edge is a quarter of the size above the foot, hides its upper
// half.
void Tree(const Painter& pt, P base, float size) {
    pt.Solid(
        [&](P p) {
            return RoundBox(p, {base.x, base.y - size * 0.25f}, size * 0.1f, size * 0.28f, 2);
        },
        {0.45f, 0.28f, 0.14f, 1}, Around(base, size));
    const P crown{base.x, base.y - size * 0.75f};
    pt.Solid([&](P p) { return Circle(p, crown, size * 0.5f); }, {0.13f, 0.45f, 0.16f, 1},
             Around(crown, size));
    pt.Solid(
        [&](P p) {
            // The lighter disc is shifted towards the upper left but stays within the crown: 0.17
            // of offset plus 0.3 of radius is less than 0.5.
            return Circle(p, {crown.x - size * 0.12f, crown.y - size * 0.12f}, size * 0.3f);
        },
        {0.25f, 0.62f, 0.22f, 1}, Around(crown, size));
}

void Pine(const Painter& pt, P base, float size) {
    pt.Solid(
        [&](P p) {
            return RoundBox(p, {base.x, base.y - size * 0.1f}, size * 0.08f, size * 0.14f, 1);
        },
        {0.38f, 0.26f, 0.2f, 1}, Around(base, size));
    // Tiers go from the bottom up, each narrower and overlapping the one below by a tenth of the
    // size, so each new tier covers part of the snow on the last.
    for (int tier = 0; tier < 3; ++tier) {
        const float w = size * (0.5f - 0.12f * tier), top = base.y - size * (0.55f + 0.3f * tier);
        const float bottom = base.y - size * (0.15f + 0.3f * tier);
        const std::vector<P> tri{{base.x, top}, {base.x + w, bottom}, {base.x - w, bottom}};
        pt.Solid([&](P p) { return Polygon(p, tri); }, {0.1f, 0.36f, 0.3f, 1}, Around(base, size * 1.3f));
        // The snow reaches 40% of the way down but is 45% of the tier's half width, a little wider
        // than the green there, so it overhangs the edge.
        const std::vector<P> cap{{base.x, top},
                                 {base.x + w * 0.45f, top + (bottom - top) * 0.4f},
                                 {base.x - w * 0.45f, top + (bottom - top) * 0.4f}};
        pt.Solid([&](P p) { return Polygon(p, cap); }, {0.95f, 0.98f, 1, 1}, Around(base, size * 1.3f));
    }
}

void Cloud(const Painter& pt, P c, float size, float alpha) {
    // The three shapes are joined into one distance before filling. Filled separately with a
    // translucent colour, they would show denser patches where they overlap.
    const auto sdf = [&](P p) {
        float d = Ellipse(p, {c.x, c.y + size * 0.15f}, size, size * 0.35f);
        d = Union(d, Circle(p, {c.x - size * 0.35f, c.y}, size * 0.38f));
        d = Union(d, Circle(p, {c.x + size * 0.25f, c.y - size * 0.1f}, size * 0.5f));
        return d;
    };
    pt.Solid(sdf, {1, 1, 1, alpha}, Around(c, size * 1.2f));
}

void Meadow(const Painter& pt) {
    pt.Ground([](P p) {
        // The period passed is the page height over the cell height, here 320 / 40 = 8; the two
        // must change together or the seam shows.
        const float n = WrapNoise(p.x / 40, p.y / 40, kPageH / 40);
        const float fine = WrapNoise(p.x / 10, p.y / 10, kPageH / 10);
        return Mix(Rgba{0.36f, 0.7f, 0.3f, 1}, Rgba{0.5f, 0.8f, 0.34f, 1}, 0.7f * n + 0.3f * fine);
    });
    for (P s : Spots(26, 3, 46)) {
        // The colour is chosen from the spot, outside Wrapped, so both halves of a flower cut by
        // the page edge match.
        const Rgba petal = Hash(s.x, s.y) < 0.3f ? Rgba{1, 1, 1, 1} : Hue(Hash(s.y, s.x), 0.5f, 1.f);
        pt.Wrapped(s.y, 4, [&](float dy) {
            pt.Solid(
                [&](P p) {
                    return Circle(p, {s.x, s.y + dy}, 2.6f);
                },
                petal, Around({s.x, s.y + dy}, 4));
        });
    }
    // Size depends on s.x and not on dy, for the same reason: a tree and its copy must be equally
    // large. Trees come after the flowers and cover those behind them.
    for (P s : Spots(7, 11, 70))
        pt.Wrapped(s.y, 36, [&](float dy) { Tree(pt, {s.x, s.y + dy}, 20 + 12 * Hash(s.x, 2)); });
}

void Beach(const Painter& pt) {
    pt.Ground([](P p) {
        const float v = p.y / kPageH;
        // The coast runs between x = 36 and 57.6, with two whole waves per page so that it meets
        // itself at the seam.
        const float coast = kPageW * (0.13f + 0.03f * std::sin(2 * kPi * v * 2));
        const float ripple = WrapNoise(p.x / 16, p.y / 16, kPageH / 16);
        const Rgba sand = Mix(Rgba{0.96f, 0.86f, 0.6f, 1}, Rgba{0.92f, 0.78f, 0.5f, 1}, ripple);
        const Rgba sea = Mix(Rgba{0.1f, 0.55f, 0.78f, 1}, Rgba{0.3f, 0.8f, 0.85f, 1}, Smooth(0, coast, p.x));
        Rgba c = p.x < coast ? sea : sand;
        // Foam along the water's edge and a wet band of darker sand.
        c = Mix(c, Rgba{1, 1, 1, 1}, 0.8f * (1 - Smooth(0, 3.5f, std::abs(p.x - coast))));
        // Mixed in after the foam, so on the land side the wet band also darkens the foam.
        if (p.x > coast) c = Mix(c, Rgba{0.8f, 0.66f, 0.44f, 1}, 0.5f * (1 - Smooth(0, 14, p.x - coast)));
        return c;
    });
    for (P s : Spots(10, 41, 50)) {
        // Spots with x below 72 are dropped, which keeps starfish out of the sea (57.6 at its
        // widest) but leaves fewer than the ten asked for.
        if (s.x < kPageW * 0.2f) continue;
        pt.Wrapped(s.y, 8, [&](float dy) {  // starfish
            const auto pts = StarPoints({s.x, s.y + dy}, 6, 2.6f);
            pt.Solid([&](P p) { return Polygon(p, pts) - 0.8f; }, {0.95f, 0.45f, 0.35f, 1},
                     Around({s.x, s.y + dy}, 8));
        });
    }
    for (P s : Spots(5, 57, 80)) {
        // The limit is wider than for starfish because the canopy is 18 pixels in radius: from x =
        // 90 it reaches back to 72, still on sand.
        if (s.x < kPageW * 0.25f) continue;
        pt.Wrapped(s.y, 30, [&](float dy) {  // parasol
            const P top{s.x, s.y + dy - 16};
            pt.Solid(
                [&](P p) {
                    return Capsule(p, top, {s.x, s.y + dy + 8}, 1.2f);
                },
                {0.95f, 0.95f, 0.95f, 1}, Around(top, 30));
            pt.Solid(
                [&](P p) {
                    // The box removes everything below the circle's centre, leaving a dome with a
                    // flat lower edge that meets the top of the pole.
                    return Subtract(Circle(p, top, 18), RoundBox(p, {top.x, top.y + 12}, 20, 12, 0));
                },
                Hash(s.x, 5) < 0.5f ? Rgba{0.95f, 0.3f, 0.35f, 1} : Rgba{0.25f, 0.55f, 0.95f, 1},
                Around(top, 20));
        });
    }
}

void Snow(const Painter& pt) {
    pt.Ground([](P p) {
        const float drift = WrapNoise(p.x / 50, p.y / 40, kPageH / 40);
        // Cells of 8 pixels need no check of their own: 16 divides the page height, so 8 does too,
        // giving 40 rows.
        const float fine = WrapNoise(p.x / 8, p.y / 8, kPageH / 8);
        return Mix(Rgba{0.8f, 0.88f, 0.97f, 1}, Rgba{0.97f, 0.99f, 1, 1}, 0.75f * drift + 0.25f * fine);
    });
    for (P s : Spots(9, 23, 70))
        pt.Wrapped(s.y, 40, [&](float dy) { Pine(pt, {s.x, s.y + dy}, 26 + 14 * Hash(s.x, 9)); });
    // Painted after the pines, so the flakes also lie over the trees.
    for (P s : Spots(22, 29, 30))
        pt.Wrapped(s.y, 3, [&](float dy) {
            pt.Solid(
                [&](P p) {
                    return Circle(p, {s.x, s.y + dy}, 1.4f);
                },
                {1, 1, 1, 0.9f}, Around({s.x, s.y + dy}, 3));
        });
}

void Lava(const Painter& pt) {
    pt.Ground([](P p) {
        const float v = p.y / kPageH;
        const float rock = WrapNoise(p.x / 20, p.y / 20, kPageH / 20);
        Rgba c = Mix(Rgba{0.16f, 0.1f, 0.12f, 1}, Rgba{0.3f, 0.2f, 0.2f, 1}, rock);
        // Two rivers of lava down the sides, swaying against the trail.
        for (float side : {-1.f, 1.f}) {
            // The left river stays between x = 14.4 and 43.2, the right between 316.8 and 345.6.
            // The sine makes two whole waves per page, and its phase differs by side so the rivers
            // do not mirror each other.
            const float cx =
                kPageW * (0.5f + side * (0.42f + 0.04f * std::sin(2 * kPi * (v * 2 + 0.3f * side))));
            const float d = std::abs(p.x - cx);
            // Full heat within 4 pixels of the middle, none beyond 18; the colour goes from yellow
            // in the middle to red by 7 pixels.
            const float heat = 1 - Smooth(4, 18, d);
            c = Mix(c, Mix(Rgba{0.9f, 0.25f, 0.05f, 1}, Rgba{1, 0.85f, 0.3f, 1}, 1 - Smooth(0, 7, d)), heat);
        }
        // Faint glowing cracks in the rock.
        const float crack = WrapNoise(p.x / 16 + 40, p.y / 16, kPageH / 16);
        // Lights up where the noise passes through 0.5, which traces thin winding lines instead of
        // blobs. The 40 added to x picks other hash columns; a shift in x does not disturb the
        // wrap down the page.
        c = Mix(c, Rgba{0.85f, 0.3f, 0.08f, 1}, 0.7f * (1 - Smooth(0.0f, 0.05f, std::abs(crack - 0.5f))));
        return c;
    });
    for (P s : Spots(8, 61, 60)) {
        // Keeps boulder centres out of the rivers' glow, which reaches in to about x = 61 on the
        // left and 299 on the right.
        if (s.x < kPageW * 0.2f || s.x > kPageW * 0.8f) continue;
        pt.Wrapped(s.y, 14, [&](float dy) {
            const P c{s.x, s.y + dy};
            pt.Solid([&](P p) { return Ellipse(p, c, 12, 8); }, {0.1f, 0.07f, 0.08f, 1}, Around(c, 14));
            pt.Solid(
                [&](P p) {
                    return Ellipse(p, {c.x - 3, c.y - 2}, 6, 3);
                },
                {0.4f, 0.3f, 0.3f, 1}, Around(c, 14));
        });
    }
}

void Sky(const Painter& pt) {
    pt.Ground([](P p) {
        const float n = WrapNoise(p.x / 60, p.y / 40, kPageH / 40);
        return Mix(Rgba{0.5f, 0.7f, 0.98f, 1}, Rgba{0.72f, 0.66f, 0.98f, 1}, n);
    });
    for (P s : Spots(8, 71, 40))
        pt.Wrapped(s.y, 60, [&](float dy) { Cloud(pt, {s.x, s.y + dy}, 26 + 20 * Hash(s.x, 4), 0.85f); });
    // Drawn after the clouds, so the stars twinkle in front of them.
    for (P s : Spots(18, 79, 24))
        pt.Wrapped(s.y, 6, [&](float dy) {
            const auto pts = StarPoints({s.x, s.y + dy}, 4, 1.5f);
            pt.Solid([&](P p) { return Polygon(p, pts); }, {1, 1, 0.85f, 0.9f}, Around({s.x, s.y + dy}, 6));
        });
}

void PaintLandscape(const Painter& pt, int landscape) {
    // The order of cases must match kBadgeColors, since one landscape number picks both the ground
    // and the badge.
    switch (landscape % kMapLandscapes) {
        case 0:
            return Meadow(pt);
        case 1:
            return Beach(pt);
        case 2:
            return Snow(pt);
        case 3:
            return Lava(pt);
        default:
            return Sky(pt);
    }
}

Canvas Landscape(int landscape) {
    Canvas cv(kPageW, kPageH);
    PaintLandscape({cv}, landscape);
    return cv;
}

/// `lower` at the bottom turning into `upper` by the top (whole from the upper eighth, none in the
/// lower quarter), mixed from the finished pages so neither is painted twice.
std::shared_ptr<engine::Texture> BlendUp(const engine::Texture& lower, const engine::Texture& upper,
                                         std::string name) {
    // The output takes its size from `lower`, and `upper` is read at the same coordinates, so both
    // pages must be equally large.
    auto out = std::make_shared<engine::Texture>(lower.width, lower.height, std::move(name));
    for (int y = 0; y < lower.height; ++y) {
        // Rows count downward, so the edges are given high to low. On a 320-row page t is 0 from
        // row 250 down and 1 from row 38 up. The outermost rows are thus pure pages, which is what
        // lets plain ones join on either side.
        const float t = Smooth(lower.height * 0.78f, lower.height * 0.12f, static_cast<float>(y));
        // Adding 0.5 before the cast rounds to the nearest value: 100 and 201 halfway give 150.5,
        // stored as 151. A bare cast would darken the blend slightly.
        for (int x = 0; x < lower.width; ++x)
            for (int c = 0; c < 4; ++c)
                out->pixel(x, y)[c] =
                    static_cast<std::uint8_t>(Mix(lower.pixel(x, y)[c], upper.pixel(x, y)[c], t) + 0.5f);
    }
    return out;
}

/// Dashes along the trail, as many as fit a whole number of times, so the trail runs on across
/// pages: a dark edge under a white dash. From `fromRow` up only (the first page's starts at its
/// first node).
Canvas Path(float fromRow = kPageH) {
    Canvas cv(kPageW, kPageH);
    constexpr int kSteps = 2000;
    std::vector<P> curve;
    std::vector<float> length{0};
    // Walks from the bottom row to the top in even steps of y and records the distance covered so
    // far. Where the trail slants, even steps of y are uneven steps along the curve, so dashes are
    // spaced by `length` instead.
    for (int i = 0; i <= kSteps; ++i) {
        const float y = kPageH * (1 - static_cast<float>(i) / kSteps);
        curve.push_back({TrailX(y), y});
        if (i > 0) length.push_back(length.back() + Len(curve[i] - curve[i - 1]));
    }
    // Rounding down makes the gap at least 15 pixels. A length of 400 would give 26 dashes, 15.4
    // apart. The curve is at least 320 long, so the count is never zero.
    const int dashes = static_cast<int>(length.back() / 15);
    const float gap = length.back() / static_cast<float>(dashes);
    std::size_t k = 0;
    for (int d = 0; d < dashes; ++d) {
        // The half puts the first and last dashes half a gap from the page's edges, so across a
        // seam they are one full gap apart. k moves only forward, because these positions grow.
        const float at = gap * (static_cast<float>(d) + 0.5f);
        while (k + 1 < length.size() && length[k + 1] < at) ++k;
        const P c = curve[k];
        // Skips after the positions are worked out for the whole page, so a shortened trail keeps
        // its dashes exactly where the full one has them.
        if (c.y > fromRow) continue;
        // The direction is taken from points four steps to either side, clamped at the ends of the
        // curve.
        const P next = curve[std::min(k + 4, curve.size() - 1)];
        const P prev = curve[k >= 4 ? k - 4 : 0];
        P dir = next - prev;
        const float l = std::max(Len(dir), 1e-3f);
        // Half a dash is 3.2 pixels; with the 4.2-pixel round caps the dark edge is 14.8 long,
        // just under the smallest gap, so neighbours stay apart on a straight run.
        dir = dir * (3.2f / l);
        const P a = c - dir, b = c + dir;
        cv.FillSolid([&](P p) { return Capsule(p, a, b, 4.2f); }, {0.2f, 0.14f, 0.1f, 0.35f}, Around(c, 10));
        cv.FillSolid([&](P p) { return Capsule(p, a, b, 3.f); }, {1, 1, 1, 1}, Around(c, 10));
    }
    return cv;
}

constexpr std::array<Rgba, kMapLandscapes> kBadgeColors{{
    {0.3f, 0.72f, 0.25f, 1},   // meadow green
    {1.f, 0.55f, 0.2f, 1},     // beach orange
    {0.35f, 0.6f, 0.95f, 1},   // snow blue
    {0.88f, 0.22f, 0.2f, 1},   // lava red
    {0.62f, 0.38f, 0.92f, 1},  // sky violet
}};

Canvas Node(int landscape) {
    Canvas cv(128, 128);
    const P c{64, 64};
    cv.FillSolid([&](P p) { return Circle(p, {c.x, c.y + 4}, 60); }, {0.1f, 0.06f, 0.16f, 0.45f});
    cv.Fill([&](P p) { return Circle(p, c, 60); },
            [](P p) {
                return Mix(Rgba{1, 0.95f, 0.7f, 1}, Rgba{0.9f, 0.66f, 0.2f, 1}, Smooth(10, 118, p.y));
            });
    const Ball b{c, 50};
    // The number is used as an index without wrapping, so it must lie in 0 to kMapLandscapes - 1,
    // as Build's loop ensures. The ball's radius of 50 on a disc of 60 leaves a 10-pixel gold
    // ring.
    SolidBall(cv, b, kBadgeColors[static_cast<std::size_t>(landscape)]);
    Gloss(cv, b, 0.8f);
    return cv;
}

/// Soft light with a bright ring and twelve rays, so the next level stands out on any ground.
Canvas Glow() {
    Canvas cv(128, 128);
    const P c{64, 64};
    cv.Fill([&](P p) { return Circle(p, c, 63); },
            [&](P p) {
                const float d = Len(p - c) / 63;
                const float a = std::atan2(p.y - c.y, p.x - c.x);
                // cos(12a) peaks every 30°, giving the twelve rays; Smooth narrows the peaks, and
                // the second factor fades them towards the rim. Twelve whole waves also close up
                // where atan2 jumps from pi to -pi.
                const float ray =
                    Smooth(0.55f, 0.9f, 0.5f + 0.5f * std::cos(a * 12)) * (1 - Smooth(0.45f, 1, d));
                const float ring = 1 - Smooth(0.04f, 0.12f, std::abs(d - 0.62f));
                const float core = (1 - d) * (1 - d);
                // The parts can add up to more than 1: at the centre of a ray, 0.55 + 0.8 = 1.35.
                // The clamp keeps alpha in range.
                return Rgba{1, 1, 1, std::clamp(0.55f * ray + 0.9f * ring + 0.8f * core, 0.f, 1.f)};
            });
    return cv;
}

Canvas Hard() {
    Canvas cv(128, 128);
    const P c{64, 64};
    const auto spikes = RegularPoints(c, 62, 12, -kPi / 2, 50);
    cv.Fill([&](P p) { return Subtract(Polygon(p, spikes), Circle(p, c, 40)); },
            [&](P p) {
                return Mix(Rgba{1, 0.4f, 0.3f, 1}, Rgba{0.6f, 0.05f, 0.1f, 1}, Smooth(4, 124, p.y));
            });
    cv.FillSolid([&](P p) { return Ring(p, c, 44, 4); }, {0.35f, 0.02f, 0.08f, 1});
    return cv;
}

Canvas GiftDrop() {
    Canvas cv(128, 128);
    // Canopy: a dome in alternating stripes, strings down to a small box.
    const P top{64, 46};
    cv.Fill(
        [&](P p) {
            // Cuts the ellipse at its centre row, 46, leaving the upper half as the canopy.
            return Subtract(Ellipse(p, top, 52, 40), RoundBox(p, {64, 76}, 60, 30, 0));
        },
        [&](P p) {
            // Adding pi makes the angle start at 0 on the left; over the dome it grows to pi, so
            // steps of pi/6 give six stripes.
            const int stripe =
                static_cast<int>(std::floor((std::atan2(p.y - top.y, p.x - top.x) + kPi) / (kPi / 6)));
            return stripe % 2 ? Rgba{1, 1, 1, 1} : Rgba{0.95f, 0.3f, 0.45f, 1};
        });
    for (float x : {16.f, 40.f, 88.f, 112.f})
        cv.FillSolid([&](P p) { return Capsule(p, {x, 47}, {64, 92}, 1.3f); }, {0.3f, 0.25f, 0.35f, 1});
    // The strings run down to row 92 and the box starts at 86, so painting it now hides their
    // meeting point.
    cv.FillSolid([](P p) { return RoundBox(p, {64, 104}, 20, 18, 4); }, {0.4f, 0.15f, 0.1f, 1});
    cv.FillSolid([](P p) { return RoundBox(p, {64, 104}, 17, 15, 3); }, {1, 0.78f, 0.2f, 1});
    cv.FillSolid(
        [](P p) {
            return Union(RoundBox(p, {64, 104}, 4, 15, 0), RoundBox(p, {64, 104}, 17, 3.5f, 0));
        },
        {0.9f, 0.25f, 0.3f, 1});
    return cv;
}

Canvas AvatarPin() {
    // 120 × 152: a round head (centre 60, 58) and the point at the bottom centre.
    Canvas cv(120, 152);
    const P head{60, 58};
    const std::vector<P> point{{22, 80}, {98, 80}, {60, 148}};
    // Outline and fill share one shape: `grow` widens the head and the point equally, giving an
    // even 2-pixel edge.
    const auto pin = [&](P p, float grow) {
        return Union(Circle(p, head, 54 + grow), Polygon(p, point) - grow);
    };
    cv.FillSolid([&](P p) { return pin(p, 2); }, {0.25f, 0.08f, 0.25f, 1});
    cv.Fill([&](P p) { return pin(p, 0); },
            [](P p) {
                return Mix(Rgba{1, 0.5f, 0.75f, 1}, Rgba{0.8f, 0.2f, 0.5f, 1}, Smooth(0, 150, p.y));
            });
    cv.FillSolid([&](P p) { return Circle(p, head, 44); }, {1, 1, 1, 1});
    return cv;
}

Canvas AvatarFace() {
    Canvas cv(128, 128);
    const Ball b{{64, 64}, 58};
    SolidBall(cv, b, {0.3f, 0.75f, 0.95f, 1});
    const Rgba ink{0.1f, 0.08f, 0.2f, 1};
    for (float x : {46.f, 82.f}) {
        cv.FillSolid([&](P p) { return Ellipse(p, {x, 56}, 8, 11); }, {1, 1, 1, 1});
        cv.FillSolid([&](P p) { return Circle(p, {x + 2, 58}, 5); }, ink);
    }
    // With y downward, angles from 0.2 to 0.8 pi pass through the bottom of the circle, so the
    // mouth curves up at the ends.
    const auto smile = ArcPoints({64, 72}, 20, kPi * 0.2f, kPi * 0.8f, 12);
    cv.FillSolid([&](P p) { return Polyline(p, smile) - 3.f; }, ink);
    for (float x : {34.f, 94.f})
        cv.FillSolid([&](P p) { return Circle(p, {x, 78}, 8); }, {1, 0.5f, 0.6f, 0.5f});
    // Comes last so the shine lies over the eyes and mouth as well.
    Gloss(cv, b, 0.7f);
    return cv;
}

Canvas Burst() {
    Canvas cv(128, 128);
    const P c{64, 64};
    const auto rays = RegularPoints(c, 62, 8, -kPi / 2, 16);
    cv.Fill([&](P p) { return Polygon(p, rays); },
            [&](P p) {
                return Rgba{1, 1, 1, 1 - Smooth(10, 62, Len(p - c))};
            });
    // A second fading disc brightens the middle, where the rays alone would leave a star-shaped
    // core.
    cv.Fill([&](P p) { return Circle(p, c, 26); },
            [&](P p) {
                return Rgba{1, 1, 1, 1 - Smooth(0, 26, Len(p - c))};
            });
    return cv;
}

// Leaves out the large grounds, which MapGround makes when they are asked for.
MapSprites Build() {
    MapSprites s;
    for (int i = 0; i < kMapLandscapes; ++i)
        s.node[static_cast<std::size_t>(i)] = Make(Node(i), "map_node_" + std::to_string(i));
    s.path = Make(Path(), "map_path");
    // The lowest node sits half a node spacing (a twelfth of the page) above the page's bottom.
    s.pathStart = Make(Path(kPageH * 23.f / 24), "map_path_start");
    s.glow = Make(Glow(), "map_glow");
    s.hard = Make(Hard(), "map_hard");
    s.giftDrop = Make(GiftDrop(), "map_gift_drop");
    s.avatarPin = Make(AvatarPin(), "map_avatar_pin");
    s.avatarFace = Make(AvatarFace(), "map_avatar_face");
    s.burst = Make(Burst(), "map_burst");
    return s;
}

}  // namespace

const MapSprites& Map() {
    static const MapSprites sprites = Build();
    return sprites;
}

engine::SpritePtr MapGround(int landscape, bool blendsUp) {
    struct Grounds {
        std::array<std::weak_ptr<const engine::Sprite>, 2 * kMapLandscapes> made;  // landscapes, then blends
        std::vector<engine::SpritePtr> kept;  // the last asked for, latest first
    };
    // `made` holds weak references, so a ground is reused while anyone has it without being kept
    // alive by the table; `kept` holds strong ones for recent grounds. The state has no lock, so
    // calls must not overlap between threads.
    static Grounds grounds;
    // Wraps negative numbers too: -1 becomes the last landscape.
    const int i = ((landscape % kMapLandscapes) + kMapLandscapes) % kMapLandscapes;
    const auto slot = static_cast<std::size_t>(blendsUp ? kMapLandscapes + i : i);
    engine::SpritePtr sprite = grounds.made[slot].lock();
    if (!sprite) {
        const std::string name = (blendsUp ? "map_blend_up_" : "map_landscape_") + std::to_string(i);
        std::shared_ptr<engine::Texture> texture;
        if (blendsUp) {
            texture = cache::Texture(name, 0, [&] {
                // Mixed from the finished pages (held only while it is mixed), so neither is
                // painted twice.
                const engine::SpritePtr lower = MapGround(i, false), upper = MapGround(i + 1, false);
                return BlendUp(*lower->texture, *upper->texture, name);
            });
        } else {
            texture = cache::Texture(name, 0, [&] { return Landscape(i).ToTexture(name); });
        }
        sprite = engine::Sprite::FromTexture(std::move(texture), kPixelsPerUnit, name);
        grounds.made[slot] = sprite;
    }
    // Removing the sprite before putting it in front avoids duplicates, which would push other
    // grounds out early.
    std::erase(grounds.kept, sprite);
    grounds.kept.insert(grounds.kept.begin(), sprite);
    // Each call adds at most one entry, so dropping one is enough. A dropped ground lives on while
    // a caller holds it, and its weak reference still finds it.
    if (grounds.kept.size() > static_cast<std::size_t>(kMapGroundsKept)) grounds.kept.pop_back();
    return sprite;
}

}  // namespace art

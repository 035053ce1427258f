#include "backends/sdl/software_raster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {

namespace {

constexpr std::uint32_t kRedBlue = 0x00FF00FFu, kGreen = 0x0000FF00u, kOpaque = 0xFF000000u;

/// x * y / 255, close enough for colour (exact at 0 and 255).
inline std::uint32_t Scale(std::uint32_t x, std::uint32_t y) { return (x * (y + 1)) >> 8; }

/// `src` over `dst` with coverage `alpha` (0..255).
inline std::uint32_t Over(std::uint32_t src, std::uint32_t dst, std::uint32_t alpha) {
    // Stretches 0..255 to 0..256 so the shift by 8 is exact at both ends: 127 stays 127, 128
    // becomes 129, and 255 becomes 256, which leaves weight 0 for the destination.
    const std::uint32_t a = alpha + (alpha >> 7), ia = 256 - a;
    // Red and blue share one multiplication: they lie 16 bits apart and each weighted sum is at
    // most 255 * 256, so blue cannot carry into red.
    const std::uint32_t rb = (((src & kRedBlue) * a + (dst & kRedBlue) * ia) >> 8) & kRedBlue;
    const std::uint32_t g = (((src & kGreen) * a + (dst & kGreen) * ia) >> 8) & kGreen;
    return rb | g | kOpaque;
}

/// `dst` + `src` × `alpha`, each channel saturating.
inline std::uint32_t Add(std::uint32_t src, std::uint32_t dst, std::uint32_t alpha) {
    std::uint32_t out = kOpaque;
    for (int shift : {0, 8, 16}) {
        // Channels are summed one at a time because a packed sum could carry into its neighbour.
        // For example, 200 plus 100 at full alpha gives 300, stored as 255.
        const std::uint32_t sum = ((dst >> shift) & 0xFF) + Scale((src >> shift) & 0xFF, alpha);
        out |= std::min<std::uint32_t>(sum, 255) << shift;
    }
    return out;
}

/// `a` and `b` mixed, `weight` (0..256) parts of `b`; alpha included.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    const std::uint32_t keep = 256 - weight;
    const std::uint32_t rb = (((a & kRedBlue) * keep + (b & kRedBlue) * weight) >> 8) & kRedBlue;
    // Alpha and green are shifted down to the red and blue positions, so the same two-channel
    // arithmetic works for them; the final shift puts them back.
    const std::uint32_t ag =
        ((((a >> 8) & kRedBlue) * keep + ((b >> 8) & kRedBlue) * weight) >> 8) & kRedBlue;
    return rb | ag << 8;
}

/// A texel as 0xAARRGGBB from a row of its image's storage.
template <Texels kTexels>
inline std::uint32_t Load(const unsigned char* row, std::size_t i) {
    if constexpr (kTexels == Texels::Alpha) {
        return 0x00FFFFFFu | static_cast<std::uint32_t>(row[i]) << 24;
    } else {
        std::uint32_t t;
        std::memcpy(&t, row + 4 * i, sizeof t);
        if constexpr (kTexels == Texels::Argb) return t;
        // R, G, B, A bytes read as a little-endian word: 0xAABBGGRR → 0xRRGGBBAA → 0xAARRGGBB.
        static_assert(std::endian::native == std::endian::little, "texels are read as little-endian words");
        return std::rotr(__builtin_bswap32(t), 8);
    }
}

/// A row of an image's texels.
inline const unsigned char* RowOf(const PixelImage& image, int y) {
    const std::size_t bytes = image.texels == Texels::Alpha ? 1 : 4;
    return static_cast<const unsigned char*>(image.pixels) +
           static_cast<std::size_t>(y) * image.pitch * bytes;
}

/// How one quad turns a covered pixel into a colour.
struct Shader {
    const PixelImage* image = nullptr;
    float sx = 0, sy = 0, sw = 0, sh = 0;  // source rect in image pixels
    std::uint32_t tint[4] = {255, 255, 255, 255};
    bool plainTint = true;  // white and opaque: texels go through untouched
    bool additive = false;
    std::uint32_t solid = 0;  // plain quads: the tint as a colour

    std::uint32_t Texel(float u, float v) const {
        int tx = static_cast<int>(sx + u * sw), ty = static_cast<int>(sy + v * sh);
        tx = std::clamp(tx, 0, image->width - 1), ty = std::clamp(ty, 0, image->height - 1);
        const unsigned char* row = RowOf(*image, ty);
        const auto i = static_cast<std::size_t>(tx);
        switch (image->texels) {
            case Texels::Rgba:
                return Load<Texels::Rgba>(row, i);
            case Texels::Alpha:
                return Load<Texels::Alpha>(row, i);
            default:
                return Load<Texels::Argb>(row, i);
        }
    }
    void Paint(std::uint32_t& dst, float u, float v) const {
        if (image)
            PaintTexel(dst, Texel(u, v));
        else
            Blend(dst, solid, tint[3]);
    }
    void PaintTexel(std::uint32_t& dst, std::uint32_t t) const {
        std::uint32_t colour = t, alpha = t >> 24;
        if (!plainTint) {
            colour = Scale((t >> 16) & 0xFF, tint[0]) << 16 | Scale((t >> 8) & 0xFF, tint[1]) << 8 |
                     Scale(t & 0xFF, tint[2]);
            alpha = Scale(alpha, tint[3]);
        }
        Blend(dst, colour, alpha);
    }
    void Blend(std::uint32_t& dst, std::uint32_t colour, std::uint32_t alpha) const {
        if (alpha == 0) return;
        if (additive)
            dst = Add(colour, dst, alpha);
        else
            dst = alpha == 255 ? colour | kOpaque : Over(colour, dst, alpha);
    }
};

/// The pixels of `clip` a quad with these corners may cover.
PixelBox CoverBox(const Vec2 (&c)[4], const PixelBox& clip) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    // Converting a float outside the range of int is undefined, so far-off corners are pulled in
    // first; the clip removes the excess anyway.
    auto limit = [](float v) { return std::clamp(v, -1e6f, 1e6f); };
    // The far edges are exclusive and one pixel generous. The box may be too large, because the
    // loops test each pixel centre themselves.
    const PixelBox box{static_cast<int>(std::floor(limit(x0))), static_cast<int>(std::floor(limit(y0))),
                       static_cast<int>(std::ceil(limit(x1))) + 1,
                       static_cast<int>(std::ceil(limit(y1))) + 1};
    return box.Intersect(clip);
}

/// A linear function of the pixel centre: a·x + b·y + c.
struct Linear {
    float a = 0, b = 0, c = 0;
    float Row(float y) const { return b * y + c; }
};

/// [lo, hi) of x where 0 <= a·x + row < 1, widened by a pixel on each side (the caller tests
/// every pixel exactly, so the span only needs to hold them all).
void Narrow(const Linear& f, float row, float& lo, float& hi) {
    if (f.a == 0) {
        // The value is constant along the row, so it is either inside for all x or for none. An
        // empty span stays empty through a second call, because lo only rises and hi only falls.
        if (row < 0 || row >= 1) lo = 1, hi = 0;
        return;
    }
    // With a = 0.1 and row = -2 the function reaches 0 at x = 20 and 1 at x = 30, so the span
    // becomes 19 to 31. A negative slope gives the ends in reverse order, hence the swap.
    float from = -row / f.a, to = (1 - row) / f.a;
    if (from > to) std::swap(from, to);
    lo = std::max(lo, from - 1), hi = std::min(hi, to + 1);
}

void DrawParallelogram(PixelTarget& target, const PixelBox& box, const Vec2 (&c)[4], const Shader& shader) {
    const Vec2 e1{c[1].x - c[0].x, c[1].y - c[0].y}, e2{c[3].x - c[0].x, c[3].y - c[0].y};
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (!(std::fabs(det) > 1e-6f)) return;
    // p = c0 + u·e1 + v·e2, solved for u and v.
    Linear u{e2.y / det, -e2.x / det, 0}, v{-e1.y / det, e1.x / det, 0};
    u.c = -(c[0].x * u.a + c[0].y * u.b);
    v.c = -(c[0].x * v.a + c[0].y * v.b);
    // Walked in bands of rows and columns, not row by row: a turned picture's texels for one
    // screen row lie across many image rows, and a band keeps the ones it needs in the cache.
    // Every pixel still comes from its own centre, so the order changes no pixel.
    constexpr int kBandRows = 16, kBandColumns = 64;
    struct Span {
        int x0, x1;
        float rowU, rowV;
    };
    Span spans[kBandRows];
    for (int top = box.y0; top < box.y1; top += kBandRows) {
        const int rows = std::min(kBandRows, box.y1 - top);
        int left = box.x1, right = box.x0;
        for (int r = 0; r < rows; ++r) {
            const float py = static_cast<float>(top + r) + 0.5f;
            Span& span = spans[r];
            span.rowU = u.Row(py), span.rowV = v.Row(py);
            float lo = static_cast<float>(box.x0), hi = static_cast<float>(box.x1);
            Narrow(u, span.rowU, lo, hi);
            Narrow(v, span.rowV, lo, hi);
            span.x0 = span.x1 = box.x0;
            if (!(lo < hi)) continue;
            span.x0 = std::max(box.x0, static_cast<int>(std::floor(lo)));
            span.x1 = std::min(box.x1, static_cast<int>(std::ceil(hi)));
            if (span.x0 < span.x1) left = std::min(left, span.x0), right = std::max(right, span.x1);
        }
        for (int from = left; from < right; from += kBandColumns) {
            const int to = std::min(right, from + kBandColumns);
            for (int r = 0; r < rows; ++r) {
                const Span& span = spans[r];
                const int x0 = std::max(from, span.x0), x1 = std::min(to, span.x1);
                std::uint32_t* row = target.pixels + static_cast<std::size_t>(top + r) * target.pitch;
                for (int x = x0; x < x1; ++x) {
                    const float px = static_cast<float>(x) + 0.5f;
                    const float pu = u.a * px + span.rowU, pv = v.a * px + span.rowV;
                    if (pu >= 0 && pu < 1 && pv >= 0 && pv < 1) shader.Paint(row[x], pu, pv);
                }
            }
        }
    }
}

/// One row of an aligned quad's pixels [first, last), at image height `v`; `columns` from pixel
/// `x0` on (two slots a pixel when smooth: the left texel and the right one's weight).
template <Texels kTexels>
void AlignedRow(std::uint32_t* row, int first, int last, float v, bool smooth, const Shader& shader,
                const int* columns, int x0) {
    const PixelImage& image = *shader.image;
    if (smooth) {
        const float fy = shader.sy + v * shader.sh - 0.5f, top = std::floor(fy);
        const std::uint32_t wy = static_cast<std::uint32_t>((fy - top) * 256);
        const int y0 = std::clamp(static_cast<int>(top), 0, image.height - 1);
        const int y1 = std::clamp(static_cast<int>(top) + 1, 0, image.height - 1);
        const unsigned char* above = RowOf(image, y0);
        const unsigned char* below = RowOf(image, y1);
        for (int x = first; x < last; ++x) {
            const int* col = columns + static_cast<std::size_t>(x - x0) * 2;
            const auto left = static_cast<std::size_t>(std::clamp(col[0], 0, image.width - 1)),
                       right = static_cast<std::size_t>(std::clamp(col[0] + 1, 0, image.width - 1));
            const std::uint32_t wx = static_cast<std::uint32_t>(col[1]);
            shader.PaintTexel(row[x],
                              Mix(Mix(Load<kTexels>(above, left), Load<kTexels>(above, right), wx),
                                  Mix(Load<kTexels>(below, left), Load<kTexels>(below, right), wx), wy));
        }
        return;
    }
    const int ty = std::clamp(static_cast<int>(shader.sy + v * shader.sh), 0, image.height - 1);
    const unsigned char* texels = RowOf(image, ty);
    const int* column = columns - x0;  // indexed by pixel x, as the loops below read it
    if (shader.plainTint && !shader.additive) {
        // The common case, kept tight: texels over the picture.
        for (int x = first; x < last; ++x) {
            const std::uint32_t t = Load<kTexels>(texels, static_cast<std::size_t>(column[x])),
                                alpha = t >> 24;
            if (alpha == 255)
                row[x] = t;
            else if (alpha != 0)
                row[x] = Over(t, row[x], alpha);
        }
    } else {
        for (int x = first; x < last; ++x)
            shader.PaintTexel(row[x], Load<kTexels>(texels, static_cast<std::size_t>(column[x])));
    }
}

/// A rectangle with its sides along the axes (most sprites and all of the UI): the texel column
/// depends on x alone and the row on y alone, so both are worked out once per quad and per row.
void DrawAligned(PixelTarget& target, const PixelBox& box, const Vec2 (&c)[4], const Shader& shader,
                 bool smooth, std::vector<int>& columns) {
    const float w = c[1].x - c[0].x, h = c[3].y - c[0].y;
    if (!(std::fabs(w) > 1e-6f) || !(std::fabs(h) > 1e-6f)) return;
    const float au = 1 / w, cu = -c[0].x / w, av = 1 / h, cv = -c[0].y / h;
    // Texel column of every pixel column in the box (-1: outside the quad); smooth sampling keeps
    // the left column with the right one's weight (0..256) in the next slot.
    const int stride = smooth ? 2 : 1;
    columns.assign(static_cast<std::size_t>(box.x1 - box.x0) * stride, -1);
    int first = box.x1, last = box.x0;
    for (int x = box.x0; x < box.x1; ++x) {
        const float u = au * (static_cast<float>(x) + 0.5f) + cu;
        if (!(u >= 0 && u < 1)) continue;
        const std::size_t at = static_cast<std::size_t>(x - box.x0) * stride;
        if (!shader.image) {
            columns[at] = 0;
        } else if (smooth) {
            const float fx = shader.sx + u * shader.sw - 0.5f, left = std::floor(fx);
            columns[at] = static_cast<int>(left);
            columns[at + 1] = static_cast<int>((fx - left) * 256);
        } else {
            columns[at] = std::clamp(static_cast<int>(shader.sx + u * shader.sw), 0, shader.image->width - 1);
        }
        first = std::min(first, x), last = std::max(last, x + 1);
    }
    if (first >= last) return;
    for (int y = box.y0; y < box.y1; ++y) {
        const float v = av * (static_cast<float>(y) + 0.5f) + cv;
        if (!(v >= 0 && v < 1)) continue;
        std::uint32_t* row = target.pixels + static_cast<std::size_t>(y) * target.pitch;
        if (!shader.image) {
            for (int x = first; x < last; ++x) shader.Paint(row[x], 0, 0);
            continue;
        }
        switch (shader.image->texels) {
            case Texels::Rgba:
                AlignedRow<Texels::Rgba>(row, first, last, v, smooth, shader, columns.data(), box.x0);
                break;
            case Texels::Alpha:
                AlignedRow<Texels::Alpha>(row, first, last, v, smooth, shader, columns.data(), box.x0);
                break;
            default:
                AlignedRow<Texels::Argb>(row, first, last, v, smooth, shader, columns.data(), box.x0);
        }
    }
}

/// Any other quad: two triangles, (0, 1, 2) owning the shared diagonal and (0, 2, 3), each
/// mapping the image affinely.
void DrawTriangles(PixelTarget& target, const PixelBox& box, const Vec2 (&c)[4], const Shader& shader) {
    struct Corner {
        Vec2 p;
        float u, v;
    };
    // The corners go around the quad, so corner 2 is opposite corner 0 and carries image position
    // (1, 1).
    const Corner k[4] = {{c[0], 0, 0}, {c[1], 1, 0}, {c[2], 1, 1}, {c[3], 0, 1}};
    struct Triangle {
        Linear l1, l2;  // barycentric weights of the second and third corner
        Corner a, b, d;
        bool ownsFirstEdge;
    };
    // Returns false for a triangle without area, which is then skipped while the other can still
    // be drawn. The weights are 0 at corner a, and l1 reaches 1 at b and l2 at d.
    auto make = [](const Corner& a, const Corner& b, const Corner& d, bool ownsFirstEdge, Triangle& t) {
        const Vec2 e1{b.p.x - a.p.x, b.p.y - a.p.y}, e2{d.p.x - a.p.x, d.p.y - a.p.y};
        const float det = e1.x * e2.y - e1.y * e2.x;
        if (!(std::fabs(det) > 1e-6f)) return false;
        t.l1 = {e2.y / det, -e2.x / det, 0}, t.l2 = {-e1.y / det, e1.x / det, 0};
        t.l1.c = -(a.p.x * t.l1.a + a.p.y * t.l1.b);
        t.l2.c = -(a.p.x * t.l2.a + a.p.y * t.l2.b);
        t.a = a, t.b = b, t.d = d, t.ownsFirstEdge = ownsFirstEdge;
        return true;
    };
    Triangle tris[2];
    const bool have[2] = {make(k[0], k[1], k[2], true, tris[0]), make(k[0], k[2], k[3], false, tris[1])};
    for (int y = box.y0; y < box.y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        std::uint32_t* row = target.pixels + static_cast<std::size_t>(y) * target.pitch;
        for (int x = box.x0; x < box.x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            for (int i = 0; i < 2; ++i) {
                if (!have[i]) continue;
                const Triangle& t = tris[i];
                const float w1 = t.l1.a * px + t.l1.Row(py), w2 = t.l2.a * px + t.l2.Row(py);
                // The diagonal (0–2) is where the first triangle's w1 and the second's w2 are 0.
                const bool inside =
                    i == 0 ? (w1 >= 0 && w2 >= 0 && w1 + w2 < 1) : (w1 >= 0 && w2 > 0 && w1 + w2 < 1);
                if (!inside) continue;
                // Starts from corner a and adds each weight's share of the way to the other two,
                // so w1 = w2 = 0.25 in the first triangle gives u = 0.5 and v = 0.25.
                const float u = t.a.u + w1 * (t.b.u - t.a.u) + w2 * (t.d.u - t.a.u);
                const float v = t.a.v + w1 * (t.b.v - t.a.v) + w2 * (t.d.v - t.a.v);
                shader.Paint(row[x], std::clamp(u, 0.f, 0.99999f), std::clamp(v, 0.f, 0.99999f));
                // A pixel is painted at most once per quad, even where a folded quad makes its
                // triangles overlap.
                break;
            }
        }
    }
}

}  // namespace

PixelImage RgbaImage(const std::uint8_t* rgba, int width, int height, bool opaque) {
    return {rgba, width, height, width, opaque, Texels::Rgba};
}

// Overwrites without blending and forces alpha to 255, whatever alpha the colour has. Parts of the
// box outside the target are ignored.
void FillBox(PixelTarget& target, const PixelBox& box, std::uint32_t argb) {
    const PixelBox inside = box.Intersect({0, 0, target.width, target.height});
    for (int y = inside.y0; y < inside.y1; ++y) {
        std::uint32_t* row = target.pixels + static_cast<std::size_t>(y) * target.pitch;
        std::fill(row + inside.x0, row + inside.x1, argb | kOpaque);
    }
}

// Quads with a corner that is not finite, zero tint alpha or an unusable image draw nothing. A
// null image is valid and means a plain quad in the tint colour.
void DrawRasterQuad(PixelTarget& target, const PixelBox& clip, const RasterQuad& quad) {
    for (const Vec2& p : quad.corners)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    if (quad.tint[3] == 0) return;
    const PixelImage* image = quad.image;
    if (image && (!image->pixels || image->width <= 0 || image->height <= 0)) return;
    // The clip is cut to the target first, which is what keeps the row and column indices of all
    // three loops inside the buffer.
    const PixelBox box = CoverBox(quad.corners, clip.Intersect({0, 0, target.width, target.height}));
    if (box.empty()) return;

    Shader shader;
    shader.image = image;
    for (int i = 0; i < 4; ++i) shader.tint[i] = quad.tint[i];
    shader.plainTint =
        quad.tint[0] == 255 && quad.tint[1] == 255 && quad.tint[2] == 255 && quad.tint[3] == 255;
    shader.additive = quad.blend == BlendMode::Additive;
    shader.solid = static_cast<std::uint32_t>(quad.tint[0]) << 16 |
                   static_cast<std::uint32_t>(quad.tint[1]) << 8 | quad.tint[2];
    if (image) {
        const auto finite = [](float f) { return std::isfinite(f) ? f : 0.f; };
        shader.sx = std::clamp(finite(quad.source.x), 0.f, static_cast<float>(image->width));
        shader.sy = std::clamp(finite(quad.source.y), 0.f, static_cast<float>(image->height));
        // The width is limited to what remains right of sx: in a 64-pixel image, a source at x =
        // 50 that is 30 wide becomes 14 wide.
        shader.sw = std::clamp(finite(quad.source.width), 0.f, static_cast<float>(image->width) - shader.sx);
        shader.sh =
            std::clamp(finite(quad.source.height), 0.f, static_cast<float>(image->height) - shader.sy);
    }

    const Vec2(&c)[4] = quad.corners;
    // In a parallelogram the diagonals share a midpoint, so c0 + c2 equals c1 + c3 and both skews
    // are 0. The tolerance absorbs rounding in the corners.
    const float skewX = c[0].x + c[2].x - c[1].x - c[3].x, skewY = c[0].y + c[2].y - c[1].y - c[3].y;
    const bool parallelogram = std::fabs(skewX) < 0.01f && std::fabs(skewY) < 0.01f;
    // The first edge must run along x and the last along y. A quad turned by 90 degrees fails this
    // and is drawn as a parallelogram.
    const bool aligned =
        parallelogram && std::fabs(c[1].y - c[0].y) < 1e-3f && std::fabs(c[3].x - c[0].x) < 1e-3f;
    // Kept between calls so its memory is reused from quad to quad, with one buffer per thread so
    // that threads do not share it.
    thread_local std::vector<int> columns;
    if (aligned)
        DrawAligned(target, box, c, shader, quad.smooth && image, columns);
    else if (parallelogram)
        DrawParallelogram(target, box, c, shader);
    else
        DrawTriangles(target, box, c, shader);
}

}  // namespace engine

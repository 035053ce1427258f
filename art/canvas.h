#pragma once
// A small float RGBA drawing surface for procedural art. Shapes are given as signed distance
// functions in pixels (negative inside); coverage over one pixel gives anti-aliased edges.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/sprite.h"

namespace art {

/// A straight (not premultiplied) colour, channels 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

/// A point or vector in pixel space (x right, y down).
struct P {
    float x = 0, y = 0;
    P operator+(P o) const { return {x + o.x, y + o.y}; }
    P operator-(P o) const { return {x - o.x, y - o.y}; }
    P operator*(float s) const { return {x * s, y * s}; }
};

/// Pixel bounds [x0, x1) × [y0, y1) a shape is evaluated in.
struct Bounds {
    int x0 = 0, y0 = 0, x1 = 1 << 20, y1 = 1 << 20;
};

class Canvas {
  public:
    Canvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    /// Composites `c` over the pixel with the given coverage 0..1.
    void Blend(int x, int y, Rgba c, float coverage) {
        float a = std::clamp(c.a * coverage, 0.f, 1.f);
        if (a <= 0) return;
        float* d = &px_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        d[0] = c.r * a + d[0] * (1 - a);
        d[1] = c.g * a + d[1] * (1 - a);
        d[2] = c.b * a + d[2] * (1 - a);
        d[3] = a + d[3] * (1 - a);
    }

    /// Paints `paint(p)` (an Rgba) wherever `sdf(p)` (signed pixel distance) is inside.
    template <typename Sdf, typename Paint>
    void Fill(Sdf&& sdf, Paint&& paint, Bounds b = {}) {
        int x0 = std::max(0, b.x0), y0 = std::max(0, b.y0);
        int x1 = std::min(width_, b.x1), y1 = std::min(height_, b.y1);
        // Work in 8 × 8 tiles: a tile whose centre lies further outside than its half diagonal
        // (plus slack for distance estimates that are not exact) holds no covered pixel.
        constexpr int kTile = 8;
        constexpr float kSkip = 8.f;
        for (int ty = y0; ty < y1; ty += kTile)
            for (int tx = x0; tx < x1; tx += kTile) {
                int ex = std::min(x1, tx + kTile), ey = std::min(y1, ty + kTile);
                if (sdf(P{(tx + ex) * 0.5f, (ty + ey) * 0.5f}) > kSkip) continue;
                for (int y = ty; y < ey; ++y)
                    for (int x = tx; x < ex; ++x) {
                        P p{x + 0.5f, y + 0.5f};
                        float cover = std::clamp(0.5f - sdf(p), 0.f, 1.f);
                        if (cover > 0) Blend(x, y, paint(p), cover);
                    }
            }
    }
    /// Fill with one colour.
    template <typename Sdf>
    void FillSolid(Sdf&& sdf, Rgba c, Bounds b = {}) {
        Fill(
            sdf, [c](P) { return c; }, b);
    }

    /// Straight-alpha 8-bit pixels in a new texture.
    std::shared_ptr<engine::Texture> ToTexture(std::string name) const;
    /// The whole canvas as a sprite with a centred pivot.
    engine::SpritePtr ToSprite(std::string name, float pixelsPerUnit) const;

  private:
    int width_, height_;
    std::vector<float> px_;  // premultiplied RGBA
};

/// Bounds of a circle (with a margin for its anti-aliased edge).
inline Bounds Around(P c, float r) {
    return {static_cast<int>(std::floor(c.x - r - 2)), static_cast<int>(std::floor(c.y - r - 2)),
            static_cast<int>(std::ceil(c.x + r + 2)), static_cast<int>(std::ceil(c.y + r + 2))};
}

}  // namespace art

#pragma once
// Shaded spheres: the look every bubble is built from (base colour, darker rim, light bounce at
// the lower right, a thin darker outline, and a soft specular highlight at the top left).

#include <vector>

#include "art/canvas.h"
#include "art/shapes.h"

namespace art {

/// A bubble's disc in pixels. 128-pixel sprites leave a few pixels for the outline and its edge.
struct Ball {
    P c{64, 64};
    float r = 60;
};

struct BallLook {
    float rim = 0.45f;          ///< how much darker the edge is than the centre
    float bounce = 0.22f;       ///< reflected light at the lower right
    float specular = 0.35f;     ///< sharp Phong highlight
    float outlinePx = 2.5f;     ///< width of the darker outline
    float outlineDark = 0.38f;  ///< outline colour = base × this
};

/// The lit colour of the sphere point (u, v) (unit disc coordinates) for a base colour.
Rgba ShadePoint(Rgba base, float u, float v, const BallLook& look);

/// Per-pixel lighting of one ball and look, worked out once and reused for every colour:
/// lit = min(1, base × mul + add + shine), then the outline mixed in by edge.
struct ShadeField {
    Bounds box;
    std::vector<float> cover, mul, add, shine, edge;
};
const ShadeField& ShadingFor(Ball b, const BallLook& look);

/// Draws a sphere whose base colour may vary: base(u, v) with u, v in the unit disc.
template <typename Base>
void ShadeBall(Canvas& cv, Ball b, Base&& base, const BallLook& look = {}) {
    const ShadeField& f = ShadingFor(b, look);
    const int w = f.box.x1 - f.box.x0;
    for (int y = std::max(0, f.box.y0); y < std::min(cv.height(), f.box.y1); ++y)
        for (int x = std::max(0, f.box.x0); x < std::min(cv.width(), f.box.x1); ++x) {
            std::size_t i = static_cast<std::size_t>(y - f.box.y0) * w + (x - f.box.x0);
            if (f.cover[i] <= 0) continue;
            Rgba src = base((x + 0.5f - b.c.x) / b.r, (y + 0.5f - b.c.y) / b.r);
            float s = f.shine[i];
            Rgba lit{std::min(1.f, src.r * f.mul[i] + f.add[i] + s),
                     std::min(1.f, src.g * f.mul[i] + f.add[i] + s),
                     std::min(1.f, src.b * f.mul[i] + f.add[i] + s), std::min(1.f, src.a + s)};
            Rgba edge = Scale(src, look.outlineDark);
            edge.a = std::max(src.a, 0.85f);
            cv.Blend(x, y, Mix(lit, edge, f.edge[i] * 0.9f), f.cover[i]);
        }
}

/// One plain-coloured sphere.
void SolidBall(Canvas& cv, Ball b, Rgba base, const BallLook& look = {});
/// The soft white highlight at the top left; drawn last so it sits over any mark.
void Gloss(Canvas& cv, Ball b, float strength = 1.f);

}  // namespace art

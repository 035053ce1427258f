#pragma once
// Shaded spheres: the look every bubble is built from (base colour, darker rim, light bounce at
// the lower right, a thin darker outline, and a soft specular highlight at the top left).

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

/// Draws a sphere whose base colour may vary: base(u, v) with u, v in the unit disc.
template <typename Base>
void ShadeBall(Canvas& cv, Ball b, Base&& base, const BallLook& look = {}) {
    cv.Fill([&](P p) { return Circle(p, b.c, b.r); },
            [&](P p) {
                float u = (p.x - b.c.x) / b.r, v = (p.y - b.c.y) / b.r;
                Rgba src = base(u, v);
                Rgba lit = ShadePoint(src, u, v, look);
                float inside = b.r - Len(p - b.c);  // pixels from the edge
                float t = 1 - Smooth(look.outlinePx - 0.75f, look.outlinePx + 0.75f, inside);
                Rgba edge = Scale(src, look.outlineDark);
                edge.a = std::max(src.a, 0.85f);
                return Mix(lit, edge, t * 0.9f);
            },
            Around(b.c, b.r));
}

/// One plain-coloured sphere.
void SolidBall(Canvas& cv, Ball b, Rgba base, const BallLook& look = {});
/// The soft white highlight at the top left; drawn last so it sits over any mark.
void Gloss(Canvas& cv, Ball b, float strength = 1.f);

}  // namespace art

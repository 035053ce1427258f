#include "art/ball_painter.h"

namespace art {

namespace {
// Light from the upper left, towards the viewer.
constexpr float kLx = -0.45f, kLy = -0.58f, kLz = 0.68f;
}  // namespace

Rgba ShadePoint(Rgba base, float u, float v, const BallLook& look) {
    float rr = std::min(1.f, std::sqrt(u * u + v * v));
    float nz = std::sqrt(std::max(0.f, 1 - rr * rr));
    float diffuse = std::max(0.f, u * kLx + v * kLy + nz * kLz);
    float k = 0.58f + 0.52f * diffuse;
    k *= 1 - look.rim * Smooth(0.55f, 1.f, rr);
    float bounce = look.bounce * Smooth(0.5f, 0.95f, rr) * std::max(0.f, (u + v) * 0.7071f);
    Rgba c{base.r * k + base.r * bounce + 0.08f * bounce, base.g * k + base.g * bounce + 0.08f * bounce,
           base.b * k + base.b * bounce + 0.08f * bounce, base.a};
    // Phong highlight: reflect the light about the normal, compare with the view direction.
    float nl = u * kLx + v * kLy + nz * kLz;
    float rz = 2 * nl * nz - kLz;
    float spec = look.specular * std::pow(std::max(0.f, rz), 28.f);
    c.r = std::min(1.f, c.r + spec);
    c.g = std::min(1.f, c.g + spec);
    c.b = std::min(1.f, c.b + spec);
    c.a = std::min(1.f, c.a + spec);
    return c;
}

void SolidBall(Canvas& cv, Ball b, Rgba base, const BallLook& look) {
    ShadeBall(cv, b, [base](float, float) { return base; }, look);
}

void Gloss(Canvas& cv, Ball b, float strength) {
    // A tilted soft ellipse plus a small bright core.
    P hc{b.c.x - 0.36f * b.r, b.c.y - 0.44f * b.r};
    float ang = -0.7f;
    cv.Fill([&](P p) { return Circle(p, b.c, b.r - 3); },
            [&](P p) {
                P q = Rotate(p, hc, ang) - hc;
                float ex = q.x / (0.34f * b.r), ey = q.y / (0.20f * b.r);
                float d2 = ex * ex + ey * ey;
                float soft = std::exp(-d2 * 1.6f) * 0.62f;
                P q2 = p - (hc + P{-0.04f * b.r, -0.02f * b.r});
                float core = std::exp(-Dot(q2, q2) / (0.008f * b.r * b.r)) * 0.55f;
                return Rgba{1, 1, 1, std::min(1.f, (soft + core) * strength)};
            },
            Around(b.c, b.r));
}

}  // namespace art

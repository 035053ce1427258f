#include "art/ball_painter.h"

namespace art {

namespace {
// Light from the upper left, towards the viewer.
constexpr float kLx = -0.45f, kLy = -0.58f, kLz = 0.68f;
}  // namespace

namespace {
// lit = base × mul + add + shine (before clamping); the outline is mixed in separately.
void Lighting(float u, float v, const BallLook& look, float& mul, float& add, float& shine) {
    float rr = std::min(1.f, std::sqrt(u * u + v * v));
    float nz = std::sqrt(std::max(0.f, 1 - rr * rr));
    float nl = u * kLx + v * kLy + nz * kLz;
    float k = (0.58f + 0.52f * std::max(0.f, nl)) * (1 - look.rim * Smooth(0.55f, 1.f, rr));
    float bounce = look.bounce * Smooth(0.5f, 0.95f, rr) * std::max(0.f, (u + v) * 0.7071f);
    mul = k + bounce;
    add = 0.08f * bounce;
    // Phong highlight: reflect the light about the normal, compare with the view direction.
    float x = std::max(0.f, 2 * nl * nz - kLz), x2 = x * x, x4 = x2 * x2, x8 = x4 * x4;
    shine = look.specular * x8 * x8 * x8 * x4;  // ^28: a tight highlight
}
}  // namespace

Rgba ShadePoint(Rgba base, float u, float v, const BallLook& look) {
    float mul, add, shine;
    Lighting(u, v, look, mul, add, shine);
    return {std::min(1.f, base.r * mul + add + shine), std::min(1.f, base.g * mul + add + shine),
            std::min(1.f, base.b * mul + add + shine), std::min(1.f, base.a + shine)};
}

namespace {
bool Same(const BallLook& a, const BallLook& b) {
    return a.rim == b.rim && a.bounce == b.bounce && a.specular == b.specular && a.outlinePx == b.outlinePx &&
           a.outlineDark == b.outlineDark;
}
bool Same(Ball a, Ball b) { return a.c.x == b.c.x && a.c.y == b.c.y && a.r == b.r; }
}  // namespace

const ShadeField& ShadingFor(Ball b, const BallLook& look) {
    // Sprites are drawn once per process on the main thread; a few dozen distinct balls and looks.
    static std::vector<std::pair<std::pair<Ball, BallLook>, ShadeField>> cache;
    for (auto& [key, field] : cache)
        if (Same(key.first, b) && Same(key.second, look)) return field;
    ShadeField f;
    f.box = Around(b.c, b.r);
    const int w = f.box.x1 - f.box.x0, h = f.box.y1 - f.box.y0;
    const std::size_t n = static_cast<std::size_t>(w) * h;
    f.cover.assign(n, 0);
    f.mul.assign(n, 0);
    f.add.assign(n, 0);
    f.shine.assign(n, 0);
    f.edge.assign(n, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::size_t i = static_cast<std::size_t>(y) * w + x;
            P p{f.box.x0 + x + 0.5f, f.box.y0 + y + 0.5f};
            float dist = Len(p - b.c);
            f.cover[i] = std::clamp(0.5f - (dist - b.r), 0.f, 1.f);
            if (f.cover[i] <= 0) continue;
            float u = (p.x - b.c.x) / b.r, v = (p.y - b.c.y) / b.r;
            Lighting(u, v, look, f.mul[i], f.add[i], f.shine[i]);
            f.edge[i] = 1 - Smooth(look.outlinePx - 0.75f, look.outlinePx + 0.75f, b.r - dist);
        }
    cache.push_back({{b, look}, std::move(f)});
    return cache.back().second;
}

void SolidBall(Canvas& cv, Ball b, Rgba base, const BallLook& look) {
    ShadeBall(
        cv, b, [base](float, float) { return base; }, look);
}

void Gloss(Canvas& cv, Ball b, float strength) {
    // A tilted soft ellipse plus a small bright core; the shape is the same for every ball of
    // one size, so its alpha is worked out once.
    struct Field {
        Ball ball;
        Bounds box;
        std::vector<float> alpha;
    };
    static std::vector<Field> cache;
    const Field* f = nullptr;
    for (auto& c : cache)
        if (Same(c.ball, b)) f = &c;
    if (!f) {
        Field nf{b, {}, {}};
        P hc{b.c.x - 0.36f * b.r, b.c.y - 0.44f * b.r};
        nf.box = Around(hc, 0.68f * b.r);  // beyond this the highlight is under 1/255
        int w = nf.box.x1 - nf.box.x0, h = nf.box.y1 - nf.box.y0;
        nf.alpha.assign(static_cast<std::size_t>(w) * h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                P p{nf.box.x0 + x + 0.5f, nf.box.y0 + y + 0.5f};
                float inside = std::clamp(0.5f - Circle(p, b.c, b.r - 3), 0.f, 1.f);
                if (inside <= 0) continue;
                P q = Rotate(p, hc, -0.7f) - hc;
                float ex = q.x / (0.34f * b.r), ey = q.y / (0.20f * b.r);
                float soft = std::exp(-(ex * ex + ey * ey) * 1.6f) * 0.62f;
                P q2 = p - (hc + P{-0.04f * b.r, -0.02f * b.r});
                float core = std::exp(-Dot(q2, q2) / (0.008f * b.r * b.r)) * 0.55f;
                nf.alpha[static_cast<std::size_t>(y) * w + x] = (soft + core) * inside;
            }
        cache.push_back(std::move(nf));
        f = &cache.back();
    }
    int w = f->box.x1 - f->box.x0;
    for (int y = std::max(0, f->box.y0); y < std::min(cv.height(), f->box.y1); ++y)
        for (int x = std::max(0, f->box.x0); x < std::min(cv.width(), f->box.x1); ++x) {
            float a = f->alpha[static_cast<std::size_t>(y - f->box.y0) * w + (x - f->box.x0)];
            if (a > 0) cv.Blend(x, y, {1, 1, 1, std::min(1.f, a * strength)}, 1.f);
        }
}

}  // namespace art

#include "art/emblems.h"

namespace art {

void StrokeMark(Canvas& cv, const std::vector<std::vector<P>>& lines, float radius, Rgba fill, Rgba outline,
                float outlineWidth) {
    auto dist = [&](P p) {
        float d = 1e9f;
        for (auto& l : lines) d = std::min(d, Polyline(p, l));
        return d;
    };
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto& l : lines)
        for (P p : l)
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    float m = radius + outlineWidth + 2;
    Bounds b{static_cast<int>(x0 - m), static_cast<int>(y0 - m), static_cast<int>(x1 + m) + 1,
             static_cast<int>(y1 + m) + 1};
    // One distance per pixel serves both the outline and the fill on top of it.
    cv.Fill([&](P p) { return dist(p) - radius - outlineWidth; },
            [&](P p) { return Mix(outline, fill, std::clamp(0.5f - (dist(p) - radius), 0.f, 1.f)); }, b);
}

std::vector<std::vector<P>> MovesLabel(P c, float h, bool plus) {
    float s = h / 40.f;  // drawn on a 40-unit tall grid
    auto at = [&](float x, float y) { return P{c.x + x * s, c.y + y * s}; };
    std::vector<std::vector<P>> lines;
    lines.push_back({at(-27, 0), at(-7, 0)});
    if (plus) lines.push_back({at(-17, -10), at(-17, 10)});
    // The digit 2: an arc over the top, a diagonal down to the left, a bar along the bottom.
    std::vector<P> two;
    for (int i = 0; i <= 12; ++i) {
        float a = kPi * (1.08f + 1.0f * i / 12);
        two.push_back(at(13 + 11 * std::cos(a), -8 + 11 * std::sin(a)));
    }
    two.push_back(at(1, 19));
    two.push_back(at(25, 19));
    lines.push_back(two);
    return lines;
}

std::vector<P> StarPoints(P c, float outer, float inner) {
    return RegularPoints(c, outer, 5, -kPi / 2, inner);
}

void DrawStar(Canvas& cv, P c, float outer, bool lit) {
    auto pts = StarPoints(c, outer, outer * 0.5f);
    Rgba top = lit ? Rgba{1, 0.93f, 0.45f, 1} : Rgba{0.78f, 0.8f, 0.84f, 1};
    Rgba bottom = lit ? Rgba{0.96f, 0.6f, 0.05f, 1} : Rgba{0.5f, 0.53f, 0.58f, 1};
    Rgba edge = lit ? Rgba{0.6f, 0.32f, 0.02f, 1} : Rgba{0.3f, 0.32f, 0.36f, 1};
    Bounds b = Around(c, outer + 4);
    cv.FillSolid([&](P p) { return Polygon(p, pts) - 3.5f; }, edge, b);
    cv.Fill([&](P p) { return Polygon(p, pts); },
            [&](P p) { return Mix(top, bottom, Smooth(c.y - outer, c.y + outer * 0.8f, p.y)); }, b);
    // A bevel: the upper-left half of each arm is lighter.
    auto inner = StarPoints(c, outer * 0.62f, outer * 0.31f);
    cv.FillSolid([&](P p) { return Polygon(p, inner); }, WithAlpha(top, 0.45f), b);
    cv.Fill(
        [&](P p) {
            return Circle(p, c + P{-outer * 0.25f, -outer * 0.3f}, outer * 0.22f);
        },
        [&](P) {
            return Rgba{1, 1, 1, lit ? 0.45f : 0.3f};
        },
        b);
}

void DrawKey(Canvas& cv, P c, float size, float angle) {
    // Laid out pointing right around c, then turned: sample points are turned back.
    float s = size / 100.f;
    auto local = [&](P p) { return Rotate(p, c, -angle) - c; };
    auto keyShape = [&](P p) {
        P q = local(p);
        float bow = Subtract(Circle(q, {-32 * s, 0}, 18 * s), Circle(q, {-32 * s, 0}, 8 * s));
        float shaft = RoundBox(q, {12 * s, 0}, 36 * s, 6 * s, 3 * s);
        float tooth1 = RoundBox(q, {38 * s, 11 * s}, 5 * s, 9 * s, 2 * s);
        float tooth2 = RoundBox(q, {25 * s, 9 * s}, 4 * s, 7 * s, 2 * s);
        return Union(Union(bow, shaft), Union(tooth1, tooth2));
    };
    Rgba light{1, 0.9f, 0.42f, 1}, dark{0.86f, 0.56f, 0.08f, 1}, edge{0.42f, 0.25f, 0.03f, 1};
    Bounds b = Around(c, size * 0.6f);
    cv.FillSolid([&](P p) { return keyShape(p) - 3.f * s - 1.2f; }, edge, b);
    cv.Fill(
        keyShape, [&](P p) { return Mix(light, dark, Smooth(-12 * s, 14 * s, p.y - c.y)); }, b);
    // A glint along the upper edge of the shaft.
    cv.FillSolid(
        [&](P p) {
            P q = local(p);
            return Capsule(q, {-8 * s, -2.5f * s}, {40 * s, -2.5f * s}, 1.4f * s);
        },
        Rgba{1, 1, 0.85f, 0.7f}, b);
}

}  // namespace art

/*
 * Works out the longer shape distances, corner lists, hue conversion and noise used to paint the
 * procedural art. RegularPoints and ArcPoints build point lists that Polygon and Polyline can
 * measure against, and Noise blends values taken from Hash. Each function depends on its arguments
 * alone, so equal input gives an equal picture.
 */
#include "art/shapes.h"

#include <cstdint>

namespace art {

// Wraps h into one turn first, so -0.25 acts as 0.75. With h = 1/3 and s = v = 1, k is 1, 5 and 3
// for red, green and blue, which gives (0, 1, 0), pure green.
Rgba Hue(float h, float s, float v) {
    h = h - std::floor(h);
    auto ch = [&](float n) {
        float k = std::fmod(n + h * 6, 6.f);
        return v - v * s * std::clamp(std::min(k, 4 - k), 0.f, 1.f);
    };
    return {ch(5), ch(3), ch(1), 1};
}

P Rotate(P p, P c, float radians) {
    float s = std::sin(radians), co = std::cos(radians);
    P d = p - c;
    return {c.x + d.x * co - d.y * s, c.y + d.x * s + d.y * co};
}

float Polygon(P p, const std::vector<P>& v) {
    float d = Dot(p - v[0], p - v[0]);
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        P e = v[j] - v[i], w = p - v[i];
        float h = std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-6f), 0.f, 1.f);
        P b = w - e * h;
        d = std::min(d, Dot(b, b));
        // An edge is crossed only when p.y lies in its half-open height range, so a corner that
        // joins two edges is not counted twice.
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
    }
    return (inside ? -1.f : 1.f) * std::sqrt(d);
}

float Polyline(P p, const std::vector<P>& pts) {
    float d = 1e9f;
    for (std::size_t i = 1; i < pts.size(); ++i) d = std::min(d, Segment(p, pts[i - 1], pts[i]));
    return d;
}

std::vector<P> RegularPoints(P c, float outer, int n, float rotation, float inner) {
    std::vector<P> pts;
    int count = inner > 0 ? n * 2 : n;
    for (int i = 0; i < count; ++i) {
        float a = rotation + 2 * kPi * i / count;
        float r = (inner > 0 && i % 2) ? inner : outer;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

std::vector<P> ArcPoints(P c, float r, float a0, float a1, int steps) {
    std::vector<P> pts;
    for (int i = 0; i <= steps; ++i) {
        float a = a0 + (a1 - a0) * i / steps;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

float Hash(float x, float y) {
    auto h = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(x))) * 374761393u +
             static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(y))) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / 16777216.f;
}

float Noise(float x, float y) {
    float ix = std::floor(x), iy = std::floor(y), fx = x - ix, fy = y - iy;
    float ux = fx * fx * (3 - 2 * fx), uy = fy * fy * (3 - 2 * fy);
    float a = Hash(ix, iy), b = Hash(ix + 1, iy), c = Hash(ix, iy + 1), d = Hash(ix + 1, iy + 1);
    return Mix(Mix(a, b, ux), Mix(c, d, ux), uy);
}

}  // namespace art

#pragma once
// Signed distance functions (pixels, negative inside) and colour helpers for the procedural art.

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "art/canvas.h"

namespace art {

inline constexpr float kPi = std::numbers::pi_v<float>;

inline float Len(P p) { return std::sqrt(p.x * p.x + p.y * p.y); }
inline float Dot(P a, P b) { return a.x * b.x + a.y * b.y; }
inline float Smooth(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Rgba Mix(Rgba a, Rgba b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
inline Rgba Scale(Rgba c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
inline Rgba WithAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }
/// Hue 0..1 (red, yellow, green, cyan, blue, magenta) at full value.
Rgba Hue(float h, float saturation = 1.f, float value = 1.f);
/// Rotates `p` about `c` by `radians`.
P Rotate(P p, P c, float radians);

inline float Circle(P p, P c, float r) { return Len(p - c) - r; }
/// Axis-aligned ellipse (approximate distance, exact on the axes).
inline float Ellipse(P p, P c, float rx, float ry) {
    P q{(p.x - c.x) / rx, (p.y - c.y) / ry};
    return (Len(q) - 1) * std::min(rx, ry);
}
/// Distance to the segment a–b (a capsule of radius r when you subtract r).
inline float Segment(P p, P a, P b) {
    P pa = p - a, ba = b - a;
    float h = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-6f), 0.f, 1.f);
    return Len(pa - ba * h);
}
inline float Capsule(P p, P a, P b, float r) { return Segment(p, a, b) - r; }
/// Box centred at c with half sizes (hx, hy) and corner radius r.
inline float RoundBox(P p, P c, float hx, float hy, float r) {
    float qx = std::abs(p.x - c.x) - hx + r, qy = std::abs(p.y - c.y) - hy + r;
    float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}
/// A ring between radii r - w/2 and r + w/2.
inline float Ring(P p, P c, float r, float w) { return std::abs(Len(p - c) - r) - w / 2; }

/// Signed distance to a closed polygon (any winding, may be concave).
float Polygon(P p, const std::vector<P>& pts);
/// Distance to an open polyline.
float Polyline(P p, const std::vector<P>& pts);
/// The corners of a regular n-gon (or a star when inner > 0: 2n corners alternating radii).
std::vector<P> RegularPoints(P c, float outer, int n, float rotation, float inner = 0);
/// Points along an arc from angle a0 to a1 (radians, y down: -pi/2 is up).
std::vector<P> ArcPoints(P c, float r, float a0, float a1, int steps);

inline float Union(float a, float b) { return std::min(a, b); }
inline float Subtract(float a, float b) { return std::max(a, -b); }
inline float Intersect(float a, float b) { return std::max(a, b); }

/// A deterministic hash 0..1 of the integer cell (x, y) (art must look the same every run).
float Hash(float x, float y);
/// Smooth value noise 0..1.
float Noise(float x, float y);

}  // namespace art

/*
 * Computes textures pixel by pixel, with no state kept between calls. Each public function
 * allocates a shared texture, measures every pixel at its centre (hence the 0.5 offsets), turns
 * the distance into colour and alpha, and stores them through one helper that converts to bytes.
 * Colour is not multiplied by alpha.
 */
#include "app/hexpop/test_textures.h"

#include <algorithm>
#include <cmath>

namespace hexpop {

namespace {
// Clamping comes first so that sums above 1, such as a highlight on a bright base, saturate
// instead of wrapping round; 0.5 becomes 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

void Put(engine::Texture& t, int x, int y, float r, float g, float b, float a) {
    std::uint8_t* p = t.pixel(x, y);
    p[0] = Byte(r), p[1] = Byte(g), p[2] = Byte(b), p[3] = Byte(a);
}
}  // namespace

std::shared_ptr<engine::Texture> ShadedCircle(int size, engine::Color base) {
    auto t = std::make_shared<engine::Texture>(size, size, "test-circle");
    // The 1.5 pixel margin leaves room for the soft edge inside the texture. `size` must be above
    // 3, or the radius is not positive and the divisions below break down.
    const float radius = size * 0.5f - 1.5f, centre = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Unit disc coordinates, y up; light from the upper left.
            float u = (x + 0.5f - centre) / radius, v = (centre - (y + 0.5f)) / radius;
            float d = std::sqrt(u * u + v * v);
            // A pixel centre right on the edge gets 0.5, and one half a pixel further in gets 1.
            float coverage = std::clamp((1 - d) * radius + 0.5f, 0.f, 1.f);  // anti-aliased edge
            if (coverage <= 0) continue;
            // Height of the unit sphere at this point; edge pixels can have d just above 1, where
            // the root would otherwise be NaN.
            float z = std::sqrt(std::max(0.f, 1 - d * d));
            float diffuse = std::clamp(0.35f + 0.65f * (-0.45f * u + 0.55f * v + 0.7f * z), 0.f, 1.f);
            float spec = std::pow(std::max(0.f, -0.38f * u + 0.5f * v + 0.78f * z), 40.f) * 0.8f;
            // Darkens from 1 at the centre to 0.65 at the edge.
            float rim = 1 - 0.35f * std::pow(d, 4.f);
            Put(*t, x, y, base.r * diffuse * rim + spec, base.g * diffuse * rim + spec, base.b * diffuse * rim + spec,
                coverage);
        }
    return t;
}

std::shared_ptr<engine::Texture> Glow(int size) {
    auto t = std::make_shared<engine::Texture>(size, size, "test-glow");
    const float centre = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre) / centre;
            // Squaring softens the fall: halfway out the alpha is 0.25. Corners have d above 1 and
            // are held at 0.
            float a = std::pow(std::max(0.f, 1 - d), 2.f);
            Put(*t, x, y, 1, 1, 1, a);
        }
    return t;
}

std::shared_ptr<engine::Texture> Panel(int width, int height, float radius) {
    auto t = std::make_shared<engine::Texture>(width, height, "test-panel");
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Distance to the rounded rectangle's edge (negative inside).
            float qx = std::abs(x + 0.5f - width * 0.5f) - (width * 0.5f - radius);
            float qy = std::abs(y + 0.5f - height * 0.5f) - (height * 0.5f - radius);
            // The hypot term measures around the rounded corners and the min term covers the
            // inside.
            float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
            float coverage = std::clamp(0.5f - outside, 0.f, 1.f);
            float shade = outside > -6 ? 0.7f : 1.f;  // a darker border
            Put(*t, x, y, shade, shade, shade, coverage);
        }
    return t;
}

}  // namespace hexpop

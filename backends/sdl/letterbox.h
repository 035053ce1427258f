#pragma once
// Fitting the 9:16 reference canvas into a drawable of any size, and mapping window coordinates
// to viewport pixels. Pure arithmetic, so it is tested without a window.

#include <algorithm>
#include <cmath>

#include "platform/engine/math.h"

namespace engine {

/// A rectangle of drawable pixels (origin top left).
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

/// The largest 9:16 rectangle centred in a drawable of `width` × `height` (bars on the long side).
inline PixelRect FitCanvas(int width, int height, int aspectW = 9, int aspectH = 16) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    PixelRect r;
    if (static_cast<long>(width) * aspectH > static_cast<long>(height) * aspectW) {
        r.h = height;  // too wide: bars left and right
        r.w = std::max(1, static_cast<int>(std::lround(static_cast<double>(height) * aspectW / aspectH)));
    } else {
        r.w = width;  // too tall: bars above and below
        r.h = std::max(1, static_cast<int>(std::lround(static_cast<double>(width) * aspectH / aspectW)));
    }
    r.x = (width - r.w) / 2;
    r.y = (height - r.h) / 2;
    return r;
}

/// Where a window point lands in the game viewport.
struct ViewportPoint {
    Vec2 position;  ///< viewport pixels, origin bottom left, y up
    bool inside = false;
};

/// Maps a window point (window coordinates, origin top left) to the viewport. `pixelScale` is
/// drawable pixels per window coordinate (2 on a high-DPI screen).
inline ViewportPoint WindowToViewport(float windowX, float windowY, float pixelScale,
                                      const PixelRect& viewport) {
    // The centre of the pixel under the pointer, in drawable pixels relative to the viewport.
    float x = (windowX + 0.5f) * pixelScale - static_cast<float>(viewport.x);
    float yDown = (windowY + 0.5f) * pixelScale - static_cast<float>(viewport.y);
    ViewportPoint p;
    p.position = {x, static_cast<float>(viewport.h) - yDown};
    p.inside = x >= 0 && x < viewport.w && yDown >= 0 && yDown < viewport.h;
    return p;
}

}  // namespace engine

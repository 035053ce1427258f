#pragma once
// A small software rasteriser for render-list quads, drawing into 32-bit 0xAARRGGBB pixels.
//
// Every pixel is decided from its own centre alone (which quad covers it, which texel it shows),
// never from where a span or a clip began. So a quad drawn in pieces under different clips gives
// exactly the pixels of the quad drawn whole: the renderer can repaint just the part of the
// picture that changed without seams.

#include <cstdint>

#include "backends/sdl/damage_tracker.h"
#include "platform/engine/render_list.h"

namespace engine {

/// Pixels to draw into: `pitch` is in pixels.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

/// How an image's texels are stored: 0xAARRGGBB words; a texture's own R, G, B, A bytes in that
/// order (sampled where they are rather than from a converted copy); or one coverage byte each,
/// for white under that alpha (rendered text, tinted when drawn).
enum class Texels : std::uint8_t { Argb, Rgba, Alpha };

/// An image to sample, straight alpha; `pitch` is in texels.
struct PixelImage {
    const void* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
    bool opaque = false;  ///< every alpha is 255
    Texels texels = Texels::Argb;
};

/// A PixelImage over a texture's R, G, B, A bytes, `width` × `height` of them, rows one after the
/// other.
PixelImage RgbaImage(const std::uint8_t* rgba, int width, int height, bool opaque);

/// A quad to draw: corners in target pixels (top left, top right, bottom right, bottom left);
/// `source` in image pixels; no image: a plain quad of the tint.
struct RasterQuad {
    Vec2 corners[4];
    const PixelImage* image = nullptr;
    Rect source;
    std::uint8_t tint[4] = {255, 255, 255, 255};  ///< r, g, b, a
    BlendMode blend = BlendMode::Alpha;
    /// Blend the four nearest texels (for images that hold one colour under varying alpha, like
    /// rendered text, which would shimmer when scaled with the nearest texel alone).
    bool smooth = false;
};

/// Fills `box` (clamped to the target) with one opaque colour.
void FillBox(PixelTarget& target, const PixelBox& box, std::uint32_t argb);
/// Draws `quad` into the pixels of `clip` (clamped to the target).
void DrawRasterQuad(PixelTarget& target, const PixelBox& clip, const RasterQuad& quad);

}  // namespace engine

// A texture's own R, G, B, A bytes sampled where they are, and a text's coverage bytes, paint the
// same pixels as the images converted to 0xAARRGGBB words, through every way the rasteriser
// draws a quad.
#ifdef HEXPOP_HAS_SDL
#include "backends/sdl/software_raster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using namespace engine;

// Checks that the rasteriser paints the same pixels whichever way an image stores them. One 7 × 5
// picture is built both as R, G, B, A bytes and as packed words. Each case then draws a quad from
// either form over a fresh copy of the same background, and the results must match bit for bit.
// The drawing from words is the reference, so it must first be shown to have changed the
// background.
struct Case {
    const char* what;
    Vec2 corners[4];
    std::uint8_t tint[4];
    BlendMode blend;
    bool smooth;
};

TEST(SoftwareRaster, TextureBytesPaintAsTheirConvertedWords) {
    constexpr int kW = 7, kH = 5;  // odd sizes: no row lines up with anything
    std::vector<std::uint8_t> rgba(kW * kH * 4);
    std::vector<std::uint32_t> argb(kW * kH), white(kW * kH);
    std::vector<std::uint8_t> coverage(kW * kH);
    for (int i = 0; i < kW * kH; ++i) {
        // The channels step by different amounts and wrap at 256 (37 * 7 = 259 becomes 3), so
        // swapped channels would show. Alpha mixes opaque, clear and partial texels within each
        // row: texels 0 to 3 get 255, 0, 120 and 180.
        const std::uint8_t r = static_cast<std::uint8_t>(37 * i), g = static_cast<std::uint8_t>(91 + 13 * i),
                           b = static_cast<std::uint8_t>(200 - 7 * i),
                           a = static_cast<std::uint8_t>(i % 4 == 0   ? 255
                                                         : i % 4 == 1 ? 0
                                                                      : 60 * i);
        rgba[i * 4] = r, rgba[i * 4 + 1] = g, rgba[i * 4 + 2] = b, rgba[i * 4 + 3] = a;
        argb[static_cast<std::size_t>(i)] =
            std::uint32_t{a} << 24 | std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b;
    }
    // The fourth value is the row stride in pixels, equal to the width because rows are packed.
    // The image only points at the vector's data, so the vector must stay alive and unresized.
    const PixelImage words{argb.data(), kW, kH, kW, false};
    const PixelImage bytes = RgbaImage(rgba.data(), kW, kH, false);
    const PixelImage whiteWords{white.data(), kW, kH, kW, false};
    const PixelImage coverageBytes{coverage.data(), kW, kH, kW, false, Texels::Alpha};

    // Each shape needs a different way of drawing. The turned quad is a parallelogram because
    // opposite corners have equal sums: (16, 1) + (18, 29) and (31, 14) + (3, 16) both give (34,
    // 30). In the last quad they give (29, 32) and (31, 27), so no single linear mapping fits it.
    const Case cases[] = {
        {"aligned, scaled up",
         {{2, 3}, {30, 3}, {30, 25}, {2, 25}},
         {255, 255, 255, 255},
         BlendMode::Alpha,
         false},
        {"aligned, tinted",
         {{2, 3}, {30, 3}, {30, 25}, {2, 25}},
         {200, 90, 30, 180},
         BlendMode::Alpha,
         false},
        {"aligned, smooth",
         {{1.5f, 2}, {31, 2}, {31, 27.5f}, {1.5f, 27.5f}},
         {255, 255, 255, 255},
         BlendMode::Alpha,
         true},
        {"aligned, additive",
         {{2, 3}, {30, 3}, {30, 25}, {2, 25}},
         {255, 255, 255, 255},
         BlendMode::Additive,
         false},
        {"turned (a parallelogram)",
         {{16, 1}, {31, 14}, {18, 29}, {3, 16}},
         {255, 255, 255, 255},
         BlendMode::Alpha,
         false},
        {"any other quad (triangles)",
         {{4, 2}, {29, 5}, {25, 30}, {2, 22}},
         {120, 255, 60, 255},
         BlendMode::Alpha,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint32_t> background(32 * 32);
        // The added step is at most 8 per channel, so no byte carries into the next and alpha
        // stays 0xFF. The uneven ground shows up a blend with the wrong pixel.
        for (std::size_t i = 0; i < background.size(); ++i) background[i] = 0xFF102030u + 0x10101u * (i % 9);
        auto draw = [&](const PixelImage& image) {
            // A new copy for each draw, as blending over an earlier result would make the
            // comparison meaningless.
            std::vector<std::uint32_t> pixels = background;
            PixelTarget target{pixels.data(), 32, 32, 32};
            RasterQuad quad;
            for (int i = 0; i < 4; ++i) quad.corners[i] = c.corners[i], quad.tint[i] = c.tint[i];
            quad.image = &image;
            quad.source = {0, 0, kW, kH};
            quad.blend = c.blend;
            quad.smooth = c.smooth;
            DrawRasterQuad(target, {0, 0, 32, 32}, quad);
            return pixels;
        };
        const std::vector<std::uint32_t> fromWords = draw(words);
        // Without this, two draws that painted nothing would count as equal.
        EXPECT_NE(fromWords, background) << "the quad drew";
        EXPECT_EQ(draw(bytes), fromWords) << "texture bytes";
        EXPECT_EQ(draw(coverageBytes), draw(whiteWords)) << "coverage";
    }
}

}  // namespace
#endif

// The map's landscapes: each page joins the next page of its landscape without a seam, and the
// page between two landscapes starts as the lower one and ends as the upper one.

#include <gtest/gtest.h>

#include <cstdlib>

#include "art/map_art.h"

namespace {

/// Mean difference of the channels of row `ya` of `a` and row `yb` of `b`, 0..255.
double RowDifference(const engine::Texture& a, int ya, const engine::Texture& b, int yb) {
    double sum = 0;
    for (int x = 0; x < a.width; ++x)
        for (int c = 0; c < 4; ++c) sum += std::abs(a.pixel(x, ya)[c] - b.pixel(x, yb)[c]);
    return sum / (a.width * 4.0);
}

TEST(MapArt, LandscapePagesTileAndTheBlendPageJoinsBothLandscapes) {
    const art::MapSprites& map = art::Map();
    EXPECT_EQ(&map, &art::Map()) << "drawn once";
    for (int i = 0; i < art::kMapLandscapes; ++i) {
        SCOPED_TRACE(i);
        const engine::Texture& page = *map.landscape[static_cast<std::size_t>(i)]->texture;
        const engine::Texture& next =
            *map.landscape[static_cast<std::size_t>((i + 1) % art::kMapLandscapes)]->texture;
        const engine::Texture& blend = *map.blendUp[static_cast<std::size_t>(i)]->texture;
        const int bottom = page.height - 1;
        // Across the seam the rows are neighbours; a jump would be a visible line.
        EXPECT_LT(RowDifference(page, 0, page, bottom), 8);
        EXPECT_LT(RowDifference(blend, 0, next, 0), 1) << "the blend page's top is the next landscape";
        EXPECT_LT(RowDifference(blend, bottom, page, bottom), 1) << "its bottom is this landscape";
        for (int y = 0; y < page.height; y += 37)
            EXPECT_EQ(page.pixel(page.width / 2, y)[3], 255) << "opaque";
    }
}

TEST(MapArt, EveryLandscapeHasItsOwnBadge) {
    const art::MapSprites& map = art::Map();
    for (std::size_t i = 0; i < map.node.size(); ++i)
        for (std::size_t j = i + 1; j < map.node.size(); ++j) {
            const engine::Texture& a = *map.node[i]->texture;
            const engine::Texture& b = *map.node[j]->texture;
            EXPECT_GT(RowDifference(a, a.height / 2, b, b.height / 2), 10) << i << " and " << j;
        }
}

}  // namespace

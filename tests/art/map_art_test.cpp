// The map's landscapes: each page joins the next page of its landscape without a seam, and the
// page between two landscapes starts as the lower one and ends as the upper one.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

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
    for (int i = 0; i < art::kMapLandscapes; ++i) {
        SCOPED_TRACE(i);
        const engine::SpritePtr pageSprite = art::MapGround(i, false),
                                nextSprite = art::MapGround(i + 1, false),
                                blendSprite = art::MapGround(i, true);
        const engine::Texture& page = *pageSprite->texture;
        const engine::Texture& next = *nextSprite->texture;
        const engine::Texture& blend = *blendSprite->texture;
        const int bottom = page.height - 1;
        // Across the seam the rows are neighbours; a jump would be a visible line.
        EXPECT_LT(RowDifference(page, 0, page, bottom), 8);
        EXPECT_LT(RowDifference(blend, 0, next, 0), 1) << "the blend page's top is the next landscape";
        EXPECT_LT(RowDifference(blend, bottom, page, bottom), 1) << "its bottom is this landscape";
        for (int y = 0; y < page.height; y += 37)
            EXPECT_EQ(page.pixel(page.width / 2, y)[3], 255) << "opaque";
    }
}

// Only the grounds of the pages in view stay: one no page holds goes once enough others were
// asked for since, and comes back the same.
TEST(MapArt, AGroundIsKeptWhileHeldOrRecentAndMadeAgainTheSame) {
    static_assert(art::kMapGroundsKept == 4, "asking for the four other landscapes pushes one out");
    auto askForTheOthers = [] {
        for (int i : {0, 1, 3, 4}) art::MapGround(i, false);
    };
    engine::SpritePtr held = art::MapGround(2, false);
    const std::vector<std::uint8_t> pixels = held->texture->rgba;
    std::weak_ptr<const engine::Sprite> blend = art::MapGround(3, true);
    EXPECT_FALSE(blend.expired()) << "kept as one of the last asked for";
    EXPECT_EQ(art::MapGround(2, false), held) << "the same ground, not a second copy";
    EXPECT_EQ(art::MapGround(7, false), held) << "landscapes wrap";
    askForTheOthers();
    EXPECT_TRUE(blend.expired()) << "held by nothing and no longer recent";
    askForTheOthers();
    EXPECT_EQ(art::MapGround(2, false), held) << "held: still there";
    const std::weak_ptr<const engine::Sprite> watch = held;
    held.reset();
    askForTheOthers();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(art::MapGround(2, false)->texture->rgba, pixels) << "made again, the same picture";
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

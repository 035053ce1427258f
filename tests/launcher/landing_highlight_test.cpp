// The cell an ordinary bullet will settle in is lit in the bullet's colour while aiming, follows
// the aim, and nothing stays lit once the aim leaves the fan.

#include <gtest/gtest.h>

#include "platform/engine/sprite_renderer.h"
#include "tests/launcher/launcher_fixture.h"

namespace launcher_testing {
namespace {

std::vector<TilePtr> LitCells() {
    std::vector<TilePtr> lit;
    for (const TileRow& row : HexGridLayout::CurrentGrid())
        for (const TilePtr& tile : row)
            if (tile && tile->sprite() && tile->sprite()->enabled()) lit.push_back(tile);
    return lit;
}

TEST_F(LauncherTest, AnOrdinaryAimLightsTheLandingCellInTheBulletColour) {
    StartLevel("two-matches");
    Hold(Above(0.1f));
    ASSERT_NE(shooter_->predictPos, nullptr);
    std::vector<TilePtr> lit = LitCells();
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_EQ(lit[0], shooter_->predictPos);
    const engine::Color c = lit[0]->sprite()->color;
    EXPECT_FLOAT_EQ(c.r, shooter_->bulletColor.r);
    EXPECT_FLOAT_EQ(c.g, shooter_->bulletColor.g);
    EXPECT_FLOAT_EQ(c.b, shooter_->bulletColor.b);

    Hold(Above(2));  // another cell: the first goes dark
    lit = LitCells();
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_EQ(lit[0], shooter_->predictPos);

    Hold({3, -9});  // out of the fan
    EXPECT_TRUE(LitCells().empty());
}

}  // namespace
}  // namespace launcher_testing

// The desktop icon: a rounded tile (clear corners, an opaque face) at every size the build writes.

#include "art/app_icon.h"

#include <gtest/gtest.h>

namespace {

TEST(AppIconTest, HasClearCornersAndAnOpaqueFaceAtEverySize) {
    for (int size : {48, 128, 256, 512}) {
        const auto icon = art::AppIcon(size);
        ASSERT_EQ(icon->width, size);
        ASSERT_EQ(icon->height, size);
        EXPECT_EQ(icon->pixel(0, 0)[3], 0) << size;
        EXPECT_EQ(icon->pixel(size - 1, size - 1)[3], 0) << size;
        EXPECT_EQ(icon->pixel(size / 2, size / 2)[3], 255) << size;
        EXPECT_EQ(icon->pixel(size / 10, size / 2)[3], 255) << size;  // the tile reaches the sides
    }
}

}  // namespace

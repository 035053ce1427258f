/*
 * Builds the fallback content anew on each call: one showcase with a ball picture, and two tips
 * that share a star sprite.
 */
#include "backends/house_ads/house_ad_content.h"

#include "art/ball_sprites.h"
#include "art/ui_sprites.h"

namespace hexpop::houseads {

HouseAdContent DefaultHouseAdContent() {
    HouseAdContent c;
    // The board stays empty, since the video draws a board only without a picture.
    c.showcases.push_back({"COMING UP",
                           "Hexpop",
                           "New bubbles and boosters wait further along the map",
                           art::Balls().plain[0],
                           {}});
    c.tips = {{"Bounce a shot off the side walls to reach bubbles hidden behind others.", art::Ui().starLit},
              {"Bubbles that no longer hang from the top fall away and score a bonus.", art::Ui().starLit}};
    return c;
}

}  // namespace hexpop::houseads

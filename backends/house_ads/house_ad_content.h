#pragma once
// What the house ads show. The network knows nothing of the game: app/ hands it pictures and
// lines (the next bubble kind or booster the player has not met, a later level's board, tips),
// asked afresh for every show so they follow the player's progress. Nothing is downloaded.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/sprite.h"

namespace hexpop::houseads {

/// One showcase of a rewarded video.
struct HouseShowcase {
    std::string title;          ///< small line above: "COMING UP"
    std::string headline;       ///< "Ice bubbles"
    std::string caption;        ///< "They arrive at level 15"
    engine::SpritePtr picture;  ///< the featured bubble or booster; null: none
    /// A later level's board, rows top first; a null cell is empty. Shown when there is no picture.
    std::vector<std::vector<engine::SpritePtr>> board;
};

/// A line of an interstitial card and of the banner, with its picture (null: none).
struct HouseTip {
    std::string line;
    engine::SpritePtr picture;
    bool operator==(const HouseTip&) const = default;
};

struct HouseAdContent {
    std::vector<HouseShowcase> showcases;  ///< the videos show them in turn
    std::vector<HouseTip> tips;            ///< the cards show them in turn; the banner cycles through them
};

using HouseAdContentSource = std::function<HouseAdContent()>;

/// What the network shows when app/ gives it nothing.
HouseAdContent DefaultHouseAdContent();

}  // namespace hexpop::houseads

#pragma once
// The bomb booster: everything within two steps of its landing cell.

#include <vector>

#include "board/tile.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace hexpop {

class BallObject;

class BombObject : public engine::Cloneable<BombObject> {
  public:
    BallObject* ballObj = nullptr;
    std::vector<TilePtr> firstBurstRange;  ///< cells one step away
    std::vector<TilePtr> finalBurstRange;  ///< the range

    /// The cell, its neighbours and theirs (radius 2), phased-out ghosts left out.
    std::vector<TilePtr> BlastRange(int x, int y);
    /// Blasts the last range computed.
    void OnShoot(int score);

  protected:
    void OnEnable() override;
};

}  // namespace hexpop

#pragma once
// The lightning booster: the whole row of the bubble it hits.

#include <vector>

#include "board/tile.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

namespace hexpop {

class BallObject;

class LightningObject : public engine::Cloneable<LightningObject> {
  public:
    BallObject* ballObj = nullptr;
    engine::Vec3 startPos;
    std::vector<TilePtr> finalBurstRange;

    /// Row y from wall to wall (phased-out ghosts left out), then (x, y) itself.
    std::vector<TilePtr> BlastRange(int x, int y);
    void OnShoot(int score);

  protected:
    void OnEnable() override;
};

}  // namespace hexpop

#pragma once
// The rainbow booster: every colour cluster touching its landing cell. Shot resolution pops the
// range; the rainbow itself only shows its effect.

#include <deque>
#include <vector>

#include "board/tile.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace hexpop {

class BallObject;

class RainbowObject : public engine::Cloneable<RainbowObject> {
  public:
    BallObject* ballObj = nullptr;
    int _score = 0;
    std::vector<TilePtr> neighbors;
    std::vector<TilePtr> finalBurstRange;
    std::deque<engine::GameObject*> burstRange;

    /// The cells of every same-colour group (with the soap rule) next to (x, y); members are
    /// marked colour index 99.
    std::vector<TilePtr> BlastRange(int x, int y);
    void OnShoot(int score);

  protected:
    void OnEnable() override;
};

}  // namespace hexpop

#pragma once
// The beam booster: every bubble on a straight line, through walls of bubbles, up to 20 units.

#include <vector>

#include "board/tile.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

namespace hexpop {

class BallObject;

/// How far the beam reaches.
inline constexpr float kBeamLength = 20.f;

class BeamObject : public engine::Cloneable<BeamObject> {
  public:
    BallObject* ballObj = nullptr;
    std::vector<TilePtr> finalBurstRange;
    engine::Vec2 startPos;
    engine::Vec2 direction;

    /// The cells of the bubbles the beam passes before the first wall or the ceiling.
    std::vector<TilePtr> BlastRange(engine::Vec2 start, engine::Vec2 dir);
    void OnShoot(int score);

  protected:
    void OnEnable() override;
};

}  // namespace hexpop

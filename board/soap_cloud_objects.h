#pragma once
// Soap and cloud bubbles push their neighbours off when they go; a cloud also holds its group up
// like the ceiling.

#include "board/ball_object.h"

namespace hexpop {

/// Marks every neighbour bubble that is still on the board as pushed off.
void FloatNeighbours(const BallObject& bubble);

class BubbleSoapObject : public engine::Cloneable<BubbleSoapObject, BallObject> {
  public:
    void OnShoot(int) override { FloatNeighbours(*this); }
};

class CloudObject : public engine::Cloneable<CloudObject, BallObject> {
  public:
    void OnShoot(int) override { FloatNeighbours(*this); }
};

}  // namespace hexpop

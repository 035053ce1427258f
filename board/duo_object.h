#pragma once
// Two-colour bubbles: a pop by either colour takes that colour off and leaves a plain bubble of
// the other; the second matching pop removes it.

#include "board/ball_object.h"

namespace hexpop {

class DuoObject : public engine::Cloneable<DuoObject, BallObject> {
  public:
    int numColor = 2;  ///< colours left
    int colorIndex1 = 0, colorIndex2 = 0;

    void DoSnap(int scoreValue, int bulletColorIndex) override;
};

}  // namespace hexpop

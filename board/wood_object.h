#pragma once
// Wood bubbles take several hits: each hit cracks them further, the last one breaks them.

#include <array>

#include "board/ball_object.h"

namespace hexpop {

class WoodObject : public engine::Cloneable<WoodObject, BallObject> {
  public:
    std::array<engine::SpritePtr, 3> m_spritesWood;  ///< by hits left: [0] split, [1] cracked, [2] whole
    engine::GameObject* m_woodBreakSfx = nullptr;    ///< child "WoodBreak"
    int countBreak = 2;                              ///< hits it can still take before the breaking one
    int currentIndex = 2;                            ///< sprite shown

    /// One hit: cracks the wood, or breaks it when no hit is left.
    void DoSnap(int scoreValue, int bulletColorIndex) override;
    void SetWoodBall(int index, bool init);
    void RemapReferences(const engine::CloneMap& map) override;

  protected:
    void Awake() override;
};

}  // namespace hexpop

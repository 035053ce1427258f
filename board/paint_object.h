#pragma once
// Paint bubbles: popped in a cluster they repaint their plain neighbours in their own colour.

#include "board/ball_object.h"

namespace hexpop {

class PaintObject : public engine::Cloneable<PaintObject, BallObject> {
  public:
    engine::SpriteRenderer* glowColor = nullptr;  ///< child "glow-color", tinted with the paint colour
    engine::GameObject* glowPaintSfx = nullptr;   ///< child "GlowPaint": effect put on repainted bubbles
    int paintColor = 0;

    void OnShoot(int score) override;
    void ChangeColor();
    void RemapReferences(const engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void Start() override { ChangeColor(); }
};

}  // namespace hexpop

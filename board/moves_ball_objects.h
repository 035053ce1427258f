#pragma once
// Plus and minus bubbles: popped in a cluster they add or take two moves, with a "+2" / "-2" label.

#include "board/ball_object.h"

namespace hexpop {

class BallPlusObject : public engine::Cloneable<BallPlusObject, BallObject> {
  public:
    engine::GameObject* m_textAmmo = nullptr;  ///< child "text-ammo": template of the label
    void OnShoot(int score) override;
    void RemapReferences(const engine::CloneMap& map) override;

  protected:
    void Awake() override;
};

class BallMinusObject : public engine::Cloneable<BallMinusObject, BallObject> {
  public:
    engine::GameObject* m_textAmmo = nullptr;
    void OnShoot(int score) override;
    void RemapReferences(const engine::CloneMap& map) override;

  protected:
    void Awake() override;
};

/// Shows the moves label ("+2" or "-2") copied from `label` under `bubble`'s parent.
void ShowMovesLabel(BallObject& bubble, engine::GameObject* label, const char* sign);

}  // namespace hexpop

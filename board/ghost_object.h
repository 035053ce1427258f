#pragma once
// Ghost bubbles phase in and out on every landing. Phased out, rays pass through them, colour
// searches and booster ranges skip them, and a bullet may settle on their cell.

#include "board/ball_object.h"
#include "platform/engine/event.h"

namespace engine {
class Collider2D;
}

namespace hexpop {

class GhostObject : public engine::Cloneable<GhostObject, BallObject> {
  public:
    engine::Collider2D* m_col = nullptr;
    bool m_isGhosted = false;  ///< phased out

    /// Hub onImpact: after one frame, toggles the phase unless the ghost is gone.
    void UpdateState();
    void TogglePhase();
    void RemapReferences(const engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void Start() override { UpdateLook(); }
    void OnDestroy() override { impact_.Reset(); }

  private:
    engine::Routine IUpdateState();
    void UpdateLook();
    engine::Subscription impact_;
};

}  // namespace hexpop

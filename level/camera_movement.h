#pragma once
// CameraMovement: the camera intro of a level — from the top of the board down to the play view —
// then the start gate: the booster fly-in, a tutorial, or play.

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"

namespace engine {
class Transform;
}

namespace hexpop {

class CameraMovement : public engine::Cloneable<CameraMovement> {
  public:
    engine::Transform* boardTop = nullptr;  ///< where the intro starts (its y)

    /// On onLevelSetupCompleteEvent: place the camera over the board top and run the intro.
    void StartMovement(int levelHeight);

  protected:
    void Awake() override;
    void OnDestroy() override { setup_.Reset(); }

  private:
    engine::Routine Intro();
    /// The first branch of the start gate that applies.
    static void OpenGate();
    engine::Subscription setup_;
};

}  // namespace hexpop

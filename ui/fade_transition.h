#pragma once
// FadeTransition: moves to another scene behind a fade. The scene loads in the background while
// the mask fades in; it is activated once both have finished. The scene it opens fades the mask
// away again as it starts, so a move reads as one dip through the mask colour.

#include "hubs/hub_state.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace engine {
class Image;
}

namespace hexpop {

/// Between scenes: a move has activated its scene, whose fade has not yet cleared the mask.
struct FadeArrival {
    bool arriving = false;
};

class FadeTransition : public engine::Cloneable<FadeTransition> {
  public:
    float fadeTime = 1.f;
    engine::Image* mask = nullptr;  ///< full-screen image faded from clear to opaque

    /// A canvas over everything with its mask, hidden until a move starts.
    static FadeTransition* Build();
    /// The next scene to start opens under the mask and clears it, as after a fade (a scene that
    /// moves on without a fade of its own: the loading scene).
    static void CoverNextScene() { s_arrival.arriving = true; }

    /// Fades out and activates the scene of build index `sceneIndex`.
    void LoadLevel(int sceneIndex);
    /// A move is under way.
    bool loading() const { return loading_; }

  protected:
    void Awake() override;

  private:
    engine::Routine Fade();
    engine::Routine Load(int sceneIndex);

    bool fadeComplete_ = false;
    bool loading_ = false;
    static inline HubState<FadeArrival> s_arrival;
};

}  // namespace hexpop

#pragma once
// FadeTransition: moves to another scene behind a fade. The scene loads in the background while
// the mask fades in; it is activated once both have finished.

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace engine {
class Image;
}

namespace hexpop {

class FadeTransition : public engine::Cloneable<FadeTransition> {
public:
    float fadeTime = 1.f;
    engine::Image* mask = nullptr;  ///< full-screen image faded from clear to opaque

    /// Fades out and activates the scene of build index `sceneIndex`.
    void LoadLevel(int sceneIndex);
    /// A move is under way.
    bool loading() const { return loading_; }

private:
    engine::Routine Fade();
    engine::Routine Load(int sceneIndex);

    bool fadeComplete_ = false;
    bool loading_ = false;
};

}  // namespace hexpop

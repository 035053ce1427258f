#pragma once
// Full-screen layers over the game: an ad, a splash card. While one is up the game under it is
// paused — no Update or LateUpdate, no routine, tween or system tick, no game time (scaled or
// real) — so the scene resumes exactly where it was; input reaches only the top layer; the
// listener's volume is ducked and restored when the last layer goes; the frame shows the game's
// picture of the moment the layer came up under the layers' own draw commands.
//
// A layer that only decorates (a banner) is not one of these: it is an EngineSystem with a high
// drawOrder, drawn on top of every frame without pausing anything.

#include <memory>

#include "platform/engine/input.h"
#include "platform/engine/render_list.h"

namespace engine {

/// The listener volume's share while a layer is up.
inline constexpr float kOverlayVolumeShare = 0.25f;

class Overlay {
  public:
    virtual ~Overlay() = default;
    /// One frame while this layer is the top one: the real seconds since the last frame and the
    /// frame's raw input (viewport pixels, origin bottom left). It may take layers down.
    virtual void Frame(float realSeconds, const FrameInput& input) = 0;
    /// Appends this layer's commands (viewport pixels of `list`) over what is drawn below it.
    virtual void Draw(RenderList& list) const = 0;
};

namespace Overlays {
/// Puts `layer` up over the game and any layer already up (it becomes the top one).
void Show(std::shared_ptr<Overlay> layer);
/// Takes `layer` down wherever it is in the stack; nothing when it is not up. The game resumes
/// with the next frame once no layer is left.
void Hide(const Overlay* layer);
/// The top layer, or null.
Overlay* Top();
/// Whether `layer` is up.
bool IsUp(const Overlay* layer);
}  // namespace Overlays

}  // namespace engine

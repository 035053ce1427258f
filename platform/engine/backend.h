#pragma once
// What the engine needs from a platform backend (headless, SDL). One frame:
//   BeginFrame → the engine steps the game → Present → (the backend paces the frame).

#include "platform/engine/audio.h"
#include "platform/engine/input.h"
#include "platform/engine/render_list.h"

namespace engine {

class Backend {
  public:
    virtual ~Backend() = default;
    /// Collects this frame's input and returns the seconds since the last frame.
    virtual float BeginFrame(FrameInput& input) = 0;
    /// False when nothing is drawn (headless): the engine then skips building the render list.
    virtual bool wantsRenderList() const = 0;
    /// False when no picture of this run is ever made (the simulator): effects then keep only
    /// what the game itself can observe. They draw the same random numbers either way, so the
    /// game's state does not depend on it.
    virtual bool effectsSeen() const { return true; }
    /// Draws the frame (when wantsRenderList) and waits as the frame rate asks.
    virtual void Present(const RenderList& list) = 0;
    virtual AudioDevice& audio() = 0;
};

}  // namespace engine

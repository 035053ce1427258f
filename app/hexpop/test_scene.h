#pragma once
// The window's test scene: a camera over a 10.8 × 19.2 world, a few bubbles, a glow, and a canvas
// with a bold title, a line of text and a panel image. It shows that sprites, additive blending,
// text and UI images reach the screen.

#include "platform/engine/engine.h"

namespace hexpop {

/// Creates the test scene's objects in the current engine.
void BuildTestScene();

/// Draws the test scene's sprites and UI into the render list by hand, for engines without a
/// render system of their own.
class TestSceneDrawing : public engine::EngineSystem {
public:
    void Collect(engine::RenderList& list) override;
    int drawOrder() const override { return 100; }
};

}  // namespace hexpop

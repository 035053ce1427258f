#pragma once
// The window's test scene: a camera over a 10.8 × 19.2 world, a few bubbles, a glow, and a canvas
// with a bold title, a line of text and a panel image. It shows that sprites, additive blending,
// text and UI images reach the screen.

namespace hexpop {

/// Creates the test scene's objects in the current engine.
void BuildTestScene();

}  // namespace hexpop

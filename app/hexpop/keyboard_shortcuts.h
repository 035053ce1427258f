#pragma once
// Keys of the desktop window, acted on between frames: Esc closes the top popup (or pauses),
// Space swaps the bullets, 1–4 choose the boosters in the panel's order. F11 is the backend's.
// Each key presses the same button a finger would, so a key does nothing the button would not.

#include <string>

namespace hexpop {

/// Acts on this frame's key presses in the running level scene.
void HandleKeyboardShortcuts();

/// The window title for the running scene: "Hexpop — Level N" in a level, else "Hexpop".
std::string WindowTitle();

}  // namespace hexpop

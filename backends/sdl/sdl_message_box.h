#pragma once
// A message for the player when there is no game window to put it in.

#include <string>

namespace engine {

/// Shows `text` in a small dialog and waits for the player to close it. Without a display (or with
/// SDL's offscreen or dummy video driver) it does nothing and returns false.
bool ShowMessageBox(const std::string& title, const std::string& text);

}  // namespace engine

#pragma once
// The game's icon for the desktop: three bubbles hanging from the top of a rounded tile and one in
// the launcher below them, drawn at any size (the build writes 48, 128, 256 and 512 pixels).

#include <memory>

#include "platform/engine/sprite.h"

namespace art {

std::shared_ptr<engine::Texture> AppIcon(int size);

}  // namespace art

#pragma once
// Textures the window test scene draws by itself: shaded bubbles and a rounded panel.

#include <memory>

#include "platform/engine/math.h"
#include "platform/engine/sprite.h"

namespace hexpop {

/// A lit sphere of `base` colour on a transparent square of `size` pixels.
std::shared_ptr<engine::Texture> ShadedCircle(int size, engine::Color base);

/// A soft round white glow fading to transparent (drawn additively).
std::shared_ptr<engine::Texture> Glow(int size);

/// A white rounded rectangle with a darker border, for tinting.
std::shared_ptr<engine::Texture> Panel(int width, int height, float radius);

}  // namespace hexpop

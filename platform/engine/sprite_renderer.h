#pragma once
// Draws a sprite at its object's transform in the world, ordered by sortingOrder, then by z
// (larger z is farther away and drawn first), then by creation.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/sprite.h"

namespace engine {

class SpriteRenderer : public Cloneable<SpriteRenderer> {
  public:
    using TaggedAs = SpriteRenderer;
    static constexpr EngineKind kEngineKind = EngineKind::SpriteRenderer;
    SpriteRenderer() : Cloneable(kEngineKind) {}

    SpritePtr sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    bool flipX = false, flipY = false;
    bool additive = false;  ///< glows and flashes
};

}  // namespace engine

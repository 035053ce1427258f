#pragma once
// A textured strip through world points (the aim line segments).

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/sprite.h"

namespace engine {

class LineRenderer : public Cloneable<LineRenderer> {
  public:
    using TaggedAs = LineRenderer;
    static constexpr EngineKind kEngineKind = EngineKind::LineRenderer;
    LineRenderer() : Cloneable(kEngineKind) {}

    std::vector<Vec3> positions;  ///< world space
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::White(), endColor = Color::White();
    SpritePtr sprite;         ///< repeated along the line; null: a plain strip
    float textureRepeat = 1;  ///< world units per texture repeat (0: stretch once)
    int sortingOrder = 0;

    void SetPosition(int index, Vec3 p);
    int positionCount() const { return static_cast<int>(positions.size()); }
    void set_positionCount(int n) { positions.resize(n > 0 ? n : 0); }
};

}  // namespace engine

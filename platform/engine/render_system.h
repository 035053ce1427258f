#pragma once
// Collects what a frame draws into the RenderList: the world through the main camera (sprites,
// lines, particles, world texts, ordered by sortingOrder, then z far to near, then creation),
// then every canvas by sortingOrder with its Images and Texts in hierarchy order.
// The collection reuses its buffers, so a steady scene allocates only for text strings.

#include <cstdint>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/math.h"
#include "platform/engine/transform.h"

namespace engine {

class Canvas;
class Component;

/// World → viewport pixels for an orthographic camera (origin top left, y down).
struct WorldView {
    Vec2 center;
    float cosR = 1, sinR = 0;  ///< undoes the camera's rotation
    float pixelsPerUnit = 100;
    float halfWidth = 540, halfHeight = 960;
    Vec2 ToViewport(Vec3 world) const {
        float dx = world.x - center.x, dy = world.y - center.y;
        float x = dx * cosR + dy * sinR, y = -dx * sinR + dy * cosR;
        return {halfWidth + x * pixelsPerUnit, halfHeight - y * pixelsPerUnit};
    }
};

class RenderSystem : public EngineSystem {
  public:
    void Collect(RenderList& list) override;
    int drawOrder() const override { return 0; }

  private:
    enum class Kind : std::uint8_t { Sprite, Line, Particles, Text };
    struct WorldItem {
        int sortingOrder;
        float z;
        std::uint64_t objectSerial, componentSerial;  // ties keep the order objects were made in
        Kind kind;
        Component* component;
    };
    void CollectWorld(RenderList& list);
    void CollectCanvases(RenderList& list);

    std::vector<WorldItem> world_;
    std::vector<Canvas*> canvases_;
};

}  // namespace engine

#pragma once
// 2-D ray casts against circle and box colliders. Colliders take part while their component is
// enabled and their object active; objects on layer 2 (kIgnoreRaycastLayer) are never hit by the
// default layer mask. Sizes follow the object's world scale.

#include <limits>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {

class Collider2D : public Component {
public:
    Vec2 offset;  ///< local centre offset
    bool isTrigger = false;

    /// Distance along the unit `direction` at which the ray enters this collider, or < 0 when it
    /// misses; `normal` gets the surface normal there. A ray starting inside hits at distance 0.
    virtual float Intersect(Vec2 origin, Vec2 direction, Vec2& normal) const = 0;
    /// World bounds (for broad-phase culling).
    virtual Rect Bounds() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
public:
    float radius = 0.5f;
    float Intersect(Vec2 origin, Vec2 direction, Vec2& normal) const override;
    Rect Bounds() const override;
    Vec2 worldCenter() const;
    float worldRadius() const;
};

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
public:
    Vec2 size{1, 1};
    float Intersect(Vec2 origin, Vec2 direction, Vec2& normal) const override;
    Rect Bounds() const override;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
    GameObject* gameObject() const;
    Transform* transform() const;
};

namespace Physics2D {
inline constexpr int kDefaultRaycastLayers = ~(1 << 2);
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
/// The nearest hit along the ray (direction need not be unit length), or an empty hit.
RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                     int layerMask = kDefaultRaycastLayers);
/// Every hit along the ray, nearest first.
std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                     int layerMask = kDefaultRaycastLayers);
/// Colliders whose shape overlaps the circle.
std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask = kDefaultRaycastLayers);
}  // namespace Physics2D

}  // namespace engine

#pragma once
// 2-D ray casts against circle and box colliders. Colliders take part while their component is
// enabled and their object active; objects on layer 2 (kIgnoreRaycastLayer) are never hit by the
// default layer mask. Sizes follow the object's world scale. Trigger colliders are hit like any
// other. Queries see every transform change and every collider enabled or disabled at once; an
// edit of a registered collider's radius, size or offset is seen from the next frame, or at once
// after Physics2D::SyncTransforms().

#include <limits>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {

class PhysicsWorld;

/// A collider's shape in world space: a circle, or a box as a centre and two half-axis vectors
/// (the box's local x and y half extents after scale and rotation).
struct ColliderShape {
    enum class Kind { Circle, Box };
    Kind kind = Kind::Circle;
    Vec2 center;
    float radius = 0;
    Vec2 halfU, halfV;
    Rect Bounds() const;
    /// As Collider2D::Intersect.
    float Intersect(Vec2 origin, Vec2 direction, Vec2& normal) const;
    bool OverlapsCircle(Vec2 c, float r) const;
};

class Collider2D : public Component {
  public:
    Vec2 offset;             ///< local centre offset
    bool isTrigger = false;  ///< rays and overlaps find triggers too

    /// Distance along the unit `direction` at which the ray enters this collider, or < 0 when it
    /// misses; `normal` gets the surface normal there. A ray starting inside hits at distance 0.
    virtual float Intersect(Vec2 origin, Vec2 direction, Vec2& normal) const = 0;
    /// World bounds (for broad-phase culling).
    virtual Rect Bounds() const = 0;
    /// The shape in world space, from the current transform.
    virtual ColliderShape WorldShape() const = 0;

  protected:
    /// Subclasses that override these must call them: they (un)register the collider.
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    /// The shape's size field, so the physics world can notice edits of it.
    virtual const float* radiusField() const { return nullptr; }
    virtual const Vec2* sizeField() const { return nullptr; }
    /// Index in the physics world while registered; a copy starts unregistered.
    struct Slot {
        int index = -1;
        Slot() = default;
        Slot(const Slot&) {}
        Slot& operator=(const Slot&) { return *this; }
    } slot_;
};

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
  public:
    float radius = 0.5f;  ///< local; the world radius scales with the larger world x/y scale
    float Intersect(Vec2 origin, Vec2 direction, Vec2& normal) const override;
    Rect Bounds() const override;
    ColliderShape WorldShape() const override;
    Vec2 worldCenter() const;
    float worldRadius() const;

  private:
    const float* radiusField() const override { return &radius; }
};

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
  public:
    Vec2 size{1, 1};  ///< local; follows world position, scale and rotation about z
    float Intersect(Vec2 origin, Vec2 direction, Vec2& normal) const override;
    Rect Bounds() const override;
    ColliderShape WorldShape() const override;

  private:
    const Vec2* sizeField() const override { return &size; }
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;          ///< where the ray enters the collider (the origin when it starts inside)
    Vec2 normal;         ///< unit surface normal there (against the ray when it starts inside)
    float distance = 0;  ///< from the origin; 0 when the ray starts inside the collider
    explicit operator bool() const { return collider != nullptr; }
    GameObject* gameObject() const;
    Transform* transform() const;
};

namespace Physics2D {
inline constexpr int kDefaultRaycastLayers = ~(1 << 2);
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
/// The nearest hit along the ray (direction need not be unit length), or an empty hit. A zero
/// direction, a negative distance or a non-finite origin hit nothing.
RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                     int layerMask = kDefaultRaycastLayers);
/// Every hit along the ray, nearest first.
std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                     int layerMask = kDefaultRaycastLayers);
/// Colliders whose shape overlaps the circle (touching counts), nearest shape centre first.
std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask = kDefaultRaycastLayers);
/// Makes the next query see edits of collider shape fields made in this frame.
void SyncTransforms();
/// Number of colliders taking part now (enabled, on active objects).
int colliderCount();
}  // namespace Physics2D

}  // namespace engine

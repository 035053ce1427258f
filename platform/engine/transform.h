#pragma once
// Position, rotation about z and scale of a GameObject, and its place in the hierarchy.
// World values are composed from the parents on demand (the hierarchy is shallow).

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace engine {

class GameObject;

/// A 2-D affine map plus a z offset: world = parent * local.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1;  // columns (a, b) and (c, d)
    float tx = 0, ty = 0, tz = 0;
    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine operator*(const Affine& o) const;
    Affine Inverse() const;
    static Affine TRS(Vec3 position, float degrees, Vec3 scale);
};

class Transform {
  public:
    explicit Transform(GameObject& owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return gameObject_; }

    Vec3 localPosition() const { return localPosition_; }
    void set_localPosition(Vec3 p) {
        localPosition_ = p;
        Touched();
    }
    float localRotation() const { return localRotation_; }  ///< degrees about z
    void set_localRotation(float degrees) {
        localRotation_ = degrees;
        Touched();
    }
    Vec3 localScale() const { return localScale_; }
    void set_localScale(Vec3 s) {
        localScale_ = s;
        Touched();
    }

    Vec3 position() const;
    void set_position(Vec3 world);
    float rotation() const;  ///< world degrees about z
    void set_rotation(float degrees);
    Vec3 lossyScale() const;
    /// The object's local y axis in world space; setting it turns the object about z.
    Vec2 up() const;
    void set_up(Vec2 direction);

    Affine localToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return localToWorld().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return localToWorld().Inverse().Apply(world); }

    Transform* parent() const { return parent_; }
    /// Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// Child by name, or by path of names separated by '/' ("content/icon/text"); null when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();

    /// Grows with every change of a transform that moves a registered collider (its own values,
    /// an ancestor's, or its parent); the ray-cast broad phase compares it to know that nothing
    /// moved. Transforms with no collider at or below them (aim dots, UI) leave it alone.
    static std::uint64_t changeStamp() { return changeStamp_; }
    /// Colliders registered on this object and below (kept by the physics world).
    void AddCollidersBelow(int delta);

  private:
    friend class GameObject;
    friend class Engine;
    void Detach();

    GameObject& gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    int collidersBelow_ = 0;
    static inline std::uint64_t changeStamp_ = 0;
    void Touched() {
        if (collidersBelow_ > 0) ++changeStamp_;
    }
};

}  // namespace engine

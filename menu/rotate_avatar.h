#pragma once
// RotateAvatar: the player's marker on the map. Every frame it sits on the map's active button (the
// last completed level bound into view), hangs below it in the map's upper half and stands above
// it in the lower half (turning along the shorter way), wobbles slowly, and keeps the face inside
// upright. Hidden while there is no active button in view.

#include "platform/engine/component.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace hexpop {

class RotateAvatar : public engine::Cloneable<RotateAvatar> {
  public:
    engine::RectTransform* group = nullptr;  ///< the pin, turned about the node
    engine::Transform* mask = nullptr;       ///< the face inside, turned back upright
    float angle = 0;                         ///< the pin's angle without the wobble

    /// The shorter way from `from` to `to`, in degrees within (−180, 180].
    static float ShorterArc(float from, float to);

    void RemapReferences(const engine::CloneMap& map) override;

  protected:
    void Update() override;

  private:
    float sinceStart_ = 0;
};

}  // namespace hexpop

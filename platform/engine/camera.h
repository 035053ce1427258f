#pragma once
// An orthographic camera: orthographicSize is half the view height in world units; the view
// covers the game viewport (Screen::width × Screen::height), centred on the camera's world
// position and turned with its rotation about z (its scale is not used).

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {

class Camera : public Cloneable<Camera> {
  public:
    float orthographicSize = 5;
    Color backgroundColor{0.1f, 0.1f, 0.15f, 1};

    /// The first enabled camera tagged "MainCamera" (or any enabled camera).
    static Camera* main();
    float aspect() const;
    /// Screen pixels (origin bottom left) to a world point; z is the camera's z plus screen.z.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// Screen pixels per world unit.
    float pixelsPerUnit() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

#pragma once
// An orthographic camera: orthographicSize is half the view height in world units; the view
// covers the game viewport (Screen::width × Screen::height).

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
    /// Screen pixels (origin bottom left) to a world point on the camera's plane.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
};

}  // namespace engine

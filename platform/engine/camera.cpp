/*
 * Converts between screen pixels and world units for an orthographic view, and picks the main
 * camera from a per-engine list that cameras join and leave as they are enabled and disabled. Both
 * conversions share pixelsPerUnit and measure from the screen centre, so a change to one must be
 * mirrored in the other.
 */
#include "platform/engine/camera.h"

#include <algorithm>
#include <vector>

#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace engine {

namespace {
/// The enabled cameras, in the order they were enabled.
class Cameras final : public EngineSystem {
  public:
    static Cameras& Current() { return Engine::Current().System<Cameras>(); }
    std::vector<Camera*> enabled;
};

float ScreenWidth() { return static_cast<float>(std::max(Screen::width(), 0)); }
float ScreenHeight() { return static_cast<float>(std::max(Screen::height(), 0)); }
}  // namespace

void Camera::OnEnable() {
    auto& list = Cameras::Current().enabled;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

// Keeps the order of the remaining cameras, which main relies on for its choice.
void Camera::OnDisable() { std::erase(Cameras::Current().enabled, this); }

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    const auto& list = Cameras::Current().enabled;
    for (Camera* c : list)
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return list.empty() ? nullptr : list.front();
}

float Camera::aspect() const {
    float h = ScreenHeight();
    return h > 0 ? ScreenWidth() / h : 1.f;
}

float Camera::pixelsPerUnit() const {
    // A 1920-pixel height with size 5 gives 192 pixels per unit.
    return orthographicSize > 0 ? ScreenHeight() / (2 * orthographicSize) : 0.f;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 eye = transform().position();
    float ppu = pixelsPerUnit();
    if (ppu <= 0) return {eye.x, eye.y, eye.z + screen.z};  // a degenerate view sees one point
    // On a 1080-pixel width at 192 pixels per unit, x = 732 lies (732 - 540) / 192 = 1 unit right
    // of centre.
    Vec2 offset{(screen.x - ScreenWidth() / 2) / ppu, (screen.y - ScreenHeight() / 2) / ppu};
    Vec2 world = eye.xy() + mathf::Rotate(offset, transform().rotation());
    return {world.x, world.y, eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 eye = transform().position();
    float ppu = pixelsPerUnit();
    // Undoes the camera's turn before scaling. With a scale of 0, every point lands on the screen
    // centre.
    Vec2 offset = mathf::Rotate(world.xy() - eye.xy(), -transform().rotation()) * ppu;
    return {ScreenWidth() / 2 + offset.x, ScreenHeight() / 2 + offset.y, world.z - eye.z};
}

}  // namespace engine

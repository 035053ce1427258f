#include "menu/rotate_avatar.h"

#include <algorithm>
#include <cmath>

#include "menu/level_button.h"
#include "menu/map_controller.h"
#include "menu/map_scene_data.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/rect_transform.h"

namespace hexpop {

float RotateAvatar::ShorterArc(float from, float to) {
    float d = std::fmod(to - from, 360.f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

void RotateAvatar::Update() {
    using namespace MapSceneData;
    const float dt = engine::Time::deltaTime();
    sinceStart_ += dt;
    MapController* map = MapController::Instance();
    if (!group || !map || !map->parentCanvas) return;
    LevelButton* button = map->activeButton.get();
    if (!button || !button->gameObject().activeInHierarchy()) {
        // Its page scrolled out of the list: another bound page may hold a completed level.
        map->UpdateActiveButton();
        button = map->activeButton.get();
    }
    const bool shown = button && button->gameObject().activeInHierarchy();
    if (group->gameObject().activeSelf() != shown) group->gameObject().SetActive(shown);
    if (!shown) return;

    engine::Transform& g = group->transform();
    g.set_position(button->transform().position());
    const float target = group->anchoredPosition().y > 0 ? 180.f : 0.f;
    angle += std::clamp(kAvatarTurnRate * dt, 0.f, 1.f) * ShorterArc(angle, target);
    const float z = angle + kAvatarWobble * std::sin(kAvatarWobbleRate * sinceStart_);
    // The slow wobble moves the head less than a pixel most frames: the tilt is written once it
    // has moved the head kAvatarTiltPixels, so a map at rest redraws a few times a second, not
    // every frame. A turn to the other half moves it further each frame and stays smooth.
    const float pixelsPerUnit =
        static_cast<float>(std::max(1, engine::Screen::width())) / engine::kCanvasWidth;
    const float step = engine::mathf::Rad2Deg * kAvatarTiltPixels / (kAvatarHeadAt.y * pixelsPerUnit);
    if (std::abs(ShorterArc(g.localRotation(), z)) < step) return;
    g.set_localRotation(z);
    // Turned back by the group's rotation of this very frame, so the face never lags a tilt behind.
    if (mask) mask->set_localRotation(-z);
}

void RotateAvatar::RemapReferences(const engine::CloneMap& map) {
    map.Remap(group);
    map.Remap(mask);
}

}  // namespace hexpop

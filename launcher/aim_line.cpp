// Drawing the aim: up to five segments along the traced hits, a dot at each segment end, the
// fifth segment cut at 8 units, and the aim-line look of the loaded bullet kind.

#include <algorithm>

#include "board/assets_controller.h"
#include "launcher/aim_geometry.h"
#include "launcher/launcher_scene_data.h"
#include "launcher/shooter.h"
#include "platform/engine/game_object.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/sprite_renderer.h"

namespace hexpop {

namespace {
void ShowObject(engine::Component* c, bool active) {
    if (c && c->gameObject().activeSelf() != active) c->gameObject().SetActive(active);
}
}  // namespace

void Shooter::Render() {
    if (rays.empty()) return;
    const int count = static_cast<int>(rays.size());
    if (count < oldRayCount) ClearLines(count, oldRayCount - count);
    const int segments = static_cast<int>(aimLines.size());
    engine::Vec3 start = spawnPos;
    int drawn = 0;
    for (; drawn < count && drawn < segments; ++drawn) {
        engine::Vec3 end{rays[drawn].point, 0};
        if (drawn == launcher_scene::kAimSegments - 1)
            end = CutSegment(start, end, launcher_scene::kLastSegmentLength);
        engine::LineRenderer* line = aimLines[drawn];
        line->positions.assign({start, end});
        line->startColor = line->endColor = bulletColor;
        ShowObject(line, true);
        if (drawn < static_cast<int>(dots.size())) SetDotPosition(drawn, dots[drawn], end);
        start = end;
    }
    // The path goes on past the last segment: the dot after it marks where the drawing stops.
    int last = drawn - 1;
    if (count > segments && drawn < static_cast<int>(dots.size())) {
        SetDotPosition(drawn, dots[drawn], start);
        last = drawn;
    }
    // The dot where the drawing ends is drawn larger, so the end of the guide reads at a glance.
    constexpr float base = launcher_scene::kDotScale * 2;
    for (int i = 0; i < static_cast<int>(dots.size()) && i <= drawn; ++i) {
        const float k = i == last ? base * launcher_scene::kEndDotGrow : base;
        dots[i]->transform().set_localScale({k, k, 1});
    }
    oldAim = aim;
    oldRayCount = count;
}

void Shooter::SetDotPosition(int, engine::GameObject* go, engine::Vec3 position) {
    if (!go) return;
    go->transform().set_position({position.x, position.y, 0});
    // The outer disc takes the bullet colour, the core stays white so the marker reads on any bubble.
    auto renderers = go->GetComponentsInChildren<engine::SpriteRenderer>(true);
    for (std::size_t i = 0; i < renderers.size(); ++i)
        renderers[i]->color = i == 0 ? bulletColor : engine::Color::White();
    if (!go->activeSelf()) go->SetActive(true);
}

// Hides segments and dots from `start` on. `diff` (how many fewer hits than before) only tells
// that something is to hide: counting it off the end would leave stale segments up when a path of
// five hits turns into one of one.
void Shooter::ClearLines(int start, int diff) {
    (void)diff;
    const int segments = static_cast<int>(aimLines.size());
    for (int i = std::max(start, 0); i < launcher_scene::kAimSegments && i < segments; ++i) {
        ShowObject(aimLines[i], false);
        if (i < static_cast<int>(dots.size()) && dots[i]->activeSelf()) dots[i]->SetActive(false);
    }
    if (static_cast<int>(dots.size()) > launcher_scene::kAimSegments &&
        dots[launcher_scene::kAimSegments]->activeSelf())
        dots[launcher_scene::kAimSegments]->SetActive(false);
}

void Shooter::changeAimLineDisplay(std::optional<Booster> booster) {
    const AssetsController& assets = ConfigLoader::assets();
    const BallDetail* look = booster ? assets.GetSpecialBallSprite(*booster) : &assets.normalBallSprites;
    aimLineSprite = look ? look->aimLine : nullptr;
    // The segments take the kind's look; the round end markers keep theirs.
    for (auto* line : aimLines) line->sprite = aimLineSprite;
}

}  // namespace hexpop

/*
 * Flips bubbles flagged m_isSwitchBlackHole between a black hole and a metal state. The grid
 * version visits each tile, skips null tiles and cells without a bubble, and passes the rest to
 * ToggleSwitchBlackHole. That one changes the two state flags first, then the sprite, the tint and
 * the "sfx" child, which is active only in the hole state.
 */
#include "board/switch_black_hole.h"

#include "board/assets_controller.h"
#include "board/ball_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/tween.h"

namespace hexpop {

namespace {
void TintTo(BallObject& b, engine::Color c) {
    engine::SpriteRenderer* r = b.m_spriteRenderer;
    if (!r) return;
    // The tween runs on for 0.3 s after this call, so it holds a checked reference instead of the
    // raw pointer.
    engine::Ref<engine::SpriteRenderer> ref(r);
    engine::DOTween::To([ref] { return ref ? ref->color : engine::Color::White(); },
                        [ref](engine::Color v) {
                            if (ref) ref->color = v;
                        },
                        c, 0.3f)
        .SetTarget(&b.gameObject());
}
/// The hole and the metal state have their own looks, so the state reads at a glance.
void SetLook(BallObject& b, const engine::SpritePtr& sprite) {
    if (b.m_spriteRenderer && sprite) b.m_spriteRenderer->sprite = sprite;
}
}  // namespace

void ToggleSwitchBlackHole(BallObject& b) {
    if (!b.m_isSwitchBlackHole || b.m_removed) return;
    engine::GameObject* sfx = b.gameObject().FindChild("sfx");
    // A bubble with neither flag set matches no branch and stays as it is.
    if (b.m_isBlackHole && !b.m_isMetal) {
        b.m_isBlackHole = false;
        b.m_isMetal = true;
        SetLook(b, ConfigLoader::assets().switchOffSprite);
        TintTo(b, {0.5f, 0.5f, 0.5f, 1});
        if (sfx) sfx->SetActive(false);
    } else if (b.m_isMetal) {
        b.m_isMetal = false;
        b.m_isBlackHole = true;
        SetLook(b, ConfigLoader::assets().switchOnSprite);
        TintTo(b, {1, 1, 1, 1});
        if (sfx) sfx->SetActive(true);
    }
}

void ToggleSwitchBlackHoles(const TileGrid& grid) {
    for (const TileRow& row : grid)
        for (const TilePtr& tile : row)
            if (BallObject* b = tile ? tile->GetBallObj() : nullptr) ToggleSwitchBlackHole(*b);
}

}  // namespace hexpop

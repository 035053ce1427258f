#include "board/impact_effects.h"

#include "art/ball_sprites.h"
#include "board/camera_shake.h"
#include "platform/engine/game_object.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/ui_tweens.h"

namespace hexpop::ImpactEffects {

namespace {
constexpr int kBlastOrder = 40;           // over the bubbles and their pops
constexpr float kFlashSize = 4.2f;        // world units across at its widest
constexpr float kShockwaveSize = 6.4f;    // covers the two rings of cells the bomb takes
constexpr float kShakeAmplitude = 0.14f;  // world units (a sixth of a bubble)
constexpr float kShakeSeconds = 0.3f;
constexpr float kBounceHeight = 0.45f;  // world units

engine::SpriteRenderer* Sprite(const char* name, engine::Transform* parent, engine::Vec3 at,
                               const engine::SpritePtr& sprite, engine::Color color, int order) {
    auto* go = engine::GameObject::Create(name, parent);
    go->set_layer(engine::kIgnoreRaycastLayer);
    go->transform().set_position(at);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->color = color;
    r->additive = true;
    r->sortingOrder = order;
    return r;
}
}  // namespace

void BombBlast(engine::Transform* parent, engine::Vec3 at) {
    const art::BallSprites& art = art::Balls();
    // The flash: white-hot, at once, gone in a blink.
    engine::SpriteRenderer* flash =
        Sprite("blast-flash", parent, at, art.glow, {1, 0.97f, 0.85f, 1}, kBlastOrder + 1);
    flash->transform().set_localScale({kFlashSize * 0.45f, kFlashSize * 0.45f, 1});
    engine::DOScale(flash->transform(), kFlashSize, kBlastSeconds * 0.35f).SetEase(engine::Ease::OutQuad);
    engine::DOFade(*flash, 0, kBlastSeconds * 0.5f).SetEase(engine::Ease::InQuad);
    engine::Destroy(&flash->gameObject(), kBlastSeconds);

    // The shockwave: a hot ring racing out over the blast's cells, cooling as it goes.
    engine::SpriteRenderer* ring =
        Sprite("blast-ring", parent, at, art.shockwave, {1, 0.78f, 0.35f, 1}, kBlastOrder);
    ring->transform().set_localScale({0.6f, 0.6f, 1});
    engine::DOScale(ring->transform(), kShockwaveSize, kBlastSeconds).SetEase(engine::Ease::OutCubic);
    engine::DOColor(*ring, {1, 0.35f, 0.1f, 0}, kBlastSeconds).SetEase(engine::Ease::InQuad);
    engine::Destroy(&ring->gameObject(), kBlastSeconds + 0.05f);

    // Embers thrown wide (the cosmetic stream: the game's draws stay where they were).
    auto* embers = engine::GameObject::Create("blast-embers", parent);
    embers->transform().set_position(at);
    auto* ps = embers->AddComponent<engine::ParticleSystem>();
    ps->cosmetic = true;
    ps->sprite = art.spark;
    ps->startColor = {1, 0.8f, 0.3f, 1};
    ps->burstCount = 18;
    ps->startSpeed = 7;
    ps->startSpeedRange = 2.5f;
    ps->startSize = 0.45f;
    ps->startSizeRange = 0.15f;
    ps->startLifetime = 0.4f;
    ps->gravity = 9;
    ps->sortingOrder = kBlastOrder + 2;
    engine::Destroy(embers, 0.6f);

    CameraShake::Kick(kShakeAmplitude, kShakeSeconds);
}

void Bounce(engine::Transform& ball, float seconds) {
    engine::DOJump(ball, ball.position(), kBounceHeight, 1, seconds).SetEase(engine::Ease::OutQuad);
}

void AddPopSparks(engine::GameObject& glow) {
    const art::BallSprites& art = art::Balls();
    auto emitter = [&](const char* name) {
        auto* go = engine::GameObject::Create(name, &glow.transform());
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        ps->cosmetic = true;
        return ps;
    };
    // Sharp sparks that outrun the soft glow and are gone before it.
    engine::ParticleSystem* sparks = emitter("pop-sparks");
    sparks->sprite = art.spark;
    sparks->burstCount = 6;
    sparks->startSpeed = 4.2f;
    sparks->startSpeedRange = 0.8f;
    sparks->startSize = 0.38f;
    sparks->startSizeRange = 0.08f;
    sparks->startLifetime = 0.22f;
    // One quick flash where the bubble was.
    engine::ParticleSystem* flash = emitter("pop-flash");
    flash->sprite = art.glow;
    flash->burstCount = 1;
    flash->startSpeed = 0;
    flash->startSpeedRange = 0;
    flash->startSize = 1.3f;
    flash->startSizeRange = 0;
    flash->startLifetime = 0.12f;
}

}  // namespace hexpop::ImpactEffects

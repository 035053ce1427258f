/*
 * Gives a bubble a random colour after a shot by shrinking its inner disc, swapping colour and
 * sprite at scale zero, and growing it back.
 */
#include "board/morph_object.h"

#include "board/ball_object.h"
#include "board/ball_type.h"
#include "hubs/game_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/tween.h"

namespace hexpop {

void MorphObject::Awake() {
    ballObj = GetComponent<BallObject>();
    if (auto* disc = gameObject().FindChild("morph-color"))
        morphColor = disc->GetComponent<engine::SpriteRenderer>();
}

void MorphObject::OnEnable() {
    shootFinished_ = GameController::onShootFinishedEvent.Subscribe([this](int pool) { ChangeColor(pool); });
}

void MorphObject::RemapReferences(const engine::CloneMap& map) {
    map.Remap(morphColor);
    map.Remap(ballObj);
}

void MorphObject::ChangeColor(int) {
    if (!morphColor || !ballObj || ballObj->m_removed) return;
    engine::Transform& disc = morphColor->transform();
    // Stops a tween left from the previous shot, so two tweens do not fight over the disc's scale.
    engine::DOKill(disc);
    // The callback runs 0.2 seconds later, when the bubble may be gone, hence a checked Ref
    // instead of a bare this.
    engine::Ref<MorphObject> self(this);
    engine::DOScale(disc, 0.f, 0.2f).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (!self || !self->ballObj) return;
        int c = engine::Random::Range(0, kColorCount);
        self->ballObj->ColorGenerator(c);
        // Reads colorIndex back instead of using c, so the disc matches whatever ColorGenerator
        // stored.
        self->morphColor->sprite = self->ballObj->GetBallSprite(self->ballObj->colorIndex);
        engine::DOScale(self->morphColor->transform(), 1.f, 0.2f).SetEase(engine::Ease::Linear);
    });
}

engine::SpritePtr MorphObject::GetMorphBall() const { return morphColor ? morphColor->sprite : nullptr; }

}  // namespace hexpop

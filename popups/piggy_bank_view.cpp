/*
 * Puts the visible motion on a piggy bank picture. Play only starts a named animation on the
 * skeleton; the skeleton's Start event then calls Move, which puts the matching tweens on body.
 * The skeleton thus keeps the time while the tweens move the picture. The burst is a separate
 * object beside body, so Shrink leaves it alone. Build wires the parts together, and the other
 * methods do nothing while the part they need is null.
 */
#include "popups/piggy_bank_view.h"

#include <array>

#include "art/piggy_art.h"
#include "platform/engine/game_object.h"
#include "platform/engine/skeleton_animation.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using engine::Vec2;
using engine::Vec3;
// Animation lengths (seconds): the popups wait on them.
constexpr float kIdleSeconds = 1.6f, kVibrateSeconds = 0.4f, kFullSeconds = 0.8f, kBrokenSeconds = 0.9f;
// Build makes this many shards and ShowBurst hands out the spots in turn, so a change here needs a
// matching spot list.
constexpr int kShards = 6;
constexpr Vec2 kShardSize{72, 72};
// Where the pieces land around the bank (its own units from its centre).
constexpr std::array<Vec2, kShards> kShardSpots{
    {{-260, 120}, {250, 150}, {-300, -60}, {300, -40}, {-140, 240}, {160, -200}}};
}  // namespace

void PiggyBankView::OnEnable() {
    if (!m_piggy) return;
    // The handler tests this Ref, so an event that comes after the view is gone does nothing.
    engine::Ref<PiggyBankView> self(this);
    started_ = m_piggy->Start.Subscribe([self](engine::TrackEntry& e) {
        if (self) self->Move(e.animationName, e.loop);
    });
}

void PiggyBankView::OnDisable() {
    started_.Reset();
    // A bank hidden in mid-motion or after Shrink goes back to full size and upright, ready for
    // the next showing.
    if (body) {
        engine::DOKill(*body);
        body->set_localScale({1, 1, 1});
        body->set_localRotation(0);
    }
}

void PiggyBankView::Play(const std::string& name, bool loop) {
    if (m_piggy) m_piggy->SetAnimation(0, name, loop);
}

void PiggyBankView::Move(const std::string& name, bool loop) {
    if (!body) return;
    // Kill first, then reset: a live tween would overwrite the rest pose. A name without a branch
    // below leaves the picture at rest.
    engine::DOKill(*body);
    body->set_localScale({1, 1, 1});
    body->set_localRotation(0);
    if (name == kIdle) {
        // Each leg takes half the length: two yoyo legs of 0.8 s, out and back, fill the 1.6 s of
        // a single pass, and -1 repeats without end.
        engine::DOScale(*body, Vec3{1.02f, 0.97f, 1}, kIdleSeconds / 2)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(loop ? -1 : 2, engine::LoopType::Yoyo);
    } else if (name == kVibrate) {
        engine::DOPunchRotation(*body, 8, kVibrateSeconds, 8);
    } else if (name == kFull) {
        engine::DOScale(*body, 1.07f, kFullSeconds / 2)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(loop ? -1 : 2, engine::LoopType::Yoyo);
    } else if (name == kBroken) {
        engine::DOPunchRotation(*body, 14, kBrokenSeconds, 18, 0.6f);
        // The growth has no way back: the picture stays at 1.15 until Shrink, another Move or
        // OnDisable changes it.
        engine::DOScale(*body, 1.15f, kBrokenSeconds).SetEase(engine::Ease::InQuad);
    }
}

void PiggyBankView::ShowBurst() {
    if (!burst) return;
    burst->SetActive(true);
    int i = 0;
    for (engine::Transform* piece : burst->transform().children()) {
        engine::DOKill(*piece);
        // Back to the centre at full size, so the burst can play again.
        piece->set_localPosition({});
        piece->set_localScale({1, 1, 1});
        if (piece->gameObject().name() == "sparkle") {
            piece->set_localScale({0.3f, 0.3f, 1});
            engine::DOScale(*piece, 2.2f, 0.5f).SetEase(engine::Ease::OutQuad);
            if (auto* image = piece->gameObject().GetComponent<engine::Image>()) {
                image->color.a = 1;
                engine::DOFade(*image, 0, 0.6f);
            }
            continue;
        }
        const Vec2 spot = kShardSpots[static_cast<std::size_t>(i++ % kShards)];
        engine::DOLocalJump(*piece, {spot.x, spot.y, 0}, 120, 1, 0.6f).SetEase(engine::Ease::OutQuad);
        // i has already moved on: the first shard flies to (-260, 120) and, with i at 1, turns by
        // +200; the second turns by -200.
        engine::DOLocalRotate(*piece, 200.f * (i % 2 ? 1.f : -1.f), 0.6f);
    }
}

void PiggyBankView::Shrink(float seconds) {
    if (!body) return;
    engine::DOKill(*body);
    engine::DOScale(*body, 0.f, seconds).SetEase(engine::Ease::InSine);
}

void PiggyBankView::HideBurst() { ui::Show(burst, false); }

PiggyBankView* PiggyBankView::Build(engine::Transform* parent, Vec2 size, Vec2 at) {
    const art::PiggySprites& art = art::Piggy();
    engine::RectTransform* root = ui::Node("piggy", parent, size, at);
    auto* view = root->gameObject().AddComponent<PiggyBankView>();
    auto* skeleton = root->gameObject().AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonName = "piggy";
    skeleton->AddAnimation(kIdle, kIdleSeconds);
    skeleton->AddAnimation(kVibrate, kVibrateSeconds);
    skeleton->AddAnimation(kFull, kFullSeconds);
    skeleton->AddAnimation(kBroken, kBrokenSeconds);
    view->m_piggy = skeleton;

    engine::Image* body =
        ui::MakeImage("body", &root->transform(), size, {}, engine::Color::White(), art.bank);
    body->raycastTarget = false;
    body->preserveAspect = true;
    // The motion goes to this child and leaves the root's own scale to the callers. The slot hangs
    // below it and moves with the picture; in a 320 by 256 bank it sits at (-5, 76.8).
    view->body = &body->transform();
    // The slot sits on the pig's back, a little left of its middle (the picture's 320 × 256 frame).
    view->hole =
        &ui::Node("hole", &body->transform(), {40, 20}, {size.x * (155.f / 320 - 0.5f), size.y * 0.3f})
             ->transform();

    engine::RectTransform* burst = ui::Node("pigBrokeSFX", &root->transform(), size, {});
    engine::Image* sparkle = ui::MakeImage("sparkle", &burst->transform(), {size.y, size.y}, {},
                                           engine::Color{1, 0.95f, 0.7f, 1}, art.sparkle);
    sparkle->raycastTarget = false;
    for (int i = 0; i < kShards; ++i)
        ui::MakeImage("shard", &burst->transform(), kShardSize, {}, engine::Color::White(), art.shard)
            ->raycastTarget = false;
    view->burst = &burst->gameObject();
    view->burst->SetActive(false);
    return view;
}

}  // namespace hexpop

/*
 * Drives a captive's animations and its jump to the cheer point. Start picks the side from the
 * column, and SetUpAnimation then sets the facing, the waiting loop and the listener that
 * IsRescued later relies on to go from "thanks" to "hit".
 */
#include "board/rescue_girl_object.h"

#include <cmath>

#include "board/ball_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/tween.h"

namespace hexpop {

namespace {
constexpr float kJumpSeconds = 0.6f;
/// How far a captive lands towards the middle when its cheer point is taken already.
constexpr float kCrowdShift = 2.f;
}  // namespace

void RescueGirlObject::Awake() {
    ballObj = GetComponent<BallObject>();
    if (!skeleton)
        if (engine::GameObject* child = gameObject().FindChild(kCaptiveSkeletonChild))
            skeleton = child->GetComponent<engine::SkeletonAnimation>();
}

void RescueGirlObject::RemapReferences(const engine::CloneMap& map) {
    map.Remap(ballObj);
    map.Remap(skeleton);
}

void RescueGirlObject::Start() {
    // Column 4 is still left, column 5 is right; without a ballObj the captive counts as right.
    isOnLeft = ballObj && ballObj->x < kCaptiveLeftColumns;
    SetUpAnimation();
}

void RescueGirlObject::SetUpAnimation() {
    if (!skeleton) {
        engine::Debug::LogWarning("captive bubble without a skeleton: it cannot be animated");
    } else {
        // The listener holds a Ref, not a bare pointer, so a completion arriving after the captive
        // is destroyed does nothing.
        engine::Ref<RescueGirlObject> self(this);
        onComplete_ = skeleton->Complete.Subscribe([self](engine::TrackEntry& entry) {
            if (self && entry.trackIndex == 0 && entry.animationName == "thanks")
                self->PlayAnimation("hit", true);
        });
    }
    engine::Vec3 s = transform().localScale();
    // Taking the absolute value first makes repeated calls harmless: a scale of -1 becomes 1 once
    // isOnLeft is cleared, and stays 1 after that.
    s.x = isOnLeft ? -std::abs(s.x) : std::abs(s.x);
    transform().set_localScale(s);
    PlayAnimation(isOnLeft ? "idle" : "help", true);
}

void RescueGirlObject::PlayAnimation(const std::string& name, bool loop) {
    if (skeleton) skeleton->SetAnimation(0, name, loop);
}

void RescueGirlObject::IsRescued(engine::Transform* jumpDestination, float jumpForce) {
    if (!jumpDestination) return;
    engine::Transform& t = transform();
    t.SetParent(jumpDestination, true);
    engine::Vec3 target = jumpDestination->position();
    // The captive is already a child here, so a count above 1 means someone else is there. With
    // the point at x = 3, a left captive then lands at 5 and a right one at 1.
    if (jumpDestination->childCount() > 1) target.x += isOnLeft ? kCrowdShift : -kCrowdShift;
    finalJumpPos = target;
    // Stops tweens still running on the transform, which would pull against the jump.
    engine::DOKill(t);
    engine::Ref<RescueGirlObject> self(this);
    auto seq = engine::DOTween::Sequence();
    seq.SetTarget(&gameObject());
    seq.Append(engine::DOJump(t, target, jumpForce, 1, kJumpSeconds).SetEase(engine::Ease::InSine));
    // "hit" follows when "thanks" completes (the skeleton's listener set up in Start).
    seq.AppendCallback([self] {
        if (self) self->PlayAnimation("thanks", false);
    });
}

}  // namespace hexpop

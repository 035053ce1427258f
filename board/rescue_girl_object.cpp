#include "board/rescue_girl_object.h"

#include "board/ball_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"

namespace hexpop {

namespace {
/// Length of the "thanks" animation, after which the captive loops "hit".
constexpr float kThanksSeconds = 1.f;
}  // namespace

void RescueGirlObject::Awake() { ballObj = GetComponent<BallObject>(); }

void RescueGirlObject::RemapReferences(const engine::CloneMap& map) { map.Remap(ballObj); }

void RescueGirlObject::Start() {
    isOnLeft = ballObj && ballObj->x < kCaptiveLeftColumns;
    engine::Vec3 s = transform().localScale();
    s.x = isOnLeft ? -std::abs(s.x) : std::abs(s.x);
    transform().set_localScale(s);
    PlayAnimation(isOnLeft ? "idle" : "help", true);
}

void RescueGirlObject::PlayAnimation(const std::string& name, bool loop) {
    animation = name;
    animationLoops = loop;
}

void RescueGirlObject::IsRescued(engine::Transform* jumpDestination, float jumpForce) {
    if (!jumpDestination) return;
    engine::Transform& t = transform();
    t.SetParent(jumpDestination, true);
    engine::Vec3 target = jumpDestination->position();
    if (jumpDestination->childCount() > 1) target.x += isOnLeft ? 2.f : -2.f;
    finalJumpPos = target;
    engine::DOKill(t);
    engine::Ref<RescueGirlObject> self(this);
    auto seq = engine::DOTween::Sequence();
    seq.SetTarget(&gameObject());
    seq.Append(engine::DOJump(t, target, jumpForce, 1, 0.6f).SetEase(engine::Ease::InSine));
    seq.AppendCallback([self] {
        if (self) self->PlayAnimation("thanks", false);
    });
    seq.AppendInterval(kThanksSeconds);
    seq.AppendCallback([self] {
        if (self) self->PlayAnimation("hit", true);
    });
}

}  // namespace hexpop

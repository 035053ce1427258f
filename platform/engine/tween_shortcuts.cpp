// Transform shortcuts. Each tween is bound to the transform's object, so the transform pointer
// its callables hold never outlives the object.

#include <memory>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"
#include "platform/engine/tween_drivers.h"
#include "platform/engine/tween_manager.h"

namespace engine {

namespace {

// Common route of the shortcuts that move to an end value. The start value is read through `get`
// in ValueDriver::Capture, not here. Callers name T themselves, because it cannot be deduced from
// a lambda passed as a std::function.
template <typename T>
TweenRef ValueOn(Transform& t, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return StartTweener(std::make_unique<ValueDriver<T>>(std::move(get), std::move(set), end), duration,
                        &t.gameObject());
}

// Holds the pointer rather than a position, so each call reads where the transform is at that
// moment.
std::function<Vec3()> WorldPosition(Transform* t) {
    return [t] { return t->position(); };
}
std::function<void(Vec3)> SetWorldPosition(Transform* t) {
    return [t](Vec3 p) { t->set_position(p); };
}
// The local pair has the same signatures as the world pair, so the path, jump and punch drivers
// work in either space unchanged.
std::function<Vec3()> LocalPosition(Transform* t) {
    return [t] { return t->localPosition(); };
}
std::function<void(Vec3)> SetLocalPosition(Transform* t) {
    return [t](Vec3 p) { t->set_localPosition(p); };
}

}  // namespace

// Writes all three components at each step, so if a DOMoveX runs on the same transform, whichever
// renders later decides x.
TweenRef DOMove(Transform& t, Vec3 end, float duration) {
    return ValueOn<Vec3>(t, WorldPosition(&t), SetWorldPosition(&t), end, duration);
}

TweenRef DOMoveX(Transform& t, float end, float duration) {
    // The lambdas outlive this call, so they copy a pointer instead of referring to the parameter.
    Transform* p = &t;
    return ValueOn<float>(
        t, [p] { return p->position().x; },
        [p](float x) {
            // y and z are read afresh at each write, so a DOMoveY running at the same time keeps
            // its effect.
            p->set_position({x, p->position().y, p->position().z});
        },
        end, duration);
}

TweenRef DOMoveY(Transform& t, float end, float duration) {
    Transform* p = &t;
    return ValueOn<float>(
        t, [p] { return p->position().y; },
        [p](float y) {
            // Replaces y alone; x and z are whatever the transform holds now, which lets this run
            // beside DOMoveX.
            p->set_position({p->position().x, y, p->position().z});
        },
        end, duration);
}

TweenRef DOLocalMove(Transform& t, Vec3 end, float duration) {
    return ValueOn<Vec3>(t, LocalPosition(&t), SetLocalPosition(&t), end, duration);
}

TweenRef DOLocalMoveX(Transform& t, float end, float duration) {
    Transform* p = &t;
    return ValueOn<float>(
        t, [p] { return p->localPosition().x; },
        [p](float x) {
            // The setter takes a whole vector, so the current one is read, changed in x and
            // written back.
            Vec3 v = p->localPosition();
            v.x = x;
            p->set_localPosition(v);
        },
        end, duration);
}

TweenRef DOLocalMoveY(Transform& t, float end, float duration) {
    Transform* p = &t;
    return ValueOn<float>(
        t, [p] { return p->localPosition().y; },
        [p](float y) {
            // Read at each step rather than once at the start, or changes others make to x and z
            // would be undone.
            Vec3 v = p->localPosition();
            v.y = y;
            p->set_localPosition(v);
        },
        end, duration);
}

// The driver puts the start position ahead of the waypoints, so they need not include it: two
// waypoints make a path of three points.
TweenRef DOPath(Transform& t, std::vector<Vec3> waypoints, float duration, PathType type) {
    return StartTweener(
        std::make_unique<PathDriver>(WorldPosition(&t), SetWorldPosition(&t), std::move(waypoints), type),
        duration, &t.gameObject());
}

TweenRef DOLocalPath(Transform& t, std::vector<Vec3> waypoints, float duration, PathType type) {
    return StartTweener(
        std::make_unique<PathDriver>(LocalPosition(&t), SetLocalPosition(&t), std::move(waypoints), type),
        duration, &t.gameObject());
}

// `end` is a world position, or an offset from the start when the tween is relative. A numJumps
// below 1 counts as 1 in JumpDriver.
TweenRef DOJump(Transform& t, Vec3 end, float jumpPower, int numJumps, float duration) {
    return StartTweener(
        std::make_unique<JumpDriver>(WorldPosition(&t), SetWorldPosition(&t), end, jumpPower, numJumps),
        duration, &t.gameObject());
}

TweenRef DOLocalJump(Transform& t, Vec3 end, float jumpPower, int numJumps, float duration) {
    return StartTweener(
        std::make_unique<JumpDriver>(LocalPosition(&t), SetLocalPosition(&t), end, jumpPower, numJumps),
        duration, &t.gameObject());
}

TweenRef DOScale(Transform& t, Vec3 end, float duration) {
    Transform* p = &t;
    return ValueOn<Vec3>(
        t, [p] { return p->localScale(); }, [p](Vec3 s) { p->set_localScale(s); }, end, duration);
}

// Each component travels from its own start to the shared end: with a linear ease, (1, 2, 1) going
// to 2 is at (1.5, 2, 1.5) halfway.
TweenRef DOScale(Transform& t, float end, float duration) {
    return DOScale(t, Vec3{end, end, end}, duration);
}

TweenRef DOScaleX(Transform& t, float end, float duration) {
    Transform* p = &t;
    return ValueOn<float>(
        t, [p] { return p->localScale().x; },
        [p](float x) {
            Vec3 s = p->localScale();
            s.x = x;
            p->set_localScale(s);
        },
        end, duration);
}

// The angle is treated as a plain number, with no wrap to the shorter way round: a start read as
// 350 and an end of 10 turn through -340 degrees, not +20.
TweenRef DORotate(Transform& t, float endDegrees, float duration) {
    Transform* p = &t;
    return ValueOn<float>(
        t, [p] { return p->rotation(); }, [p](float d) { p->set_rotation(d); }, endDegrees, duration);
}

TweenRef DOLocalRotate(Transform& t, float endDegrees, float duration) {
    Transform* p = &t;
    return ValueOn<float>(
        t, [p] { return p->localRotation(); }, [p](float d) { p->set_localRotation(d); }, endDegrees,
        duration);
}

TweenRef DOPunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    return StartTweener(std::make_unique<PunchDriver<Vec3>>([p] { return p->localScale(); },
                                                            [p](Vec3 s) { p->set_localScale(s); }, punch,
                                                            vibrato, elasticity),
                        duration, &t.gameObject());
}

// Acts on localPosition, so the punch is an offset in the parent's space.
TweenRef DOPunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return StartTweener(std::make_unique<PunchDriver<Vec3>>(LocalPosition(&t), SetLocalPosition(&t), punch,
                                                            vibrato, elasticity),
                        duration, &t.gameObject());
}

TweenRef DOPunchRotation(Transform& t, float punchDegrees, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    return StartTweener(std::make_unique<PunchDriver<float>>([p] { return p->localRotation(); },
                                                             [p](float d) { p->set_localRotation(d); },
                                                             punchDegrees, vibrato, elasticity),
                        duration, &t.gameObject());
}

// Passes the game object, not the transform, because that is what the shortcuts above give to
// StartTweener.
int DOKill(Transform& t, bool complete) { return DOTween::Kill(&t.gameObject(), complete); }

}  // namespace engine

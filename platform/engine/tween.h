#pragma once
// Tweens: values animated over time with standard easings, owned by the engine and bound to the
// lifetime of their target object.
//
//   DOMove(ball.transform(), target, 0.3f).SetEase(Ease::OutCirc).OnComplete([=] { ... });
//   auto seq = DOTween::Sequence();
//   seq.Append(DOScale(t, 3.f, 0.3f).SetEase(Ease::OutBack)).AppendInterval(0.5f).AppendCallback(fn);
//
// Functions return TweenRef, a handle: calling it on a tween that has finished or was killed does
// nothing, so callers may keep it. A tween whose target object is destroyed is killed silently.
// Tweens advance after Update and the routines, by Time::deltaTime × their own timeScale
// (or unscaled time with SetUpdate(true)).

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/math.h"

namespace engine {

class GameObject;
class Transform;
class Tween;

enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
/// Eased fraction for t in 0..1 (back and elastic overshoot; every ease maps 0 → 0 and 1 → 1).
float EaseValue(Ease ease, float t, float overshoot = 1.70158f);

enum class LoopType { Restart, Yoyo, Incremental };
enum class PathType { Linear, CatmullRom };

class TweenRef {
  public:
    TweenRef() = default;
    explicit TweenRef(Handle h) : handle_(h) {}

    TweenRef& SetEase(Ease ease);
    TweenRef& SetEase(Ease ease, float overshoot);
    TweenRef& SetDelay(float seconds);
    /// loops < 0: forever.
    TweenRef& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Ends are offsets from the start values.
    TweenRef& SetRelative(bool relative = true);
    /// true: advance by unscaled time.
    TweenRef& SetUpdate(bool ignoreTimeScale);
    /// Kills the tween when `target` is destroyed; DOTween::Kill(target) finds it.
    TweenRef& SetTarget(GameObject* target);
    /// Keep the tween after it completes (for Rewind/Restart); default: killed on completion.
    TweenRef& SetAutoKill(bool autoKill);
    TweenRef& OnStart(std::function<void()> callback);
    TweenRef& OnUpdate(std::function<void()> callback);
    TweenRef& OnComplete(std::function<void()> callback);
    TweenRef& OnKill(std::function<void()> callback);

    float timeScale() const;
    /// Playback speed of this tween alone; may itself be tweened.
    void set_timeScale(float scale);

    /// Stops the tween; with complete it first jumps to its end (and runs OnComplete).
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    /// Back to the start values, paused.
    void Rewind();
    void Restart();

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    Handle handle() const { return handle_; }
    explicit operator bool() const { return IsActive(); }

    // Sequences (valid only on a ref from DOTween::Sequence()). A tween added to a sequence is
    // played by it and no longer on its own.
    TweenRef& Append(TweenRef tween);
    TweenRef& Join(TweenRef tween);
    TweenRef& Prepend(TweenRef tween);
    TweenRef& Insert(float atSeconds, TweenRef tween);
    TweenRef& AppendInterval(float seconds);
    TweenRef& PrependInterval(float seconds);
    TweenRef& AppendCallback(std::function<void()> callback);
    TweenRef& InsertCallback(float atSeconds, std::function<void()> callback);

  private:
    Tween* get() const;
    Handle handle_{};
};

namespace DOTween {
/// A generic tween of a value read by `getter` and written by `setter`.
TweenRef To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
TweenRef To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration);
TweenRef To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
/// An empty sequence.
TweenRef Sequence();
/// Kills every tween whose target is `target`; returns how many.
int Kill(GameObject* target, bool complete = false);
int KillAll(bool complete = false);
int TotalPlayingTweens();
}  // namespace DOTween

// Transform shortcuts; each targets the transform's object.
TweenRef DOMove(Transform& t, Vec3 end, float duration);
TweenRef DOMoveX(Transform& t, float end, float duration);
TweenRef DOMoveY(Transform& t, float end, float duration);
TweenRef DOLocalMove(Transform& t, Vec3 end, float duration);
TweenRef DOLocalMoveX(Transform& t, float end, float duration);
TweenRef DOLocalMoveY(Transform& t, float end, float duration);
TweenRef DOPath(Transform& t, std::vector<Vec3> waypoints, float duration, PathType type = PathType::Linear);
TweenRef DOLocalPath(Transform& t, std::vector<Vec3> waypoints, float duration,
                     PathType type = PathType::Linear);
/// Moves to `end` in `numJumps` hops of height `jumpPower` (negative hops go down).
TweenRef DOJump(Transform& t, Vec3 end, float jumpPower, int numJumps, float duration);
TweenRef DOLocalJump(Transform& t, Vec3 end, float jumpPower, int numJumps, float duration);
TweenRef DOScale(Transform& t, Vec3 end, float duration);
TweenRef DOScale(Transform& t, float end, float duration);
TweenRef DOScaleX(Transform& t, float end, float duration);
/// Rotation about z in degrees.
TweenRef DORotate(Transform& t, float endDegrees, float duration);
TweenRef DOLocalRotate(Transform& t, float endDegrees, float duration);
/// Shakes away from the start value and back, ending where it began.
TweenRef DOPunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenRef DOPunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenRef DOPunchRotation(Transform& t, float punchDegrees, float duration, int vibrato = 10,
                         float elasticity = 1);
/// Kills the tweens of the transform's object ("stop its animations").
int DOKill(Transform& t, bool complete = false);

}  // namespace engine

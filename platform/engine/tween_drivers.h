#pragma once
// The value drivers behind the tween functions: a plain value read and written through
// callables, a path through waypoints, jumps and punches.

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/tween_core.h"

namespace engine {

namespace tween_values {
inline float Sum(float a, float b) { return a + b; }
inline Vec3 Sum(Vec3 a, Vec3 b) { return a + b; }
inline Color Sum(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float Diff(float a, float b) { return a - b; }
inline Vec3 Diff(Vec3 a, Vec3 b) { return a - b; }
inline Color Diff(Color a, Color b) { return a - b; }
inline float Times(float a, float s) { return a * s; }
inline Vec3 Times(Vec3 a, float s) { return a * s; }
inline Color Times(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
}  // namespace tween_values

/// From the start value to `end` (an offset when relative); lands on the end exactly.
template <typename T>
class ValueDriver final : public TweenDriver {
  public:
    ValueDriver(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), endArg_(end) {}
    void Capture(bool relative) override {
        using namespace tween_values;
        start_ = get_();
        change_ = relative ? endArg_ : Diff(endArg_, start_);
        end_ = relative ? Sum(start_, endArg_) : endArg_;
    }
    void Render(float e, int increments) override {
        using namespace tween_values;
        if (increments == 0 && e == 0) return set_(start_);
        if (increments == 0 && e == 1) return set_(end_);
        set_(Sum(start_, Times(change_, e + static_cast<float>(increments))));
    }

  private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T endArg_;
    T start_{}, change_{}, end_{};
};

/// Shakes away from the start and back: `vibrato` swings, decaying linearly to zero; swings
/// against the punch are scaled by `elasticity` (0..1).
template <typename T>
class PunchDriver final : public TweenDriver {
  public:
    PunchDriver(std::function<T()> get, std::function<void(T)> set, T punch, int vibrato, float elasticity)
        : get_(std::move(get)),
          set_(std::move(set)),
          punch_(punch),
          swings_(vibrato < 1 ? 1 : vibrato),
          elasticity_(mathf::Clamp01(elasticity)) {}
    void Capture(bool) override { start_ = get_(); }
    void Render(float e, int) override {
        const float p = mathf::Clamp01(e);
        float wave = std::sin(mathf::PI * static_cast<float>(swings_) * p);
        if (wave < 0) wave *= elasticity_;
        set_(tween_values::Sum(start_, tween_values::Times(punch_, (1 - p) * wave)));
    }

  private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T punch_;
    int swings_;
    float elasticity_;
    T start_{};
};

/// Along waypoints from the start position, at an even speed (Catmull-Rom: a smooth curve
/// through every waypoint).
class PathDriver final : public TweenDriver {
  public:
    PathDriver(std::function<Vec3()> get, std::function<void(Vec3)> set, std::vector<Vec3> waypoints,
               PathType type);
    void Capture(bool relative) override;
    void Render(float e, int increments) override;

  private:
    Vec3 PointOnSegment(std::size_t segment, float u) const;
    Vec3 PointAt(float distanceFraction) const;

    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    std::vector<Vec3> waypoints_;
    PathType type_;
    std::vector<Vec3> points_;    ///< start, then the waypoints
    std::vector<float> lengths_;  ///< cumulative length at each sample
    std::vector<float> sampleU_;  ///< segment + local parameter of each sample
    float total_ = 0;
};

/// Towards `end` in hops of `power` above the straight line; the ease drives the whole move.
class JumpDriver final : public TweenDriver {
  public:
    JumpDriver(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float power, int jumps)
        : get_(std::move(get)),
          set_(std::move(set)),
          endArg_(end),
          power_(power),
          jumps_(jumps < 1 ? 1 : jumps) {}
    void Capture(bool relative) override {
        start_ = get_();
        end_ = relative ? start_ + endArg_ : endArg_;
    }
    void Render(float e, int increments) override;

  private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    Vec3 endArg_;
    float power_;
    int jumps_;
    Vec3 start_{}, end_{};
};

/// A new top-level tweener of `duration` seconds driven by `driver`, bound to `object` when given.
TweenRef StartTweener(std::unique_ptr<TweenDriver> driver, float duration, GameObject* object = nullptr);

}  // namespace engine

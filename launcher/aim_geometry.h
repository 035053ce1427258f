#pragma once
// Small pure helpers of aiming: the firing fan and the cut of the last aim segment.

#include <cmath>

#include "platform/engine/math.h"

namespace hexpop {

/// The aim is valid while the direction from the angle origin lies in this fan (degrees).
inline constexpr float kMinAimAngle = 3.f;
inline constexpr float kMaxAimAngle = 177.f;
/// Aims closer than this (squared) count as unchanged: the old path is redrawn without casting.
inline constexpr float kSameAimSqr = 9.9999994e-11f;

/// Angle of the direction `from` → `to` in degrees, 0..360 (0 for a zero direction).
inline float AimAngleDegrees(engine::Vec2 from, engine::Vec2 to) {
    engine::Vec2 d = (to - from).Normalized();
    float angle = std::atan2(d.y, d.x) * engine::mathf::Rad2Deg;
    return angle < 0 ? angle + 360.f : angle;
}

/// The unit direction of an aim angle in degrees.
inline engine::Vec2 AimDirection(float degrees) {
    const float r = degrees * engine::mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

/// True when the pointer at `to` aims inside the 3°–177° fan seen from `from`.
inline bool InAimFan(engine::Vec2 from, engine::Vec2 to) {
    float angle = AimAngleDegrees(from, to);
    return angle >= kMinAimAngle && angle <= kMaxAimAngle;
}

/// `end`, or the point `maxLength` from `start` towards it when it lies farther away.
inline engine::Vec3 CutSegment(engine::Vec3 start, engine::Vec3 end, float maxLength) {
    engine::Vec3 d = end - start;
    float length = d.Magnitude();
    if (length <= maxLength || length <= 0) return end;
    return start + d * (maxLength / length);
}

}  // namespace hexpop

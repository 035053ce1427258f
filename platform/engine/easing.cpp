// The standard Penner easings. Every curve is pinned to 0 at t = 0 and 1 at t = 1 so that a
// tween lands exactly on its end values whatever rounding the formula carries.

#include <cmath>

#include "platform/engine/tween.h"

namespace engine {

namespace {

constexpr float kPi = mathf::PI;

// Four parabolas share one steepness, n1 = d1 * d1, so neighbouring arcs meet at exactly 1. At t =
// 1 / d1 the first gives 7.5625 / 7.5625 = 1, and the second, half a unit from its low point at
// 1.5 / d1, gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n1 = 7.5625f, d1 = 2.75f;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

/// In-out form of a power curve: t^n on the first half, mirrored on the second.
float InOutPow(float t, float n) {
    // The factor 2^(n - 1) makes both halves meet at 0.5. For n = 3, t = 0.25 gives 4 * 0.015625 =
    // 0.0625 and t = 0.75 gives 1 - 0.125 / 2 = 0.9375, its mirror image.
    return t < 0.5f ? std::pow(2.f, n - 1) * std::pow(t, n) : 1 - std::pow(-2 * t + 2, n) / 2;
}

// The formulas miss the end values slightly: OutElastic at t = 1 comes to about 1.0005. EaseValue
// answers both ends itself, so this runs only strictly between them.
float Elastic(Ease ease, float t) {
    constexpr float c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5f;
    switch (ease) {
        case Ease::InElastic:
            return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
        case Ease::OutElastic:
            return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        default:
            return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                            : std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * c5) / 2 + 1;
    }
}

// With s = 0 these are plain cubics; a larger s pulls further past the end values. Because c3 - s
// is 1, InBack still reaches 1 at t = 1, while s = 1 and t = 0.25 give 0.03125 - 0.0625 =
// -0.03125.
float Back(Ease ease, float t, float s) {
    const float c3 = s + 1;
    switch (ease) {
        case Ease::InBack:
            return c3 * t * t * t - s * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + c3 * u * u * u + s * u * u;
        }
        default: {
            const float c2 = s * 1.525f;
            return t < 0.5f ? (4 * t * t * ((c2 + 1) * 2 * t - c2)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
        }
    }
}

}  // namespace

// Only t is limited to the range 0 to 1. The Back and Elastic results may leave it, so callers
// must accept values below 0 or above 1. The overshoot argument affects the Back curves alone.
float EaseValue(Ease ease, float t, float overshoot) {
    if (!(t > 0)) return 0;  // also catches NaN
    if (!(t < 1)) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        // A tween without a chosen ease gets OutQuad: t = 0.5 gives 0.75.
        case Ease::Unset:
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return std::pow(t, 4.f);
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.f);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return std::pow(t, 5.f);
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.f);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            return std::exp2(10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        case Ease::InCirc:
            // The early returns keep t strictly inside 0 to 1, so no circular curve takes the root
            // of a negative number.
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
            return Back(ease, t, overshoot);
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return Elastic(ease, t);
        case Ease::InBounce:
            // The out curve run backwards in both time and value.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // A value without a case above is treated as linear.
    return t;
}

}  // namespace engine

// Easing curves: pinned endpoints for every ease, and the values the standard curves are known by.

#include <gtest/gtest.h>

#include "platform/engine/tween.h"

using namespace engine;

TEST(Easing, EveryEaseStartsAtZeroEndsAtOneAndClampsOutsideTheRange) {
    // The loop casts integers from Unset up to InOutBounce, so a new ease is covered as long as it
    // sits between these two in the enum.
    for (int i = static_cast<int>(Ease::Unset); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        // Endpoints are compared exactly, because the tween tests expect a finished tween to hold
        // its end value to the last bit.
        EXPECT_EQ(EaseValue(ease, 0.f), 0.f);
        EXPECT_EQ(EaseValue(ease, 1.f), 1.f);
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.f);
        EXPECT_EQ(EaseValue(ease, 3.f), 1.f);
        // Near the ends every curve is close to its endpoint (no formula jumps there).
        EXPECT_NEAR(EaseValue(ease, 1e-5f), 0.f, 0.01f);
        // The tolerance has to be this wide for the circular curves, which are steep at one end: 1
        // - sqrt(1 - t²) at t = 1 - 1e-5 is about 0.9955, already 0.0045 short of 1.
        EXPECT_NEAR(EaseValue(ease, 1 - 1e-5f), 1.f, 0.01f);
    }
}

TEST(Easing, KnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The expected numbers follow from the formulas. InOutQuint at 0.75 is 1 - 0.5^5 / 2 =
    // 0.984375, InBounce at 0.5 is 1 minus OutBounce at 0.5, and Unset gives the OutQuad value 1 -
    // 0.5² = 0.75.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},           {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},         {Ease::Unset, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InQuart, 0.5f, 0.0625f},       {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutQuint, 0.75f, 0.984375f}, {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},   {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},      {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InCirc, 0.5f, 0.1339746f},     {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::OutBounce, 0.5f, 0.765625f},   {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},      {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Easing, BackOvershootsByItsParameter) {
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.f);
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.f);
    // With no overshoot the back curves are the cubic ones.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.3f, 0.f), EaseValue(Ease::OutCubic, 0.3f), 1e-6f);
    // A third argument of 0 removes the overshoot term and leaves t³, here 0.027; the OutBack line
    // above likewise gives 1 - 0.7³ = 0.657.
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.3f, 0.f), EaseValue(Ease::InCubic, 0.3f), 1e-6f);
}

// Tweeners: the shortcuts' end values, eases, delays, loops, speed, kill and control, and
// lifetime with their objects. One headless frame is 1/60 s.

#include <cmath>

#include "tests/platform/engine/tween_fixture.h"

using namespace engine;

// Local values are compared exactly; world values pass through the rotated parent's inverse,
// so they match within rounding.
TEST_F(TweenTest, EveryShortcutLandsExactlyOnItsEndValue) {
    // The parent is moved and turned so that world and local values differ and mixing them up
    // shows. A child at local (0, 5, 0) stands at world x = 10 - 5 sin 30° = 7.5 and y = 5 cos 30°
    // = 4.33013.
    auto* parent = GameObject::Create("parent");
    parent->transform().set_position({10, 0, 0});
    parent->transform().set_localRotation(30);
    // One row per shortcut: `start` creates the tween on a fresh child and `check` looks at the
    // transform once the time is up.
    struct Case {
        const char* name;
        std::function<TweenRef(Transform&)> start;
        std::function<void(Transform&)> check;
    };
    const Case cases[] = {
        {"DOMove",
         [](Transform& t) {
             return DOMove(t, {1, 2, 3}, 0.3f);
         },
         [](Transform& t) {
             EXPECT_LT(Vec3::Distance(t.position(), {1, 2, 3}), 1e-5f);
         }},
        {"DOMoveX", [](Transform& t) { return DOMoveX(t, 4, 0.3f); },
         [](Transform& t) {
             EXPECT_NEAR(t.position().x, 4, 1e-5f);
             // Moving along world x must leave world y alone, although under the turned parent
             // this changes both local coordinates.
             EXPECT_NEAR(t.position().y, 4.33013f, 1e-4f);
         }},
        {"DOMoveY", [](Transform& t) { return DOMoveY(t, -4, 0.3f); },
         [](Transform& t) {
             EXPECT_NEAR(t.position().y, -4, 1e-5f);
             EXPECT_NEAR(t.position().x, 7.5f, 1e-4f);
         }},
        {"DOLocalMove",
         [](Transform& t) {
             return DOLocalMove(t, {1, 2, 0}, 0.3f);
         },
         [](Transform& t) { EXPECT_EQ(t.localPosition(), Vec3(1, 2, 0)); }},
        {"DOLocalMoveX", [](Transform& t) { return DOLocalMoveX(t, 7, 0.3f); },
         [](Transform& t) { EXPECT_EQ(t.localPosition(), Vec3(7, 5, 0)); }},
        {"DOLocalMoveY", [](Transform& t) { return DOLocalMoveY(t, 7, 0.3f); },
         [](Transform& t) { EXPECT_EQ(t.localPosition(), Vec3(0, 7, 0)); }},
        {"DOPath",
         [](Transform& t) {
             return DOPath(t, {{12, 0, 0}, {12, 3, 0}}, 0.3f);
         },
         [](Transform& t) {
             EXPECT_LT(Vec3::Distance(t.position(), {12, 3, 0}), 1e-5f);
         }},
        {"DOLocalPath CatmullRom",
         [](Transform& t) {
             return DOLocalPath(t, {{1, 1, 0}, {2, 0, 0}, {3, 3, 0}}, 0.3f, PathType::CatmullRom);
         },
         [](Transform& t) { EXPECT_EQ(t.localPosition(), Vec3(3, 3, 0)); }},
        {"DOJump",
         [](Transform& t) {
             // Three hops with a height of 2: the arc must add nothing at the end, so the object
             // lands on the target itself.
             return DOJump(t, {20, 1, 0}, 2, 3, 0.3f);
         },
         [](Transform& t) {
             EXPECT_LT(Vec3::Distance(t.position(), {20, 1, 0}), 1e-5f);
         }},
        {"DOLocalJump",
         [](Transform& t) {
             return DOLocalJump(t, {2, 1, 0}, -1, 1, 0.3f);
         },
         [](Transform& t) { EXPECT_EQ(t.localPosition(), Vec3(2, 1, 0)); }},
        {"DOScale", [](Transform& t) { return DOScale(t, Vec3(2, 3, 1), 0.3f); },
         [](Transform& t) { EXPECT_EQ(t.localScale(), Vec3(2, 3, 1)); }},
        {"DOScale uniform", [](Transform& t) { return DOScale(t, 0.7f, 0.3f); },
         [](Transform& t) { EXPECT_EQ(t.localScale(), Vec3(0.7f, 0.7f, 0.7f)); }},
        {"DOScaleX", [](Transform& t) { return DOScaleX(t, 0.3f, 0.3f); },
         [](Transform& t) { EXPECT_EQ(t.localScale(), Vec3(0.3f, 1, 1)); }},
        {"DORotate", [](Transform& t) { return DORotate(t, 90, 0.3f); },
         [](Transform& t) {
             EXPECT_NEAR(t.rotation(), 90, 1e-4f);
             // The tween works on the world angle, and the parent contributes 30 of the 90
             // degrees, which leaves 60 for the child.
             EXPECT_NEAR(t.localRotation(), 60, 1e-4f);
         }},
        {"DOLocalRotate", [](Transform& t) { return DOLocalRotate(t, -400, 0.3f); },
         [](Transform& t) { EXPECT_EQ(t.localRotation(), -400); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* child = GameObject::Create("child", &parent->transform());
        child->transform().set_localPosition({0, 5, 0});
        // OutBack runs past the end value and comes back, so an exact landing cannot come from a
        // curve that merely creeps up to it. The ease can still be set here because the tween does
        // nothing before the next frame.
        TweenRef tween = c.start(child->transform()).SetEase(Ease::OutBack);
        RunSeconds(0.3f);
        c.check(child->transform());
        EXPECT_FALSE(tween.IsActive()) << "killed on completion";
    }
}

TEST_F(TweenTest, GenericValuesReachTheirEnds) {
    Vec3 v{1, 1, 1};
    Color c = Color::White();
    // These ends are chosen because they do not survive plain interpolation: in float arithmetic 1
    // + (0.1f - 1) gives about 0.10000002, not 0.1f. The exact comparisons below hold only if the
    // last update delivers the end value itself.
    DOTween::To([&] { return v; }, [&](Vec3 x) { v = x; }, Vec3(0.1f, 0.7f, -3), 0.5f);
    DOTween::To([&] { return c; }, [&](Color x) { c = x; }, Color(0.3f, 0.2f, 0.1f, 0), 0.5f)
        .SetEase(Ease::InElastic);
    Value(0.9f, 0.5f);
    RunSeconds(0.5f);
    EXPECT_EQ(v, Vec3(0.1f, 0.7f, -3));
    EXPECT_EQ(c, Color(0.3f, 0.2f, 0.1f, 0));
    EXPECT_EQ(value, 0.9f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndRelativeEndsAreOffsets) {
    float a = 0, b = 10;
    // No ease is set here, and the next tween asks for Unset; both must follow OutQuad, which is
    // 0.75 at half time.
    DOTween::To([&] { return a; }, [&](float x) { a = x; }, 1, 1);
    DOTween::To([&] { return b; }, [&](float x) { b = x; }, 4, 1).SetRelative().SetEase(Ease::Unset);
    RunSeconds(0.5f);
    EXPECT_NEAR(a, 0.75f, 1e-3f);
    // With SetRelative the 4 is an offset from the start: 10 + 4 * 0.75 = 13 half way, and 14 at
    // the end.
    EXPECT_NEAR(b, 13, 1e-2f);
    RunSeconds(0.5f);
    EXPECT_EQ(b, 14);
}

TEST_F(TweenTest, DelayHoldsTheStartAndStartValuesAreTakenWhenItEnds) {
    // The delay comes before the duration, so the start falls at 0.5 s, frame 30, and the end at 1
    // s, frame 60.
    Value(10, 0.5f).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("done"));
    RunSeconds(0.25f);
    value = 4;  // moved during the delay: the tween must start from here
    RunSeconds(0.25f);
    EXPECT_EQ(events, std::vector<std::string>{"start@30"});
    // The tween starts on this frame with no time of its own elapsed, so the value is still the 4
    // set during the delay.
    EXPECT_NEAR(value, 4, 1e-5f);
    RunSeconds(0.25f);
    // Half way from 4 to 10 is 7; a start value taken when the tween was created would give 5.
    EXPECT_NEAR(value, 7, 1e-3f);
    RunSeconds(0.25f);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"start@30", "done@60"}));
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    float restart = 0, yoyo = 0, incremental = 0;
    // The lambdas bind to the caller's float through `f` and run long after `make` has returned,
    // so those floats must outlive the tweens.
    auto make = [](float& f, int loops, LoopType type) {
        return DOTween::To([&f] { return f; }, [&f](float x) { f = x; }, 1, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(loops, type);
    };
    TweenRef r = make(restart, 3, LoopType::Restart);
    make(yoyo, 2, LoopType::Yoyo);
    make(incremental, 3, LoopType::Incremental);
    RunSeconds(0.75f);
    // After 0.75 s one and a half loops are done. Restart is half way up again, Yoyo is half way
    // back down, and Incremental has added its first loop: 1 + 0.5 = 1.5.
    EXPECT_NEAR(restart, 0.5f, 1e-3f);
    EXPECT_NEAR(yoyo, 0.5f, 1e-3f);
    EXPECT_NEAR(incremental, 1.5f, 1e-3f);
    EXPECT_NEAR(r.Elapsed(), 0.75f, 1e-4f);
    // Without loops counted, Elapsed gives the time inside the current loop, 0.75 - 0.5 = 0.25 s.
    EXPECT_NEAR(r.Elapsed(false), 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(r.Duration(), 1.5f);
    RunSeconds(0.25f);
    EXPECT_EQ(yoyo, 0) << "two yoyo loops end where they began";
    RunSeconds(0.5f);
    EXPECT_EQ(restart, 1);
    // Each of the three incremental loops begins where the previous one ended, so the end is three
    // times the single step.
    EXPECT_NEAR(incremental, 3, 1e-5f);
    EXPECT_FALSE(r.IsActive());
}

TEST_F(TweenTest, EndlessLoopsKeepPlayingUntilKilled) {
    bool completed = false;
    TweenRef tween = Value(1, 0.1f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    EXPECT_TRUE(std::isinf(tween.Duration()));
    // Five seconds are about fifty loops of 0.1 s, and none of them may count as completion.
    RunSeconds(5);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_FALSE(completed);
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 1);
    // An endless tween has no final loop to jump to, yet Complete must still call OnComplete and,
    // with auto-kill on, end the tween.
    tween.Complete();  // ends the loop it is in
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstUpdate) {
    TweenRef tween = Value(3, 0).OnComplete(Note("done"));
    float other = 0;
    // The negative duration is treated as zero. The delay of exactly one frame is used up by the
    // first update, which then also finishes the tween, so both tweens are done after a single
    // frame.
    TweenRef negative =
        DOTween::To([&] { return other; }, [&](float x) { other = x; }, 5, -1).SetDelay(1.f / 60);
    EXPECT_TRUE(tween.IsActive()) << "nothing happens before the frame";
    RunFrames(1);
    EXPECT_EQ(events, std::vector<std::string>{"done@1"});
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(logLines.empty()) << "a negative duration is reported";
    EXPECT_FALSE(negative.IsActive());
    EXPECT_EQ(other, 5);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    int completes = 0, kills = 0;
    float other = 0;
    TweenRef stopped = Value(1, 1).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    TweenRef finished = DOTween::To([&] { return other; }, [&](float x) { other = x; }, 8, 1)
                            .OnComplete([&] { ++completes; })
                            .OnKill([&] { ++kills; });
    RunSeconds(0.5f);
    // The two forms side by side: a plain Kill leaves the value at 0.5 and calls OnKill alone,
    // while Kill(true) first jumps to 8 and calls OnComplete, then OnKill. That makes one
    // completion and two kills.
    stopped.Kill();
    finished.Kill(true);
    EXPECT_NEAR(value, 0.5f, 1e-3f) << "left where it was";
    EXPECT_EQ(other, 8);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 2);
    EXPECT_FALSE(stopped.IsActive());
    // Every call on a dead tween is harmless.
    stopped.Kill(true);
    stopped.Complete();
    stopped.Restart();
    // Setters on a dead tween still return something to chain on, but attach nothing: the
    // completion count stays at 1 through the next second.
    stopped.SetLoops(3).OnComplete([&] { ++completes; });
    RunSeconds(1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(stopped.Duration(), 0);
}

TEST_F(TweenTest, PauseRewindAndRestartAKeptTween) {
    int starts = 0;
    // Without SetAutoKill(false) the tween would be gone after its first run, and the Rewind and
    // Restart below would do nothing.
    TweenRef tween = Value(2, 0.5f).SetAutoKill(false).OnStart([&] { ++starts; });
    RunSeconds(0.25f);
    tween.Pause();
    // The paused second must not count: after Play another 0.25 s finishes the 0.5 s tween.
    RunSeconds(1);
    EXPECT_NEAR(value, 1, 1e-3f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    RunSeconds(0.25f);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive()) << "kept after completing";
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 0);
    // Rewind writes the start value back at once, without waiting for a frame, and leaves the
    // tween paused; Restart is what sets it going again.
    tween.Rewind();
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(tween.IsPlaying());
    RunSeconds(0.25f);
    EXPECT_EQ(value, 0) << "rewound tweens wait paused";
    tween.Restart();
    RunSeconds(0.25f);
    EXPECT_NEAR(value, 1, 1e-3f);
    // OnStart marks the moment the start values are read. That happens once in the life of the
    // tween, so a second run does not call it again.
    EXPECT_EQ(starts, 1) << "the start values are kept, not taken again";
}

TEST_F(TweenTest, OwnSpeedScalesItsTimeAndCanItselfBeTweened) {
    TweenRef fast = Value(1, 1);
    fast.set_timeScale(2);
    // At speed 2 a frame adds 2/60 s: 29 frames make 0.967 s, just short of the end, and the 30th
    // reaches 1 s.
    RunFrames(29);
    EXPECT_TRUE(fast.IsActive());
    RunFrames(1);
    EXPECT_FALSE(fast.IsActive()) << "speed 2 finishes a 1 s tween in 30 frames";

    TweenRef slowing = Value(10, 100).SetEase(Ease::Linear);
    // The lambdas copy the handle, and a copy still refers to the same tween, so the change of
    // speed is visible through `slowing` below.
    DOTween::To([=] { return slowing.timeScale(); }, [=](float s) mutable { slowing.set_timeScale(s); }, 0,
                0.5f)
        .SetEase(Ease::Linear);
    RunSeconds(2);
    EXPECT_EQ(slowing.timeScale(), 0);
    // A triangle 0.5 s wide and 1 high has the area 0.25. Stepping by frames shifts the sum by
    // about half a frame, 0.008 s, which the tolerance allows for.
    EXPECT_NEAR(slowing.Elapsed(), 0.25f, 0.02f) << "the area under a speed falling from 1 to 0 in 0.5 s";
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheGameTimeScale) {
    float scaled = 0;
    DOTween::To([&] { return scaled; }, [&](float x) { scaled = x; }, 1, 0.5f);
    // SetUpdate(true) puts this tween on unscaled time, so it finishes while game time stands
    // still and the other tween does not move at all.
    TweenRef unscaled = Value(1, 0.5f).SetUpdate(true);
    Time::set_timeScale(0);
    RunSeconds(0.5f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(unscaled.IsActive());
}

TEST_F(TweenTest, DestroyingTheTargetKillsItsTweensSilently) {
    int calls = 0;
    auto count = [&] { ++calls; };
    // One tween gets its target from the shortcut and the other through SetTarget; both must end
    // with the object. OnKill is counted too, so the total below shows that this kind of kill
    // calls nothing.
    TweenRef move = DOMove(t(), {5, 0, 0}, 1).OnUpdate(count).OnComplete(count).OnKill(count);
    TweenRef bound = Value(1, 1).SetTarget(object).OnUpdate(count).OnKill(count);
    RunSeconds(0.25f);
    const int before = calls;
    Destroy(object);
    RunSeconds(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(bound.IsActive());
    // Destroy takes effect at the end of the frame, so the two tweens get one more OnUpdate each,
    // and that is the 2.
    EXPECT_EQ(calls, before + 2) << "the frame of the Destroy call still updates; nothing after";
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 0);
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenAndMakeNewOnes) {
    bool completed = false;
    // The handle is declared before it is assigned because the callbacks capture it by reference
    // and need it filled in by the time they run.
    TweenRef self;
    self = Value(1, 1)
               .OnUpdate([&] {
                   if (value > 0.5f) self.Kill();
               })
               .OnComplete([&] { completed = true; });
    float later = 0;
    TweenRef made;
    Value(0, 0.1f).SetTarget(object).OnComplete([&] {
        // This tween is added while the list of tweens is being walked. It must not be updated in
        // the same pass, and having no target it is not caught by the DOKill that follows.
        made = DOTween::To([&] { return later; }, [&](float x) { later = x; }, 1, 1);
        DOKill(t());  // kills this very tween again: harmless
    });
    RunSeconds(0.1f);
    EXPECT_TRUE(made.IsActive());
    EXPECT_EQ(made.Elapsed(), 0) << "a tween made during the walk starts next frame";
    RunSeconds(1);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_NEAR(value, 0.5f, 0.05f);
    EXPECT_NEAR(later, 1, 0.05f);
}

TEST_F(TweenTest, CompleteAndRestartFromInsideOwnCallbacksWaitForTheCallback) {
    int completes = 0;
    TweenRef tween;
    // Complete is called from inside OnUpdate, and Restart from inside OnComplete. Both wait until
    // the callback has returned, so the tween is not changed in the middle of its own update. The
    // counter allows a single restart; without it the tween would begin anew on each frame.
    tween = Value(1, 1).SetAutoKill(false).OnUpdate([&] { tween.Complete(); }).OnComplete([&] {
        if (++completes == 1) tween.Restart();
    });
    RunFrames(1);
    EXPECT_EQ(completes, 1);
    // One frame has gone through update, completion and restart, so the value is back at its start
    // and the tween is playing.
    EXPECT_EQ(value, 0) << "restarted from its OnComplete";
    EXPECT_TRUE(tween.IsPlaying());
    RunFrames(1);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, KillByTargetAndKillAllCountWhatTheyStop) {
    auto* other = GameObject::Create("other");
    DOMove(t(), {1, 0, 0}, 1);
    DOScale(t(), 2, 1);
    DOScale(other->transform(), 2, 1);
    Value(1, 1);
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 4);
    // The two tweens on this transform are completed and killed, and the return value counts them.
    EXPECT_EQ(DOKill(t(), true), 2);
    EXPECT_EQ(t().localScale(), Vec3(2, 2, 2)) << "completed before it was killed";
    EXPECT_EQ(DOTween::Kill(object), 0);
    // Null matches nothing: the tween made by Value has no target, but it must not be taken for a
    // match.
    EXPECT_EQ(DOTween::Kill(nullptr), 0);
    // What remains is the scale on the other object and the tween without a target.
    EXPECT_EQ(DOTween::KillAll(), 2);
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 0);
}

TEST_F(TweenTest, PunchShakesAndReturnsExactlyToTheStart) {
    t().set_localScale({1.5f, 1.5f, 1});
    t().set_localRotation(10);
    // The full punch would reach 1.5 + 0.5 = 2. The last argument is the elasticity, which limits
    // the swing to the other side to 0.5 * 0.5 = 0.25 below the start.
    DOPunchScale(t(), {0.5f, 0.5f, 0}, 0.5f, 6, 0.5f).SetEase(Ease::Linear);
    DOPunchRotation(t(), 20, 0.5f);
    float widest = 0, narrowest = 10;
    for (int i = 0; i < 30; ++i) {
        RunFrames(1);
        // The extremes are sampled once a frame, so they can miss the true peak; the check
        // therefore asks for 1.8 and not for 2.
        widest = std::max(widest, t().localScale().x);
        narrowest = std::min(narrowest, t().localScale().x);
    }
    EXPECT_GT(widest, 1.8f);
    EXPECT_LT(narrowest, 1.5f) << "swings back past the start";
    EXPECT_GT(narrowest, 1.5f - 0.5f * 0.5f) << "swings back are scaled by the elasticity";
    // A punch has no end value of its own and must give back the start exactly, or repeated
    // punches would slowly change the object's size.
    EXPECT_EQ(t().localScale(), Vec3(1.5f, 1.5f, 1));
    EXPECT_EQ(t().localRotation(), 10);
}

TEST_F(TweenTest, JumpRisesByItsPowerMidwayAndLandsOnTheEnd) {
    t().set_position({0, 1, 0});
    DOJump(t(), {4, 1, 0}, 3, 1, 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(t().position().x, 2, 1e-3f);
    // The top of a single hop is at half time: the base height 1 plus the power 3. The x
    // coordinate moves evenly, so it is at 2.
    EXPECT_NEAR(t().position().y, 4, 1e-3f);
    RunSeconds(0.5f);
    EXPECT_EQ(t().position(), Vec3(4, 1, 0));
    // Two hops touch down at the half-way point.
    DOJump(t(), {0, 1, 0}, 3, 2, 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    // With two hops the tops are at a quarter and three quarters of the time, and half time is a
    // landing at the base height.
    EXPECT_NEAR(t().position().y, 1, 1e-3f);
}

TEST_F(TweenTest, PathsStartWhereTheObjectIsAndMoveAtAnEvenSpeed) {
    t().set_position({0, 0, 0});
    // The object's own position is the first point of the path, so the length is 3 + 1 = 4. Even
    // speed means time is shared out by length; an equal share for each leg would put the object
    // beyond the corner at 0.75 s.
    DOPath(t(), {{3, 0, 0}, {3, 1, 0}}, 1).SetEase(Ease::Linear);
    RunSeconds(0.75f);  // 3 of the 4 units: the corner
    EXPECT_NEAR(t().position().x, 3, 1e-3f);
    EXPECT_NEAR(t().position().y, 0, 1e-3f);
    RunSeconds(0.25f);
    // A relative curve through waypoints passes through them.
    float closest = 100;
    // The offsets count from (3, 1, 0), where the last path ended, so the waypoint is (5, 3, 0)
    // and the end (7, 1, 0).
    DOPath(t(), {{2, 2, 0}, {4, 0, 0}}, 1, PathType::CatmullRom).SetRelative().SetEase(Ease::Linear);
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        closest = std::min(closest, Vec3::Distance(t().position(), {5, 3, 0}));
    }
    // The object covers roughly 0.1 units a frame, so a curve through the waypoint has a sample
    // about half of that away from it.
    EXPECT_LT(closest, 0.1f);
    EXPECT_EQ(t().position(), Vec3(7, 1, 0));
}

TEST_F(TweenTest, BadInputIsReportedAndHarmless) {
    // Without a getter there is no start value to read, so To returns a handle that is already
    // inactive.
    EXPECT_FALSE(DOTween::To(
                     std::function<float()>{}, [](float) {}, 1, 1)
                     .IsActive());
    Destroy(object);
    RunFrames(1);
    GameObject* gone = GameObject::Create("soon gone");
    Destroy(gone);
    // The object is still usable here because Destroy is carried out at the end of the frame,
    // which also makes the access to its transform valid.
    EXPECT_TRUE(DOMove(gone->transform(), {1, 1, 0}, 1).IsActive()) << "not gone until the frame ends";
    RunFrames(1);
    TweenRef plain = Value(1, 1);
    // A plain tween is not a sequence, so both calls are refused.
    plain.Append(Value(1, 1)).AppendInterval(1);
    // A NaN speed would turn the elapsed time into NaN with the next step, so it is rejected and
    // the old speed of 1 stays.
    plain.set_timeScale(NAN);
    EXPECT_EQ(plain.timeScale(), 1);
    EXPECT_GE(logLines.size(), 3u);
    // A handle that was not given a tween behaves like one whose tween is dead.
    TweenRef none;
    none.Kill();
    EXPECT_FALSE(none.IsPlaying());
}

// Timed routines: waits, nesting and cancellation with their owner.

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/engine_all.h"
#include "tests/support/support.h"

using namespace engine;

namespace {

// The log must be set before Steps is started, because the routine writes its first entry during
// StartRoutine, before any frame runs.
class Runner : public Cloneable<Runner> {
  public:
    std::vector<std::string>* log = nullptr;
    // An entry follows each wait, so the length of the log shows how far the routine has got.
    Routine Steps() {
        log->push_back("start");
        co_await NextFrame();
        log->push_back("frame " + std::to_string(Time::frameCount()));
        co_await WaitForSeconds(0.5f);
        log->push_back("half");
        // Awaiting another routine holds this one until that one has finished, so "inner" must
        // come before "after inner".
        co_await Inner();
        log->push_back("after inner");
    }
    Routine Inner() {
        co_await WaitForSeconds(0.1f);
        log->push_back("inner");
    }
};

// Reports its own destruction through the flag, which must outlive it. As a local of a routine it
// shows when the routine's frame, with all its locals, is really destroyed.
struct Tracked {
    bool* destroyed;
    ~Tracked() { *destroyed = true; }
};

class Owner : public Cloneable<Owner> {
  public:
    int resumed = 0;
    bool* localDestroyed = nullptr;
    // The loop has no exit, so the tracked local can go away only when the routine is stopped from
    // outside. localDestroyed must be set before the routine starts, as it is copied at the first
    // step.
    Routine Forever() {
        Tracked t{localDestroyed};
        for (;;) {
            co_await NextFrame();
            ++resumed;
        }
    }
};

}  // namespace

class RoutineTest : public testing_support::EngineTest {};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenFollowsTheClock) {
    std::vector<std::string> log;
    auto* r = GameObject::Create("runner")->AddComponent<Runner>();
    r->log = &log;
    r->StartRoutine(r->Steps());
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    RunFrames(1);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "frame 1");
    // At 60 frames a second 0.5 s is 30 frames, counted from frame 1. These 29 reach frame 30, one
    // short, so the log must not have grown yet.
    RunFrames(29);  // 0.5 s after frame 1 is frame 31
    EXPECT_EQ(log.size(), 2u);
    RunFrames(1);
    EXPECT_EQ(log.back(), "half");
    RunSeconds(0.1f);
    // Six frames make up the 0.1 s; one more allows for rounding in the summed frame times.
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "frame 1", "half", "inner", "after inner"}));
}

TEST_F(RoutineTest, WaitUntilResumesInTheFrameTheConditionHolds) {
    bool flag = false;
    int after = 0;
    auto* o = GameObject::Create("o")->AddComponent<Owner>();
    // The lambda is kept in a variable because a coroutine lambda's captures live in the lambda
    // object, not in the coroutine frame. It has to exist for as long as the routine may resume.
    auto routine = [&]() -> Routine {
        co_await WaitUntil([&] { return flag; });
        ++after;
    };
    o->StartRoutine(routine());
    RunFrames(5);
    EXPECT_EQ(after, 0);
    flag = true;
    RunFrames(1);
    EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, StopsWhenItsOwnerIsDisabledOrDestroyed) {
    bool disabledLocalGone = false, destroyedLocalGone = false;
    auto* a = GameObject::Create("a")->AddComponent<Owner>();
    auto* b = GameObject::Create("b")->AddComponent<Owner>();
    a->localDestroyed = &disabledLocalGone;
    b->localDestroyed = &destroyedLocalGone;
    a->StartRoutine(a->Forever());
    b->StartRoutine(b->Forever());
    RunFrames(3);
    EXPECT_EQ(a->resumed, 3);

    a->gameObject().SetActive(false);
    // Checked before another frame runs: disabling the owner destroys its routines at once, while
    // destroying the owner waits for the end of the frame.
    EXPECT_TRUE(disabledLocalGone);
    Destroy(&b->gameObject());
    RunFrames(1);  // destruction at the end of this frame
    EXPECT_TRUE(destroyedLocalGone);
    RunFrames(3);
    EXPECT_EQ(a->resumed, 3);
    // Both routines must also have left the engine's list, not merely have stopped resuming.
    EXPECT_EQ(engine_->routines().count(), 0u);
}

TEST_F(RoutineTest, WaitsForAnotherRoutineByHandle) {
    auto* o = GameObject::Create("o")->AddComponent<Owner>();
    int stage = 0;
    auto slow = [&]() -> Routine {
        co_await WaitForSeconds(1.f);
        stage = 1;
    };
    RoutineHandle h = o->StartRoutine(slow());
    // The handle is a parameter, so the coroutine frame holds its own copy.
    auto waiter = [&](RoutineHandle other) -> Routine {
        co_await other;
        stage = 2;
    };
    o->StartRoutine(waiter(h));
    RunSeconds(1.f);
    RunFrames(2);
    // Also proves the order: had the waiter not waited, it would have set 2 first and the slow
    // routine would have overwritten it with 1. The two extra frames leave room for the waiter to
    // resume after the other ends.
    EXPECT_EQ(stage, 2);
    EXPECT_FALSE(h.running());
}

TEST_F(RoutineTest, TimeScaleSlowsSecondsButNotRealtime) {
    auto* o = GameObject::Create("o")->AddComponent<Owner>();
    int scaled = 0, real = 0;
    auto a = [&]() -> Routine {
        co_await WaitForSeconds(1.f);
        scaled = 1;
    };
    auto b = [&]() -> Routine {
        co_await WaitForSecondsRealtime(1.f);
        real = 1;
    };
    // At half speed, 1.1 real seconds are 0.55 scaled ones, so only the realtime wait is over.
    // After 2.1 real seconds the scaled clock has passed 1.05 and the other wait ends too.
    Time::set_timeScale(0.5f);
    o->StartRoutine(a());
    o->StartRoutine(b());
    RunSeconds(1.1f);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);
    RunSeconds(1.f);
    EXPECT_EQ(scaled, 1);
}

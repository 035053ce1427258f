// Frame deadlines: a steady rhythm at the target rate, and no burst of frames after a stall.
#include "backends/sdl/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using engine::FramePacer;
using Clock = FramePacer::Clock;
using namespace std::chrono_literals;

TEST(FramePacer, KeepsARhythmWhenFramesFinishEarly) {
    FramePacer pacer;
    const Clock::time_point start{1s};
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    Clock::time_point deadline = pacer.Next(start, 60);
    EXPECT_EQ(deadline, start + period);
    // The next frames end 3 ms after their deadline: the rhythm holds, without drifting later.
    for (int i = 0; i < 5; ++i) {
        Clock::time_point next = pacer.Next(deadline + 3ms, 60);
        EXPECT_EQ(next, deadline + period);
        deadline = next;
    }
}

TEST(FramePacer, StartsAnewAfterAStallInsteadOfCatchingUp) {
    FramePacer pacer;
    const Clock::time_point start{1s};
    pacer.Next(start, 60);
    const Clock::time_point late = start + 500ms;  // a long frame (loading, a debugger)
    Clock::time_point next = pacer.Next(late, 60);
    EXPECT_GT(next, late + 16ms) << "a full frame after the stall, not a run of zero-length frames";
    EXPECT_LT(next, late + 17ms);
}

TEST(FramePacer, NoTargetRateMeansNoWaiting) {
    FramePacer pacer;
    const Clock::time_point now{2s};
    EXPECT_EQ(pacer.Next(now, 0), now);
    EXPECT_EQ(pacer.Next(now, -1), now);
}

}  // namespace

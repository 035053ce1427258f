#pragma once
// Frame deadlines at a target rate. The backend sleeps until the deadline this returns; a frame
// that ran late does not cause a burst of short frames afterwards.

#include <algorithm>
#include <chrono>

namespace engine {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    /// The deadline of the frame that follows one ending at `now`, at `fps` frames per second
    /// (fps <= 0: no pacing, the deadline is `now`).
    Clock::time_point Next(Clock::time_point now, int fps) {
        if (fps <= 0) return deadline_ = now;
        const auto period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        deadline_ += period;
        // Missed the deadline by more than a frame (or the first frame): start the rhythm anew.
        if (deadline_ + period < now || deadline_ > now + period) deadline_ = now + period;
        deadline_ = std::max(deadline_, now);
        return deadline_;
    }

  private:
    Clock::time_point deadline_{};
};

}  // namespace engine

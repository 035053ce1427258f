#pragma once
// The network's timers, run by the seconds its owner hands in (the engine's clock, so the
// headless simulator's virtual one shortens every wait). A timer added while others fire waits
// for the next Advance, so no answer ever arrives inside the call that asked for it.

#include <functional>
#include <vector>

namespace hexpop::houseads {

class HouseClock {
  public:
    using Id = unsigned;
    /// Runs `fn` once `seconds` more have been advanced (0: at the next Advance).
    Id After(float seconds, std::function<void()> fn);
    void Cancel(Id id);
    /// Moves the clock on and runs the timers that are due, earliest first.
    void Advance(float seconds);
    bool idle() const { return timers_.empty(); }

  private:
    struct Timer {
        Id id;
        double due;
        std::function<void()> fn;
    };
    double now_ = 0;
    Id next_ = 1;
    std::vector<Timer> timers_;
};

}  // namespace hexpop::houseads

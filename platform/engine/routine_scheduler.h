#pragma once
// Runs the routines of one engine (see routine.h for the game-facing side).

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/routine.h"

namespace engine {

namespace detail {
enum class WaitKind { None, Frame, Seconds, RealSeconds, Until, While, Routine };
struct RoutineState {
    Handle id;
    Handle owner;  ///< component handle; null for routines nobody owns
    Routine::handle_type coroutine;
    WaitKind wait = WaitKind::None;
    double until = 0;
    long frame = 0;
    std::function<bool()> condition;
    Handle other;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};
}  // namespace detail

class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Routine routine, Handle owner);
    void Stop(Handle routine);
    void StopOwnedBy(Handle owner);
    void StopAll();
    bool Running(Handle routine) const { return registry_.Valid(routine); }
    /// Resumes every routine whose wait is over (called once per frame, after Update).
    void Tick(double time, double unscaledTime, long frame);
    std::size_t count() const;

    // Called by the awaitables while a routine suspends.
    void WaitFrame(detail::RoutineState& s);
    void WaitSeconds(detail::RoutineState& s, float seconds, bool realtime);
    void WaitCondition(detail::RoutineState& s, std::function<bool()> condition, bool until);
    void WaitRoutine(detail::RoutineState& s, Handle other);
    /// Starts `child` with the owner of `parent`; true when the child is still running.
    bool StartChild(detail::RoutineState& parent, Routine::handle_type child);

  private:
    void Resume(detail::RoutineState& s);
    void Finish(detail::RoutineState& s);
    void Compact();
    bool Ready(const detail::RoutineState& s) const;

    HandleRegistry registry_;
    std::vector<std::unique_ptr<detail::RoutineState>> states_;
    double time_ = 0, unscaledTime_ = 0;
    long frame_ = 0;
    int tickDepth_ = 0;
};

}  // namespace engine

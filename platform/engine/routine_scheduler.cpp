/*
 * Runs coroutines in steps. Start registers a state and resumes it up to its first wait, the
 * awaiters record on that state what it waits for, and Tick resumes it once Ready agrees.
 * Completion, a stop and the loss of the owner all lead to Finish, which invalidates the handle
 * and destroys the coroutine. While tickDepth_ is above zero, finished states stay in states_ so
 * that loops by index keep their place; Compact erases them afterwards.
 */
#include "platform/engine/routine_scheduler.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace engine {

using detail::RoutineState;
using detail::WaitKind;

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, Handle owner) {
    auto coroutine = routine.release();
    if (!coroutine) return {};
    auto state = std::make_unique<RoutineState>();
    RoutineState& s = *state;
    s.coroutine = coroutine;
    s.owner = owner;
    s.id = registry_.Add(&s);
    // Must be set before the first Resume, because awaiters find their state through the promise.
    coroutine.promise().state = &s;
    // The registry and the promise hold raw pointers to the state; the unique_ptr keeps its
    // address fixed when the vector grows.
    states_.push_back(std::move(state));
    // Copied first: a routine that ends without waiting is finished inside Resume, and s may be
    // freed by then.
    Handle id = s.id;
    Resume(s);  // runs at once up to its first wait
    return RoutineHandle(id);
}

bool RoutineScheduler::StartChild(RoutineState& parent, Routine::handle_type child) {
    Routine wrapped(child);
    RoutineHandle h = Start(std::move(wrapped), parent.owner);
    // The child already ended, so false lets the parent go on without suspending.
    if (!h.running()) return false;
    WaitRoutine(parent, h.handle());
    return true;
}

void RoutineScheduler::Resume(RoutineState& s) {
    // Cleared before resuming, because the coroutine records its next wait during the call.
    s.wait = WaitKind::None;
    s.condition = nullptr;
    s.running = true;
    s.coroutine.resume();
    s.running = false;
    if (s.coroutine.done() || s.stopRequested || s.finished) Finish(s);
}

void RoutineScheduler::Finish(RoutineState& s) {
    if (!s.coroutine) return;
    if (s.running) {  // stopped from inside itself: end once it suspends
        s.stopRequested = true;
        return;
    }
    // Emptied before the destroy below, so a destructor that stops this routine again returns at
    // the first check.
    auto coroutine = std::exchange(s.coroutine, {});
    registry_.Remove(s.id);
    s.finished = true;
    s.condition = nullptr;
    coroutine.destroy();  // runs the destructors of the routine's locals
    // May free s, so nothing may use it after this.
    if (tickDepth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(states_, [](const std::unique_ptr<RoutineState>& s) { return !s->coroutine; });
}

void RoutineScheduler::Stop(Handle routine) {
    if (auto* s = static_cast<RoutineState*>(registry_.Get(routine))) Finish(*s);
}

void RoutineScheduler::StopOwnedBy(Handle owner) {
    // An empty owner marks routines that belong to no component; without this check they would all
    // be stopped.
    if (!owner) return;
    // Holds off Compact, which would shift the entries under the loop.
    ++tickDepth_;
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i]->coroutine && states_[i]->owner == owner) Finish(*states_[i]);
    --tickDepth_;
    if (tickDepth_ == 0) Compact();
}

void RoutineScheduler::StopAll() {
    ++tickDepth_;
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i]->coroutine) Finish(*states_[i]);
    --tickDepth_;
    if (tickDepth_ == 0) Compact();
}

bool RoutineScheduler::Ready(const RoutineState& s) const {
    switch (s.wait) {
        case WaitKind::None:
            return false;
        case WaitKind::Frame:
            return frame_ > s.frame;
        case WaitKind::Seconds:
            // A wait of 0.5 begun in frame 10 at time 2 ends in the first tick after frame 10
            // whose time is at least 2.5.
            return frame_ > s.frame && time_ >= s.until;
        case WaitKind::RealSeconds:
            return frame_ > s.frame && unscaledTime_ >= s.until;
        case WaitKind::Until:
            return frame_ > s.frame && s.condition && s.condition();
        case WaitKind::While:
            return frame_ > s.frame && s.condition && !s.condition();
        case WaitKind::Routine:
            // There is no frame check: a waiter listed after the routine that ended resumes in the
            // same tick, one listed before it in the next.
            return !registry_.Valid(s.other);
    }
    return false;
}

void RoutineScheduler::Tick(double time, double unscaledTime, long frame) {
    time_ = time;
    unscaledTime_ = unscaledTime;
    frame_ = frame;
    ++tickDepth_;
    const std::size_t count = states_.size();  // routines started during the tick wait for the next
    for (std::size_t i = 0; i < count && i < states_.size(); ++i) {
        RoutineState& s = *states_[i];
        if (!s.coroutine || s.running) continue;
        if (s.owner && !Engine::Current().Alive(s.owner)) {  // owner gone without a disable
            Finish(s);
            continue;
        }
        if (Ready(s)) Resume(s);
    }
    --tickDepth_;
    if (tickDepth_ == 0) Compact();
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(states_.begin(), states_.end(), [](auto& s) { return s->coroutine != nullptr; }));
}

void RoutineScheduler::WaitFrame(RoutineState& s) {
    s.wait = WaitKind::Frame;
    s.frame = frame_;
}
void RoutineScheduler::WaitSeconds(RoutineState& s, float seconds, bool realtime) {
    s.wait = realtime ? WaitKind::RealSeconds : WaitKind::Seconds;
    s.frame = frame_;
    // The clocks are those of the last Tick, so a wait begun between ticks counts from there.
    s.until = (realtime ? unscaledTime_ : time_) + seconds;
}
void RoutineScheduler::WaitCondition(RoutineState& s, std::function<bool()> condition, bool until) {
    s.wait = until ? WaitKind::Until : WaitKind::While;
    s.frame = frame_;
    s.condition = std::move(condition);
}
void RoutineScheduler::WaitRoutine(RoutineState& s, Handle other) {
    s.wait = WaitKind::Routine;
    s.other = other;
}

// --- the game-facing side ---

namespace {
RoutineScheduler& Scheduler() { return Engine::Current().routines(); }
RoutineState& StateOf(std::coroutine_handle<Routine::promise_type> h) { return *h.promise().state; }
}  // namespace

void Routine::promise_type::unhandled_exception() {
    // Rethrown only to read its message. Swallowing it here keeps it from leaving resume() and
    // cutting Tick short for the other routines.
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Debug::LogError("routine stopped by an unknown exception");
    }
    if (state) state->finished = true;
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) {
    // Releasing hands the coroutine to the scheduler, so this Routine's destructor no longer
    // destroys it.
    return Scheduler().StartChild(StateOf(awaiting), release());
}

// Checking for an engine first lets a handle that outlives it read as not running.
bool RoutineHandle::running() const { return Engine::HasCurrent() && Scheduler().Running(handle_); }
void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Scheduler().WaitRoutine(StateOf(h), handle_);
}

void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Scheduler().WaitSeconds(StateOf(h), seconds, false);
}
void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Scheduler().WaitSeconds(StateOf(h), seconds, true);
}
void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Scheduler().WaitFrame(StateOf(h));
}
void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    Scheduler().WaitCondition(StateOf(h), condition, true);
}
void WaitWhile::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    Scheduler().WaitCondition(StateOf(h), condition, false);
}

RoutineHandle StartRoutine(Routine routine) { return Scheduler().Start(std::move(routine), {}); }
void StopRoutine(const RoutineHandle& routine) { Scheduler().Stop(routine.handle()); }

}  // namespace engine

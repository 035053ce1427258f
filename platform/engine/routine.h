#pragma once
// Timed routines as C++20 coroutines.
//
//   Routine LevelComplete() {
//       co_await WaitForSeconds(0.8f);
//       co_await NextFrame();
//       co_await WaitUntil([&] { return !MainModel::attempt.isShooting; });
//       co_await ShowStars();            // another routine: runs and is waited for
//   }
//   StartRoutine(LevelComplete());
//
// A routine runs at once up to its first wait and is then resumed by the frame loop after
// Update. It belongs to the component that started it and is stopped (its frame destroyed, so
// it never resumes) when that component is disabled or destroyed.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/handle.h"

namespace engine {

class Component;
class RoutineScheduler;

namespace detail {
struct RoutineState;
}

class Routine {
  public:
    struct promise_type {
        detail::RoutineState* state = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using handle_type = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(handle_type h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    handle_type release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Awaiting a Routine starts it under the same owner and resumes when it has finished.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> awaiting);
    void await_resume() const noexcept {}

  private:
    handle_type handle_{};
};

/// Identifies a started routine; running() turns false once it finished or was stopped.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle h) : handle_(h) {}
    bool running() const;
    Handle handle() const { return handle_; }
    explicit operator bool() const { return running(); }

    // Awaiting a handle waits for that routine to end.
    bool await_ready() const noexcept { return !running(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> awaiting) const;
    void await_resume() const noexcept {}

  private:
    Handle handle_{};
};

/// Resumes after `seconds` of scaled game time (never in the same frame).
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

/// As WaitForSeconds, counted in unscaled time (ignores Time::timeScale).
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

/// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

/// Resumes in the first frame (checked after Update) in which the condition holds; does not
/// wait when it holds already.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

/// Resumes in the first frame in which the condition no longer holds.
struct WaitWhile {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return !condition(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

/// Starts a routine that belongs to no component (it ends only by finishing or StopRoutine).
RoutineHandle StartRoutine(Routine routine);
void StopRoutine(const RoutineHandle& routine);

}  // namespace engine

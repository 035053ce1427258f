#pragma once
// The engine side of a tween: its settings, its play state and the one entry point that places
// it at a point of its timeline (Goto). Tweeners animate values through a TweenDriver;
// sequences (tween_sequence.h) drive other tweens. Game code uses TweenRef, never this.

#include <functional>
#include <memory>

#include "platform/engine/handle.h"
#include "platform/engine/tween.h"

namespace engine {

/// What a tweener animates: reads its start values once, then writes the value for a progress.
class TweenDriver {
  public:
    virtual ~TweenDriver() = default;
    /// Reads the start values; with `relative` the ends are offsets from them.
    virtual void Capture(bool relative) = 0;
    /// Writes the value at eased progress `e` (0 start, 1 end), moved on by `increments` whole
    /// changes for incremental loops.
    virtual void Render(float e, int increments) = 0;
};

class Tween {
  public:
    virtual ~Tween() = default;

    virtual bool isSequence() const { return false; }
    /// Duration of all loops (infinity for endless loops), without the delay.
    double FullDuration() const;
    /// Places the tween `total` seconds into its loops (delay excluded), running its callbacks.
    /// `forceEnd` completes an endless tween at the end of its current loop.
    void Goto(double total, bool forceEnd = false);
    /// Writes the start values again (only once they were captured).
    void RenderStart();
    /// The ease in effect (Unset means the default of the kind).
    virtual Ease effectiveEase() const { return ease == Ease::Unset ? Ease::OutQuad : ease; }
    int loopAt(double total) const;

    // --- settings ---
    Handle handle{};
    Ease ease = Ease::Unset;
    float overshoot = 1.70158f;
    double delay = 0;
    double duration = 0;
    int loops = 1;  ///< < 0: endless
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    float timeScale = 1;
    Handle target{};  ///< object named by SetTarget (or the shortcut's object)
    Handle bound{};   ///< object whose values the driver writes; the tween dies with it
    std::function<void()> onStart, onUpdate, onComplete, onKill;
    std::unique_ptr<TweenDriver> driver;

    // --- state ---
    Handle parent{};  ///< the sequence that plays it, if any
    bool killed = false;
    bool paused = false;
    bool complete = false;
    bool started = false;   ///< start values captured, OnStart run
    bool advanced = false;  ///< time has been given to it at least once
    double delayElapsed = 0;
    double elapsed = 0;  ///< seconds into its loops
    /// Controls asked for from inside its own callbacks wait until the callback returns.
    enum class Pending { None, Complete, Rewind, Restart } pending = Pending::None;
    int busy = 0;

  protected:
    /// Shows loop `loop` at `pos` seconds into it (pos = duration at its end).
    virtual void Render(int loop, double pos);
    virtual void Startup();
    virtual void RenderStartValues();
    bool yoyoBackward(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

  private:
    void GotoNow(double total, bool forceEnd);
    void Fire(std::function<void()>& callback);
};

}  // namespace engine

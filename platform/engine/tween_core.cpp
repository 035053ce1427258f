/*
 * Places a tween at a moment of its timeline by turning total seconds into a loop number and a
 * position within that loop. Goto wraps GotoNow, which captures the start values the first time,
 * renders, then runs the callbacks; Render applies yoyo and ease before calling the driver.
 */
#include "platform/engine/tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

double Tween::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration * loops;
}

int Tween::loopAt(double total) const {
    if (duration <= 0 || total <= 0) return 0;
    double loop = std::floor(total / duration);
    // The exact end belongs to the last loop: with duration 2 and 3 loops, 6 seconds gives 3, cut
    // to 2. The 1e9 cap below keeps the cast within int for endless tweens.
    if (loops > 0) loop = std::min(loop, static_cast<double>(loops - 1));
    return static_cast<int>(std::min(loop, 1e9));
}

void Tween::Goto(double total, bool forceEnd) {
    ++busy;
    GotoNow(std::max(0.0, total), forceEnd);
    --busy;
}

void Tween::GotoNow(double total, bool forceEnd) {
    if (!started) {
        started = true;
        Startup();
        Fire(onStart);
        // Any callback may kill the tween, so the flag is tested again before going on.
        if (killed) return;
    }
    const bool finite = loops > 0;
    int loop;
    double pos;
    bool end;
    if (duration <= 0) {
        loop = finite ? loops - 1 : 0;
        pos = 0;
        end = true;
    } else if (finite && (forceEnd || total >= FullDuration())) {
        loop = loops - 1;
        pos = duration;
        end = true;
    } else if (forceEnd) {  // endless: the end of the loop it is in
        // Rounding up and subtracting one keeps a boundary in the loop that just ended: 4 seconds
        // at duration 2 gives loop 1, not 2.
        loop = static_cast<int>(std::min(std::max(0.0, std::ceil(total / duration) - 1), 1e9));
        pos = duration;
        end = true;
    } else {
        loop = loopAt(total);
        pos = total - loop * duration;
        end = false;
    }
    elapsed = end ? loop * duration + pos : total;
    Render(loop, pos);
    if (killed) return;
    Fire(onUpdate);
    if (killed) return;
    if (!end) {
        complete = false;
    } else if (!complete) {
        // Set before the callback, so OnComplete runs once until a move short of the end clears
        // it.
        complete = true;
        Fire(onComplete);
    }
}

void Tween::Render(int loop, double pos) {
    if (!driver) return;
    const bool back = yoyoBackward(loop);
    const double r = back ? duration - pos : pos;
    // Zero duration skips the division and shows the final value: the end going forward, the start
    // for a backward yoyo loop.
    const float p = duration > 0 ? static_cast<float>(r / duration) : (back ? 0.f : 1.f);
    driver->Render(EaseValue(effectiveEase(), p, overshoot), loopType == LoopType::Incremental ? loop : 0);
}

void Tween::Startup() {
    if (driver) driver->Capture(relative);
}

void Tween::RenderStartValues() {
    if (driver) driver->Render(0, 0);
}

void Tween::RenderStart() {
    if (!started) return;
    ++busy;
    RenderStartValues();
    --busy;
}

void Tween::Fire(std::function<void()>& callback) {
    if (!callback) return;
    // Called from a moved-out copy: the callback may replace itself or kill the tween.
    std::function<void()> running = std::move(callback);
    running();
    if (!callback) callback = std::move(running);
}

}  // namespace engine

/*
 * Keeps tweens and callbacks sorted by start time and plays them as a cursor moves along the
 * timeline. AddTween, AddCallback and ShiftAll build it and keep duration long enough for the
 * items. Render turns a loop and position into a timeline position with TimelineAt, and
 * RenderTimeline brings the children from the old cursor to the new one. Callbacks and children
 * can kill the sequence, so killed is checked before playing goes on.
 */
#include "platform/engine/tween_sequence.h"

#include <algorithm>

#include "platform/engine/tween_manager.h"

namespace engine {

double Sequence::SpanOf(const Tween& tween) { return tween.duration * std::max(1, tween.loops); }

void Sequence::Insert(Item item, bool front) {
    auto at = front ? std::lower_bound(items_.begin(), items_.end(), item.at,
                                       [](const Item& i, double t) { return i.at < t; })
                    : std::upper_bound(items_.begin(), items_.end(), item.at,
                                       [](double t, const Item& i) { return t < i.at; });
    items_.insert(at, std::move(item));
}

void Sequence::AddTween(Tween& tween, double at, bool front) {
    tween.parent = handle;
    if (tween.loops < 0) tween.loops = 1;
    Item item;
    // The child's delay becomes part of its place: at 1, delay 0.5, duration 2 and 3 loops give a
    // start of 1.5, a span of 6 and a duration of at least 7.5.
    item.at = at + tween.delay;
    item.span = SpanOf(tween);
    item.tween = tween.handle;
    duration = std::max(duration, item.at + item.span);
    Insert(std::move(item), front);
}

void Sequence::AddCallback(double at, std::function<void()> callback) {
    Item item;
    item.at = at;
    item.callback = std::move(callback);
    duration = std::max(duration, at);
    Insert(std::move(item), false);
}

void Sequence::ShiftAll(double seconds) {
    // Equal shifts keep the order, so no new sort is needed.
    for (Item& item : items_) item.at += seconds;
    duration += seconds;
    lastInsert += seconds;
}

double Sequence::TimelineAt(int loop, double pos) const {
    if (duration <= 0) return 0;
    // On a backward loop of a 4 second timeline, pos 1 reads as 3.
    const double r = yoyoBackward(loop) ? duration - pos : pos;
    const Ease e = effectiveEase();
    if (e == Ease::Linear) return std::clamp(r, 0.0, duration);
    // Overshooting eases are held inside the timeline: there is nothing before 0 or after the end.
    const float eased = std::clamp(EaseValue(e, static_cast<float>(r / duration), overshoot), 0.f, 1.f);
    return eased >= 1 ? duration : eased * duration;
}

void Sequence::Render(int loop, double pos) {
    if (loop < curLoop_) {  // went back (a restart): put everything back first
        RenderTimeline(cursor_, 0);
        curLoop_ = 0;
        cursor_ = -1;
        if (killed) return;
    }
    // A very short looping timeline behind by many loops skips the middle ones (same parity).
    if (loop - curLoop_ > 64) curLoop_ += (loop - curLoop_ - 64) & ~1;
    // From curLoop_ 0 to loop 201, the skip above is 137 rounded down to 136, which leaves 65
    // loops to play here.
    while (curLoop_ < loop) {
        const double end = TimelineAt(curLoop_, duration);
        RenderTimeline(cursor_, end);
        if (killed) return;
        cursor_ = end;
        ++curLoop_;
        if (loopType != LoopType::Yoyo) {
            RenderTimeline(cursor_, 0);
            if (killed) return;
            // Not 0, because callbacks fire only when their start is greater than the cursor; one
            // placed at 0 would be missed in the next loop.
            cursor_ = -1;
        } else if (!yoyoBackward(curLoop_)) {
            cursor_ = -1;
        }
    }
    const double to = TimelineAt(loop, pos);
    RenderTimeline(cursor_, to);
    if (!killed) cursor_ = to;
}

void Sequence::RenderStartValues() {
    if (cursor_ >= 0) RenderTimeline(cursor_, 0);
    curLoop_ = 0;
    cursor_ = -1;
}

void Sequence::RenderTimeline(double from, double to) {
    TweenManager& manager = TweenManager::Current();
    // Items are fixed once the sequence has started, so indices stay valid through callbacks.
    if (to >= from) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const Item& item = items_[i];
            if (item.at > to) break;
            if (!item.tween) {
                if (item.at > from) {
                    std::function<void()> callback = item.callback;
                    callback();
                    if (killed) return;
                }
                continue;
            }
            if (item.at + item.span <= from) continue;  // finished before this step
            Tween* child = manager.Find(item.tween);
            if (!child || !manager.EnsureTargetsAlive(*child)) continue;
            // Past its end a child is held there: to 5, start 1.5 and span 2 give 2.
            child->Goto(std::min(to - item.at, item.span));
            if (killed) return;
        }
        return;
    }
    // Last item first, so where several children write the same value, the earliest one's has the
    // final say.
    for (std::size_t i = items_.size(); i-- > 0;) {
        const Item& item = items_[i];
        if (!item.tween || item.at > from || item.at + item.span <= to) continue;
        Tween* child = manager.Find(item.tween);
        // A child that has not started has captured no start values to go back to.
        if (!child || !child->started || !manager.EnsureTargetsAlive(*child)) continue;
        child->Goto(std::max(0.0, to - item.at));
        if (killed) return;
    }
}

}  // namespace engine

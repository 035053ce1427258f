/*
 * Keeps timers in an unsorted list against a running total of seconds, and on Advance picks out
 * and runs those that are due.
 */
#include "backends/house_ads/house_clock.h"

#include <algorithm>

namespace hexpop::houseads {

HouseClock::Id HouseClock::After(float seconds, std::function<void()> fn) {
    const Id id = next_++;
    timers_.push_back({id, now_ + std::max(0.f, seconds), std::move(fn)});
    return id;
}

void HouseClock::Cancel(Id id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

void HouseClock::Advance(float seconds) {
    now_ += std::max(0.f, seconds);
    // Timers added by a callback get ids from here up and are passed over, so a zero-second timer
    // that adds another cannot keep this loop going.
    const Id newest = next_;
    for (;;) {
        auto due = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->id < newest && it->due <= now_ && (due == timers_.end() || it->due < due->due)) due = it;
        if (due == timers_.end()) return;
        // Taken out of the list before it runs, because fn may add or cancel timers and so
        // invalidate the iterator; each round searches afresh.
        std::function<void()> fn = std::move(due->fn);
        timers_.erase(due);
        fn();
    }
}

}  // namespace hexpop::houseads

/*
 * Plays named, timed animations on numbered tracks and reports their starts, completed cycles and
 * ends. Enabled components register with SkeletonAnimations, which calls Advance on them once a
 * frame. Advance moves each track's current entry on, hands over to queued entries that are due,
 * and collects events in pending_; Deliver then runs the handlers once the tracks are no longer
 * being walked. SetAnimation, AddAnimation and ClearTrack only edit tracks and queue End events,
 * so their effects are reported by the next delivery.
 */
#include "platform/engine/skeleton_animation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace engine {

namespace {
constexpr int kMaxTracks = 16;
constexpr int kMaxCompletesPerAdvance = 64;         // a tiny looping length must not flood a frame
constexpr std::size_t kMaxEventsPerAdvance = 4096;  // handlers that restart each other forever
}  // namespace

/// Every enabled SkeletonAnimation, advanced once a frame after Update.
class SkeletonAnimations final : public EngineSystem {
  public:
    static SkeletonAnimations& Current() { return Engine::Current().System<SkeletonAnimations>(); }
    void Add(SkeletonAnimation& s) {
        if (s.slot_ >= 0) return;
        s.slot_ = static_cast<int>(list_.size());
        list_.push_back(&s);
    }
    // Fills the gap with the last element, so removal takes constant time but does not keep the
    // order of the list.
    void Remove(SkeletonAnimation& s) {
        int i = s.slot_;
        if (i < 0 || i >= static_cast<int>(list_.size()) || list_[i] != &s) return;
        list_[i] = list_.back();
        list_[i]->slot_ = i;
        list_.pop_back();
        // Must come after the slot update above: when s is itself the last element, that update
        // writes i back into s.
        s.slot_ = -1;
    }
    void Tick(FramePhase phase) override {
        if (phase != FramePhase::AfterUpdate || list_.empty()) return;
        float dt = Time::deltaTime();
        // Handlers may enable or disable animations: walk a copy and skip the ones gone meanwhile.
        snapshot_ = list_;
        for (SkeletonAnimation* s : snapshot_)
            if (s->slot_ >= 0) s->Advance(dt);
    }

  private:
    std::vector<SkeletonAnimation*> list_, snapshot_;
};

// slot_ is left at -1, so the copy counts as unregistered until its own OnEnable.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& o)
    : Cloneable<SkeletonAnimation>(o),
      skeletonName(o.skeletonName),
      skin(o.skin),
      timeScale(o.timeScale),
      startingAnimation(o.startingAnimation),
      startingLoop(o.startingLoop),
      animations_(o.animations_) {}

// Negative and non-finite lengths become 0. Entries copy the length when they are made, so
// redefining a name does not change those already playing or queued.
void SkeletonAnimation::AddAnimation(const std::string& name, float seconds) {
    animations_[name] = std::isfinite(seconds) ? std::max(0.f, seconds) : 0.f;
}

bool SkeletonAnimation::HasAnimation(const std::string& name) const { return animations_.count(name) > 0; }

float SkeletonAnimation::AnimationLength(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? 0.f : it->second;
}

void SkeletonAnimation::Awake() {
    // An animation set before the component wakes takes precedence, because it has already created
    // a track.
    if (!startingAnimation.empty() && tracks_.empty()) SetAnimation(0, startingAnimation, startingLoop);
}
void SkeletonAnimation::OnEnable() { SkeletonAnimations::Current().Add(*this); }
void SkeletonAnimation::OnDisable() { SkeletonAnimations::Current().Remove(*this); }

// Checks the track as well as the name, which is why callers may dereference TrackAt(track, true)
// once they hold an entry.
TrackEntryPtr SkeletonAnimation::MakeEntry(int track, const std::string& name, bool loop) {
    if (track < 0 || track >= kMaxTracks) {
        Debug::LogWarning("skeleton '" + skeletonName + "': track " + std::to_string(track) +
                          " is out of range");
        return nullptr;
    }
    auto it = animations_.find(name);
    if (it == animations_.end()) {
        Debug::LogWarning("skeleton '" + skeletonName + "' has no animation '" + name + "'");
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->animationName = name;
    e->animationEnd = it->second;
    e->trackIndex = track;
    e->loop = loop;
    return e;
}

SkeletonAnimation::Track* SkeletonAnimation::TrackAt(int track, bool create) {
    if (track < 0 || track >= kMaxTracks) return nullptr;
    if (track >= static_cast<int>(tracks_.size())) {
        if (!create) return nullptr;
        // Growing may move the tracks, so Track pointers and references taken earlier must not be
        // used afterwards.
        tracks_.resize(track + 1);
    }
    return &tracks_[track];
}

// An entry replaced before it started, for example while still waiting out its delay, gets neither
// Start nor End.
void SkeletonAnimation::EndCurrent(Track& t) {
    if (t.current && t.current->started_ && !t.current->ended_) {
        t.current->ended_ = true;
        pending_.push_back({Kind::End, t.current});
    }
    t.current.reset();
}

TrackEntryPtr SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    // Made before the track is touched, so a bad name or track leaves the current entry and queue
    // as they were.
    TrackEntryPtr e = MakeEntry(track, name, loop);
    if (!e) return nullptr;
    Track& t = *TrackAt(track, true);
    EndCurrent(t);
    t.queue.clear();
    t.current = e;
    return e;
}

TrackEntryPtr SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    TrackEntryPtr e = MakeEntry(track, name, loop);
    if (!e) return nullptr;
    if (!std::isfinite(delay)) delay = 0;
    e->delay = delay;
    Track& t = *TrackAt(track, true);
    const TrackEntryPtr& last = !t.queue.empty() ? t.queue.back() : t.current;
    if (!last) {
        // A delay of 2 gives trackTime -2; AdvanceEntry holds back Start until it reaches 0.
        e->trackTime = -std::max(0.f, delay);  // waits, then starts
        t.current = e;
        return e;
    }
    if (delay > 0) {
        e->startAt_ = delay;
    } else {
        float length = last->animationEnd;
        float played = std::max(0.f, last->trackTime);
        // Finds the end of the cycle in progress. A loop of length 2 that has played 5 ends at 2 *
        // (1 + 2) = 6, so a delay of -0.5 gives 5.5. Played once, it is already past its end and
        // yields 5. A previous entry that is still queued has played 0, so it gets one full cycle.
        float end = length <= 0  ? played
                    : last->loop ? length * (1 + std::floor(played / length))
                                 : std::max(length, played);
        e->startAt_ = std::max(0.f, end + delay);
    }
    t.queue.push_back(e);
    return e;
}

void SkeletonAnimation::ClearTrack(int track) {
    Track* t = TrackAt(track, false);
    if (!t) return;
    EndCurrent(*t);
    t->queue.clear();
}

void SkeletonAnimation::ClearTracks() {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

TrackEntryPtr SkeletonAnimation::GetCurrent(int track) const {
    return track >= 0 && track < static_cast<int>(tracks_.size()) ? tracks_[track].current : nullptr;
}

std::string SkeletonAnimation::currentAnimationName(int track) const {
    TrackEntryPtr e = GetCurrent(track);
    return e ? e->animationName : std::string();
}

// Adds Start and any due Complete events to pending_ in that order. A negative timeScale counts as
// 0, so time never runs backwards here.
void SkeletonAnimation::AdvanceEntry(TrackEntry& e, float seconds) {
    e.trackTime += seconds * std::max(0.f, e.timeScale);
    if (!e.started_) {
        if (e.trackTime < 0) return;
        e.started_ = true;
        pending_.push_back({Kind::Start, nullptr});  // the caller fills in the entry
    }
    const float length = e.animationEnd;
    int due;
    if (length <= 0) {  // no length: done at once, and looped one cycle per advance of time
        // A looped entry without length completes on its first advance even if no time passes,
        // then once for each advance with positive time.
        due = !e.loop ? 1 : (seconds > 0 || e.completed_ == 0) ? e.completed_ + 1 : e.completed_;
    } else {
        // At length 0.5 and trackTime 1.7, three cycles are due; if one was already counted, two
        // Complete events follow. The upper limit keeps the conversion to int in range.
        due = e.loop ? static_cast<int>(std::min(std::floor(e.trackTime / length), 1e9f))
                     : (e.trackTime >= length);
    }
    for (int n = 0; e.completed_ < due && n < kMaxCompletesPerAdvance; ++n) {
        ++e.completed_;
        pending_.push_back({Kind::Complete, nullptr});
    }
    // Taking the larger value also keeps the count from falling if a caller winds trackTime back.
    e.completed_ = std::max(e.completed_, due);  // skipped cycles count as done
}

void SkeletonAnimation::Advance(float seconds) {
    // Bad or negative time becomes 0, but the pass still runs: fresh entries start and waiting End
    // events are delivered.
    const float dt = std::isfinite(seconds) ? std::max(0.f, seconds * std::max(0.f, timeScale)) : 0.f;
    for (Track& t : tracks_) {
        if (!t.current) continue;
        // Events pushed by AdvanceEntry name no entry yet: point them at the entry advanced.
        auto advance = [&](const TrackEntryPtr& e, float s) {
            std::size_t from = pending_.size();
            AdvanceEntry(*e, s);
            for (std::size_t i = from; i < pending_.size(); ++i) pending_[i].entry = e;
        };
        advance(t.current, dt);
        // Hand over to queued entries whose time has come, carrying the time left over.
        while (t.current && !t.queue.empty() && t.current->trackTime >= t.queue.front()->startAt_) {
            // With trackTime 1.25 and startAt_ 1, the next entry begins with 0.25. That may
            // already reach the entry queued behind it, hence the loop.
            float leftover = t.current->trackTime - t.queue.front()->startAt_;
            TrackEntryPtr next = t.queue.front();
            t.queue.pop_front();
            // Runs after the old entry was advanced, so its Complete events precede its End, and
            // that precedes the next Start.
            EndCurrent(t);
            t.current = next;
            advance(next, leftover);
        }
    }
    // Kept outside the loop because handlers may call SetAnimation, which can resize tracks_.
    Deliver();
}

void SkeletonAnimation::Deliver() {
    // Handlers may set, add or clear animations, which queues more events: deliver until quiet.
    std::size_t delivered = 0;
    while (!pending_.empty()) {
        std::vector<Pending> batch;
        // New events from handlers land in the emptied pending_, not in the vector being walked.
        // The batch shares ownership of its entries, so they outlive their replacement on a track.
        batch.swap(pending_);
        for (Pending& p : batch) {
            if (!p.entry) continue;
            if (++delivered > kMaxEventsPerAdvance) {
                Debug::LogError("skeleton '" + skeletonName +
                                "': animation callbacks keep restarting each other");
                // Drops the rest of this batch too; the limit counts events over all rounds of one
                // delivery.
                pending_.clear();
                return;
            }
            TrackEntry& e = *p.entry;
            switch (p.kind) {
                case Kind::Start:
                    if (e.onStart) e.onStart(e);
                    Start.Raise(e);
                    break;
                case Kind::Complete:
                    if (e.onComplete) e.onComplete(e);
                    Complete.Raise(e);
                    break;
                case Kind::End:
                    if (e.onEnd) e.onEnd(e);
                    End.Raise(e);
                    break;
            }
        }
    }
}

}  // namespace engine

/*
 * Advances top-level tweens once a frame, carries out requests made on them and removes dead ones.
 * Tick passes scaled or unscaled time to Advance, which uses up the delay first and then moves the
 * tween through Play. A complete or rewind request that arrives while a tween is busy is parked in
 * its pending field, and RunPending carries it out once busy is back to 0. Kill only marks a tween
 * and takes it out of the registry and the object index; Sweep frees it later, so references held
 * further up the call stack stay usable.
 */
#include "platform/engine/tween_manager.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/tween_sequence.h"

namespace engine {

TweenManager& TweenManager::Current() { return Engine::Current().System<TweenManager>(); }

void TweenManager::Tick(FramePhase phase) {
    if (phase != FramePhase::AfterUpdate) return;
    const TimeState& time = Engine::Current().time();
    // Tweens made by callbacks during this walk join at the end and wait for the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the heap object, not the vector slot, so it survives tweens_ reallocating when
        // a callback creates a tween.
        Tween& t = *tweens_[i];
        if (t.killed || t.parent) continue;
        const double dt = (t.ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime) * double{t.timeScale};
        Advance(t, dt);
    }
    if (needsSweep_) Sweep();
}

void TweenManager::Advance(Tween& t, double dt) {
    if (t.paused || t.complete || !EnsureTargetsAlive(t)) return;
    // A started tween has nothing to do without time, but one that has not started goes on even
    // when dt is 0.
    if (t.started && dt <= 0) return;
    t.advanced = true;
    // Time beyond the delay goes into the play: delay 0.5, delayElapsed 0.4 and dt 0.3 leave dt at
    // 0.2.
    if (t.delayElapsed < t.delay) {
        t.delayElapsed += dt;
        if (t.delayElapsed < t.delay) return;
        dt = t.delayElapsed - t.delay;
        t.delayElapsed = t.delay;
    }
    Play(t, t.elapsed + dt, false);
    FinishIfComplete(t);
}

void TweenManager::Play(Tween& t, double total, bool forceEnd) {
    t.Goto(total, forceEnd);
    RunPending(t);
}

void TweenManager::RunPending(Tween& t) {
    while (!t.killed && t.busy == 0 && t.pending != Tween::Pending::None) {
        const Tween::Pending op = t.pending;
        // Cleared before the call, so a new request parked by the callbacks it runs is not lost.
        t.pending = Tween::Pending::None;
        if (op == Tween::Pending::Complete)
            Complete(t);
        else
            Rewind(t, op == Tween::Pending::Restart);
    }
}

// A child stays alive even with autoKill set, as its sequence may play it again in a later loop.
void TweenManager::FinishIfComplete(Tween& t) {
    if (!t.killed && t.complete && t.autoKill && !t.parent) Kill(t);
}

bool TweenManager::EnsureTargetsAlive(Tween& t) {
    if (t.killed) return false;
    Engine& engine = Engine::Current();
    if ((t.bound && !engine.Alive(t.bound)) || (t.target && !engine.Alive(t.target))) {
        Kill(t, true);
        return false;
    }
    return true;
}

void TweenManager::Kill(Tween& t, bool silent) {
    if (t.killed) return;
    // Set before children and onKill run, so a call that leads back here returns at once.
    t.killed = true;
    t.pending = Tween::Pending::None;
    registry_.Remove(t.handle);
    needsSweep_ = true;
    // If target and bound are the same object it is indexed twice, and each call removes one
    // entry.
    Unindex(t.target, t.handle);
    Unindex(t.bound, t.handle);
    if (t.isSequence()) {
        for (const Sequence::Item& item : static_cast<Sequence&>(t).items())
            if (Tween* child = Find(item.tween)) Kill(*child, silent);
    }
    if (!silent && t.onKill) {
        std::function<void()> onKill = std::move(t.onKill);
        onKill();
    }
}

void TweenManager::KillCompleting(Tween& t) {
    if (t.killed) return;
    if (t.busy > 0 && !t.parent) {
        t.pending = Tween::Pending::Complete;
        // Makes the parked Complete end in a kill, through FinishIfComplete.
        t.autoKill = true;
        return;
    }
    if (!t.parent) Complete(t);
    Kill(t);
}

void TweenManager::Complete(Tween& t) {
    if (t.killed) return;
    if (t.parent) {
        Debug::LogWarning("tween: a tween inside a sequence is played by it and cannot be completed alone");
        return;
    }
    if (t.busy > 0) {
        t.pending = Tween::Pending::Complete;
        return;
    }
    if (!t.complete) {
        t.advanced = true;
        t.delayElapsed = t.delay;
        // Without a positive loop count there is no full length to jump to, so the tween is ended
        // at its current time.
        Play(t, t.loops > 0 ? t.FullDuration() : t.elapsed, true);
    }
    FinishIfComplete(t);
}

void TweenManager::Rewind(Tween& t, bool play) {
    if (t.killed) return;
    if (t.parent) {
        Debug::LogWarning("tween: a tween inside a sequence is played by it and cannot be rewound alone");
        return;
    }
    if (t.busy > 0) {
        t.pending = play ? Tween::Pending::Restart : Tween::Pending::Rewind;
        return;
    }
    t.RenderStart();
    // Writing the start values runs outside callables, which may have killed the tween.
    if (t.killed) return;
    t.elapsed = 0;
    t.delayElapsed = 0;
    t.complete = false;
    t.paused = !play;
    RunPending(t);
}

void TweenManager::SetTarget(Tween& t, Handle object) {
    // Must come before the assignment, since it needs the old target to find the entry.
    Unindex(t.target, t.handle);
    t.target = object;
    Index(object, t.handle);
}

void TweenManager::SetBound(Tween& t, Handle object) {
    Unindex(t.bound, t.handle);
    t.bound = object;
    Index(object, t.handle);
}

void TweenManager::Index(Handle object, Handle tween) {
    if (object) byObject_[Key(object)].push_back(tween);
}

void TweenManager::Unindex(Handle object, Handle tween) {
    if (!object) return;
    auto it = byObject_.find(Key(object));
    if (it == byObject_.end()) return;
    auto& list = it->second;
    if (auto found = std::find(list.begin(), list.end(), tween); found != list.end()) list.erase(found);
    if (list.empty()) byObject_.erase(it);
}

void TweenManager::ObjectDestroyed(GameObject& object) {
    auto it = byObject_.find(Key(object.handle()));
    if (it == byObject_.end()) return;
    // Taken out of the index first: Kill calls Unindex, which then finds no entry and cannot edit
    // the list being walked.
    const std::vector<Handle> tweens = std::move(it->second);
    byObject_.erase(it);
    for (Handle h : tweens)
        if (Tween* t = Find(h)) Kill(*t, true);
}

int TweenManager::KillTarget(Handle object, bool complete) {
    if (!object) return 0;
    auto it = byObject_.find(Key(object));
    if (it == byObject_.end()) return 0;
    const std::vector<Handle> tweens = it->second;  // killing edits the index
    return KillEach(tweens, complete, object);
}

int TweenManager::KillAll(bool complete) {
    // Handles are collected first because onKill may create tweens and so change tweens_. Children
    // are left out, as killing their sequence kills them.
    std::vector<Handle> top;
    for (const auto& t : tweens_)
        if (!t->killed && !t->parent) top.push_back(t->handle);
    return KillEach(top, complete, Handle{});
}

int TweenManager::KillEach(const std::vector<Handle>& tweens, bool complete, Handle target) {
    int killed = 0;
    for (Handle h : tweens) {
        // Looked up again each time, since an earlier kill may have ended this tween too. With a
        // target given, tweens merely bound to it are passed over.
        Tween* t = Find(h);
        if (!t || (target && t->target != target)) continue;
        if (complete)
            KillCompleting(*t);
        else
            Kill(*t);
        ++killed;
    }
    return killed;
}

int TweenManager::TotalPlaying() const {
    int playing = 0;
    for (const auto& t : tweens_)
        if (!t->killed && !t->parent && !t->paused && !t->complete) ++playing;
    return playing;
}

int TweenManager::LiveCount() const {
    int live = 0;
    for (const auto& t : tweens_) live += t->killed ? 0 : 1;
    return live;
}

void TweenManager::Sweep() {
    needsSweep_ = false;
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->killed; });
}

}  // namespace engine

namespace engine {

// A sequence with neither target nor binding ends here with its children, even those that have a
// target of their own.
void TweenManager::SceneUnloading() {
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        if (!registry_.Valid(t.handle) || t.parent || t.target || t.bound) continue;
        Kill(t, true);
    }
}

}  // namespace engine

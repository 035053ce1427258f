// TweenRef and the DOTween facade: thin, null-safe calls onto the tween manager.

#include "platform/engine/tween.h"

#include <cmath>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/tween_drivers.h"
#include "platform/engine/tween_manager.h"
#include "platform/engine/tween_sequence.h"

namespace engine {

namespace {

// NaN, infinity and negative values all become 0, so -0.5 is stored as 0. The timeline arithmetic
// that adds and divides these numbers therefore never meets a NaN from a caller. `what` names the
// setting in the warning.
double ValidSeconds(float seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    Debug::LogWarning(std::string("tween: ") + what + " must be a finite number of seconds >= 0; using 0");
    return 0;
}

/// False (with a warning) for settings that would move a child on its sequence's timeline.
bool TimingEditable(const Tween& t, const char* what) {
    // A set parent means a sequence gives this tween its time. Callers must leave the tween
    // unchanged when this returns false.
    if (t.parent) {
        Debug::LogWarning(std::string("tween: a tween inside a sequence is played by it; ") + what +
                          " ignored");
        return false;
    }
    return true;
}

}  // namespace

// Looks the tween up again on each call, so no pointer is kept that could outlive it. Null covers
// an empty handle, a tween that is gone and no running engine; HasCurrent is tested before Current
// is used. Callers treat null as nothing to do.
Tween* TweenRef::get() const {
    if (!handle_ || !Engine::HasCurrent()) return nullptr;
    return TweenManager::Current().Find(handle_);
}

TweenRef& TweenRef::SetEase(Ease ease) {
    if (Tween* t = get()) t->ease = ease;
    return *this;
}

TweenRef& TweenRef::SetEase(Ease ease, float overshoot) {
    if (Tween* t = get()) {
        t->ease = ease;
        // A NaN or infinite overshoot is dropped and the previous one kept, while the new ease
        // still applies.
        if (std::isfinite(overshoot)) t->overshoot = overshoot;
    }
    return *this;
}

TweenRef& TweenRef::SetDelay(float seconds) {
    Tween* t = get();
    if (!t || !TimingEditable(*t, "its delay")) return *this;
    // Only a tween that has not started takes a new delay, since the delay comes before the start.
    if (t->started) {
        Debug::LogWarning("tween: the delay of a tween that has started cannot change");
        return *this;
    }
    t->delay = ValidSeconds(seconds, "a delay");
    return *this;
}

TweenRef& TweenRef::SetLoops(int loops, LoopType type) {
    Tween* t = get();
    if (!t || !TimingEditable(*t, "its loops")) return *this;
    // Zero loops would give a total length of 0, so it counts as one loop. All negative counts
    // fold to -1: -5 becomes -1, while 3 stays 3.
    t->loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    t->loopType = type;
    return *this;
}

TweenRef& TweenRef::SetRelative(bool relative) {
    Tween* t = get();
    if (!t) return *this;
    // The driver receives the relative flag once, in Capture during startup, so a later change
    // would never reach it.
    if (t->started)
        Debug::LogWarning("tween: SetRelative after the start values were taken has no effect");
    else
        t->relative = relative;
    return *this;
}

TweenRef& TweenRef::SetUpdate(bool ignoreTimeScale) {
    if (Tween* t = get()) t->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

TweenRef& TweenRef::SetTarget(GameObject* target) {
    // A null target passes an empty handle, which clears the name that DOTween::Kill searches by.
    // The change goes through the manager instead of writing the field here.
    if (Tween* t = get()) TweenManager::Current().SetTarget(*t, target ? target->handle() : Handle{});
    return *this;
}

TweenRef& TweenRef::SetAutoKill(bool autoKill) {
    if (Tween* t = get()) t->autoKill = autoKill;
    return *this;
}

TweenRef& TweenRef::OnStart(std::function<void()> callback) {
    // A callback may set its own successor while it runs: Tween::Fire puts the old one back only
    // if this slot is still empty.
    if (Tween* t = get()) t->onStart = std::move(callback);
    return *this;
}
TweenRef& TweenRef::OnUpdate(std::function<void()> callback) {
    if (Tween* t = get()) t->onUpdate = std::move(callback);
    return *this;
}
TweenRef& TweenRef::OnComplete(std::function<void()> callback) {
    if (Tween* t = get()) t->onComplete = std::move(callback);
    return *this;
}
TweenRef& TweenRef::OnKill(std::function<void()> callback) {
    if (Tween* t = get()) t->onKill = std::move(callback);
    return *this;
}

float TweenRef::timeScale() const {
    const Tween* t = get();
    // A tween that is gone reports normal speed.
    return t ? t->timeScale : 1.f;
}

void TweenRef::set_timeScale(float scale) {
    Tween* t = get();
    if (!t) return;
    if (!std::isfinite(scale)) {
        Debug::LogWarning("tween: a time scale must be finite");
        return;
    }
    // Negative speeds become 0, so a tween cannot be run backwards this way.
    t->timeScale = scale < 0 ? 0 : scale;
}

void TweenRef::Kill(bool complete) {
    Tween* t = get();
    if (!t) return;
    if (complete)
        TweenManager::Current().KillCompleting(*t);
    else
        TweenManager::Current().Kill(*t);
}

void TweenRef::Complete() {
    if (Tween* t = get()) TweenManager::Current().Complete(*t);
}

void TweenRef::Pause() {
    Tween* t = get();
    // Only the flag changes, so the elapsed time stays where it was and Play continues from there.
    if (t && TimingEditable(*t, "Pause")) t->paused = true;
}

void TweenRef::Play() {
    Tween* t = get();
    if (t && TimingEditable(*t, "Play")) t->paused = false;
}

void TweenRef::Rewind() {
    if (Tween* t = get()) TweenManager::Current().Rewind(*t, false);
}

void TweenRef::Restart() {
    if (Tween* t = get()) TweenManager::Current().Rewind(*t, true);
}

bool TweenRef::IsActive() const { return get() != nullptr; }

bool TweenRef::IsPlaying() const {
    const Tween* t = get();
    // A tween in a sequence answers for the outermost one: the call climbs through the parents,
    // and the child's own paused and complete flags are not read.
    if (t && t->parent) return TweenRef(t->parent).IsPlaying();
    return t && !t->paused && !t->complete;
}

bool TweenRef::IsComplete() const {
    const Tween* t = get();
    return t && t->complete;
}

float TweenRef::Duration(bool includeLoops) const {
    const Tween* t = get();
    if (!t) return 0;
    // With loops included, an endless tween reports infinity.
    return static_cast<float>(includeLoops ? t->FullDuration() : t->duration);
}

float TweenRef::Elapsed(bool includeLoops) const {
    const Tween* t = get();
    if (!t) return 0;
    if (includeLoops) return static_cast<float>(t->elapsed);
    // Subtracts the whole loops already played. With a duration of 1 and 3 loops, 2.5 seconds
    // gives 0.5. At 3 seconds loopAt stops at the last loop, 2, so the result is 1 and not 0.
    return static_cast<float>(t->elapsed - t->loopAt(t->elapsed) * t->duration);
}

// --- sequences ---

namespace {

/// The sequence behind `ref` when items may still be added to it.
Sequence* EditableSequence(Tween* t) {
    // A ref to a finished or killed tween is ignored without a message; only misuse of a live one
    // is logged.
    if (!t) return nullptr;
    if (!t->isSequence()) {
        Debug::LogError("tween: only a sequence takes Append, Join, Insert, intervals and callbacks");
        return nullptr;
    }
    // Items may only be added before any time has been given, because adding or shifting them
    // later would move the timeline under a running sequence.
    if (t->advanced || t->started || t->parent) {
        Debug::LogWarning("tween: a sequence that has started or sits in another cannot take more items");
        return nullptr;
    }
    return static_cast<Sequence*>(t);
}

/// The tween behind `ref` when it may join `sequence`.
Tween* Joinable(const Sequence& sequence, TweenRef ref) {
    Tween* t = TweenManager::Current().Find(ref.handle());
    if (!t) return nullptr;  // a finished or killed tween simply adds nothing
    // A sequence cannot hold itself. Together with the parent test in EditableSequence this rules
    // out longer cycles: once B sits in A, B takes no items, so A cannot be put into B.
    if (t == &sequence || t->parent || t->advanced || t->started) {
        Debug::LogWarning("tween: a tween that has started or sits in a sequence cannot join another");
        return nullptr;
    }
    return t;
}

}  // namespace

TweenRef& TweenRef::Append(TweenRef tween) {
    Sequence* s = EditableSequence(get());
    if (!s) return *this;
    if (Tween* t = Joinable(*s, tween)) {
        // The old end is where the new tween starts, and Join reads lastInsert to start beside it.
        // In a sequence 2 seconds long, Append starts at 2 and a following Join starts at 2 as
        // well.
        s->lastInsert = s->duration;
        s->AddTween(*t, s->duration);
    }
    return *this;
}

TweenRef& TweenRef::Join(TweenRef tween) {
    Sequence* s = EditableSequence(get());
    if (!s) return *this;
    // lastInsert stays as it was, so several Joins in a row share one start time.
    if (Tween* t = Joinable(*s, tween)) s->AddTween(*t, s->lastInsert);
    return *this;
}

TweenRef& TweenRef::Prepend(TweenRef tween) {
    Sequence* s = EditableSequence(get());
    if (!s) return *this;
    if (Tween* t = Joinable(*s, tween)) {
        // The existing items must move later by a finite amount, so an endless tween is cut to one
        // loop before its span is taken.
        if (t->loops < 0) t->loops = 1;
        // Shifting comes before adding, or the new tween would be moved too. With a delay of 0.5
        // and a span of 1, items at 0 and 2 move to 1.5 and 3.5.
        s->ShiftAll(t->delay + Sequence::SpanOf(*t));
        s->lastInsert = 0;
        s->AddTween(*t, 0, true);
    }
    return *this;
}

TweenRef& TweenRef::Insert(float atSeconds, TweenRef tween) {
    Sequence* s = EditableSequence(get());
    if (!s) return *this;
    if (Tween* t = Joinable(*s, tween)) {
        // Recorded only once the tween is accepted, so a refused one does not change where the
        // next Join starts.
        s->lastInsert = ValidSeconds(atSeconds, "an insert time");
        s->AddTween(*t, s->lastInsert);
    }
    return *this;
}

TweenRef& TweenRef::AppendInterval(float seconds) {
    // A gap is just extra length: after 2 seconds, an interval of 0.5 makes the next Append start
    // at 2.5. lastInsert is untouched, so a Join still lines up with the tween before the gap.
    if (Sequence* s = EditableSequence(get())) s->duration += ValidSeconds(seconds, "an interval");
    return *this;
}

TweenRef& TweenRef::PrependInterval(float seconds) {
    if (Sequence* s = EditableSequence(get())) s->ShiftAll(ValidSeconds(seconds, "an interval"));
    return *this;
}

TweenRef& TweenRef::AppendCallback(std::function<void()> callback) {
    Sequence* s = EditableSequence(get());
    // An empty callback is skipped here, since calling an empty std::function throws.
    if (s && callback) s->AddCallback(s->duration, std::move(callback));
    return *this;
}

TweenRef& TweenRef::InsertCallback(float atSeconds, std::function<void()> callback) {
    Sequence* s = EditableSequence(get());
    if (s && callback) s->AddCallback(ValidSeconds(atSeconds, "a callback time"), std::move(callback));
    return *this;
}

// --- making tweens ---

TweenRef StartTweener(std::unique_ptr<TweenDriver> driver, float duration, GameObject* object) {
    if (!Engine::HasCurrent()) {
        Debug::LogError("tween: no engine is running");
        return {};
    }
    // The object is optional, but one already destroyed is refused, as the tween would write to
    // something that is gone.
    if (object && object->destroyed()) {
        Debug::LogWarning("tween: '" + object->name() + "' is destroyed; no tween made");
        return {};
    }
    TweenManager& manager = TweenManager::Current();
    Tween* t = manager.Create<Tween>();
    t->driver = std::move(driver);
    t->duration = ValidSeconds(duration, "a duration");
    if (object) {
        // Both handles start out as the same object. SetTarget can later name another one for
        // DOTween::Kill, while the bound handle keeps naming the object the driver writes to.
        manager.SetBound(*t, object->handle());
        manager.SetTarget(*t, object->handle());
    }
    return TweenRef(t->handle);
}

namespace DOTween {

namespace {
// Shared body of the To overloads. Both functions are checked now because they are called later,
// while the tween plays, far from the faulty call. No object is passed, so such a tween has no
// target until SetTarget.
template <typename T>
TweenRef ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    if (!getter || !setter) {
        Debug::LogError("tween: DOTween::To needs both a getter and a setter");
        return {};
    }
    return StartTweener(std::make_unique<ValueDriver<T>>(std::move(getter), std::move(setter), end),
                        duration);
}
}  // namespace

TweenRef To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return ValueTween<float>(std::move(getter), std::move(setter), end, duration);
}
TweenRef To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration) {
    return ValueTween<Vec3>(std::move(getter), std::move(setter), end, duration);
}
TweenRef To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return ValueTween<Color>(std::move(getter), std::move(setter), end, duration);
}

TweenRef Sequence() {
    if (!Engine::HasCurrent()) {
        Debug::LogError("tween: no engine is running");
        return {};
    }
    // The qualifier is needed: inside this namespace plain Sequence names this function, not the
    // class.
    return TweenRef(TweenManager::Current().Create<engine::Sequence>()->handle);
}

int Kill(GameObject* target, bool complete) {
    if (!target || !Engine::HasCurrent()) return 0;
    // Without a target or an engine nothing can match, so the count is 0.
    return TweenManager::Current().KillTarget(target->handle(), complete);
}

int KillAll(bool complete) { return Engine::HasCurrent() ? TweenManager::Current().KillAll(complete) : 0; }

int TotalPlayingTweens() { return Engine::HasCurrent() ? TweenManager::Current().TotalPlaying() : 0; }

}  // namespace DOTween

}  // namespace engine

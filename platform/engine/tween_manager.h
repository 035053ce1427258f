#pragma once
// The engine system that owns every tween: creates them, advances the top-level ones after the
// routines each frame, and kills those whose objects are destroyed.
//
// Tweens are kept until the end of the next tick after they die, so a callback may kill any
// tween (itself included) while the manager is walking them; a dead tween's handle stops
// resolving at once.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/handle.h"
#include "platform/engine/tween_core.h"

namespace engine {

class TweenManager final : public EngineSystem {
  public:
    /// The manager of the current engine.
    static TweenManager& Current();

    /// A new tween of kind T (Tween or Sequence), owned here; it first advances in the next tick
    /// when made during one, else in the coming one.
    template <typename T>
    T* Create() {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        raw->handle = registry_.Add(raw);
        tweens_.push_back(std::move(owned));
        return raw;
    }
    /// The live tween behind `h`, or null.
    Tween* Find(Handle h) const { return static_cast<Tween*>(registry_.Get(h)); }

    void Tick(FramePhase phase) override;
    void ObjectDestroyed(GameObject& object) override;
    /// Tweens bound to no object belong to the scene that made them: they end with it, silently,
    /// so none writes into a component of the old scene.
    void SceneUnloading() override;

    /// Stops `t` and, for a sequence, its children. `silent` skips OnKill (target destroyed).
    void Kill(Tween& t, bool silent = false);
    /// Kill(true): jumps to the end first; from inside the tween's own callbacks it happens as
    /// soon as the callback returns.
    void KillCompleting(Tween& t);
    void Complete(Tween& t);
    /// Back to the start values; paused unless `play`.
    void Rewind(Tween& t, bool play);
    /// True while the objects `t` writes to or is bound to exist; otherwise kills it silently.
    bool EnsureTargetsAlive(Tween& t);

    void SetTarget(Tween& t, Handle object);
    void SetBound(Tween& t, Handle object);

    int KillTarget(Handle object, bool complete);
    int KillAll(bool complete);
    /// Top-level tweens (a sequence counts once) that are neither paused nor complete.
    int TotalPlaying() const;
    /// Tweens alive, nested ones included.
    int LiveCount() const;

  private:
    void Advance(Tween& t, double dt);
    /// Goto, then whatever the tween's callbacks asked of it meanwhile.
    void Play(Tween& t, double total, bool forceEnd);
    void RunPending(Tween& t);
    void FinishIfComplete(Tween& t);
    /// Kills (or completes) the tweens still alive among `tweens`, only those on `target` when
    /// one is given; returns how many.
    int KillEach(const std::vector<Handle>& tweens, bool complete, Handle target);
    void Index(Handle object, Handle tween);
    void Unindex(Handle object, Handle tween);
    void Sweep();
    static std::uint64_t Key(Handle h) { return (std::uint64_t{h.index} << 32) | h.generation; }

    HandleRegistry registry_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::unordered_map<std::uint64_t, std::vector<Handle>> byObject_;
    bool needsSweep_ = false;
};

}  // namespace engine

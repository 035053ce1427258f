#pragma once
// A stand-in for a skeletal animation runtime: named animations with lengths, played on tracks
// once or looped, with queued follow-ups, a time scale and start / complete / end callbacks.
// It draws nothing (a SpriteRenderer on the object shows the character); what it keeps is the
// timing the game reacts to.
//
// Timing: every enabled SkeletonAnimation advances once a frame after Update by the scaled frame
// time × its timeScale × the entry's timeScale. Callbacks are delivered while it advances, never
// from inside SetAnimation/AddAnimation/ClearTrack, so a handler set on a fresh entry right after
// SetAnimation still sees its start. Complete fires at the end of every loop cycle (once for an
// animation played once, which then holds its last pose until replaced or cleared). End fires once
// for every entry that was current, when it is replaced or cleared.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace engine {

/// One animation set on a track; shared so that callers may keep it after it ended.
struct TrackEntry {
    std::string animationName;
    float animationEnd = 0;  ///< the animation's length in seconds
    int trackIndex = 0;
    bool loop = false;
    float timeScale = 1;
    float delay = 0;      ///< as given to AddAnimation
    float trackTime = 0;  ///< seconds played (negative while a delayed first entry waits)
    std::function<void(TrackEntry&)> onStart, onComplete, onEnd;

    bool started() const { return started_; }
    /// Loop cycles finished (0 or 1 for an animation played once).
    int completedCycles() const { return completed_; }

  private:
    friend class SkeletonAnimation;
    bool started_ = false;
    bool ended_ = false;
    int completed_ = 0;
    float startAt_ = 0;  // the previous entry's trackTime at which this one takes over
};
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class SkeletonAnimation : public Cloneable<SkeletonAnimation> {
  public:
    std::string skeletonName;  ///< which character the art shows
    std::string skin;
    float timeScale = 1;
    /// Played (on track 0) when the component wakes, when set and known.
    std::string startingAnimation;
    bool startingLoop = false;

    /// Fired for every entry of every track, after the entry's own callback.
    Event<TrackEntry&> Start, Complete, End;

    SkeletonAnimation() = default;
    /// Copies the animations and settings; tracks and subscribers start empty.
    SkeletonAnimation(const SkeletonAnimation& other);

    /// Defines (or redefines) an animation of this skeleton.
    void AddAnimation(const std::string& name, float seconds);
    bool HasAnimation(const std::string& name) const;
    /// Length in seconds, or 0 when unknown.
    float AnimationLength(const std::string& name) const;

    /// Plays `name` on `track` now, replacing what was there. Unknown names log a warning, change
    /// nothing and return null.
    TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
    /// Queues `name` after the last entry of `track`: with delay > 0, that many seconds after the
    /// previous entry starts; otherwise at the end of its (current) cycle plus delay. On an empty
    /// track it starts after max(delay, 0) seconds.
    TrackEntryPtr AddAnimation(int track, const std::string& name, bool loop, float delay);
    /// Ends the current entry of the track and drops what was queued.
    void ClearTrack(int track);
    void ClearTracks();

    TrackEntryPtr GetCurrent(int track) const;
    /// The current animation of the track, or "" when it is empty.
    std::string currentAnimationName(int track = 0) const;

    /// Moves time on by `seconds` (before timeScale); the engine calls it once a frame.
    void Advance(float seconds);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class SkeletonAnimations;
    enum class Kind { Start, Complete, End };
    struct Track {
        TrackEntryPtr current;
        std::deque<TrackEntryPtr> queue;
    };
    struct Pending {
        Kind kind;
        TrackEntryPtr entry;
    };

    TrackEntryPtr MakeEntry(int track, const std::string& name, bool loop);
    Track* TrackAt(int track, bool create);
    void EndCurrent(Track& t);
    void AdvanceEntry(TrackEntry& e, float seconds);
    void Deliver();

    std::unordered_map<std::string, float> animations_;
    std::vector<Track> tracks_;
    std::vector<Pending> pending_;
    int slot_ = -1;  // index in the engine system while enabled
};

}  // namespace engine

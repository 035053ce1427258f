#pragma once
// A sequence: a timeline of tweens, intervals and callbacks, played as one tween. Its ease and
// loops apply to the timeline; a child captures its start values when the timeline reaches it.

#include <functional>
#include <vector>

#include "platform/engine/tween_core.h"

namespace engine {

class Sequence final : public Tween {
  public:
    struct Item {
        double at = 0;    ///< timeline start (a child's own delay included)
        double span = 0;  ///< length on the timeline (0 for callbacks)
        Handle tween{};   ///< null for a callback
        std::function<void()> callback;
    };

    bool isSequence() const override { return true; }
    Ease effectiveEase() const override { return ease == Ease::Unset ? Ease::Linear : ease; }

    /// Length `tween` takes on a timeline once it joins one (endless loops play once).
    static double SpanOf(const Tween& tween);
    /// Makes `tween` a child starting `at` seconds in (after its own delay). `front` puts it
    /// before items that start at the same time.
    void AddTween(Tween& tween, double at, bool front = false);
    void AddCallback(double at, std::function<void()> callback);
    /// Moves every item later by `seconds` (prepending).
    void ShiftAll(double seconds);
    const std::vector<Item>& items() const { return items_; }

    double lastInsert = 0;  ///< where the last added tween was placed (Join starts there)

  protected:
    void Startup() override {}
    void Render(int loop, double pos) override;
    void RenderStartValues() override;

  private:
    double TimelineAt(int loop, double pos) const;
    /// Plays the timeline from `from` to `to`; forwards fires the callbacks passed, backwards
    /// only puts children back. from = -1: nothing of this loop has been shown yet.
    void RenderTimeline(double from, double to);
    void Insert(Item item, bool front);

    std::vector<Item> items_;  ///< by start time, ties in the order they were added
    int curLoop_ = 0;
    double cursor_ = -1;
};

}  // namespace engine

#pragma once
// PiggyBankView: the bank both piggy popups show. The bank's animations ("idle_2", "vibrate",
// "full", "broken") run on a SkeletonAnimation for their timing; this component gives each its
// motion on the picture ("body"): a slow breath, a wobble as a coin drops in, a pulse while full,
// a hard shake before it bursts. The popups scale the bank object itself; the motion stays inside.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace hexpop {

class PiggyBankView : public engine::Cloneable<PiggyBankView> {
  public:
    static constexpr const char* kIdle = "idle_2";
    static constexpr const char* kVibrate = "vibrate";
    static constexpr const char* kFull = "full";
    static constexpr const char* kBroken = "broken";

    engine::SkeletonAnimation* m_piggy = nullptr;
    engine::Transform* body = nullptr;    ///< the picture the motion moves
    engine::Transform* hole = nullptr;    ///< where coins go in: the slot
    engine::GameObject* burst = nullptr;  ///< the break effect beside the bank ("pigBrokeSFX")

    /// Plays `name` on track 0 (looped or once).
    void Play(const std::string& name, bool loop);
    /// The bank's picture shrinks away over `seconds` (the break effect beside it stays).
    void Shrink(float seconds);
    /// Shows the break effect: pieces fly out and a sparkle fades.
    void ShowBurst();
    void HideBurst();

    /// Builds the bank (`size` at `at`) under `parent`, with its slot and break effect.
    static PiggyBankView* Build(engine::Transform* parent, engine::Vec2 size, engine::Vec2 at);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Move(const std::string& name, bool loop);
    engine::Subscription started_;
};

}  // namespace hexpop

#pragma once
// A captive in a bubble: it waves for help until it falls, then jumps to the cheer point on its
// side and says thanks. Its skeleton (on the child "captive") plays "idle", "help", "thanks" and
// "hit".

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/skeleton.h"

namespace engine {
class Transform;
}

namespace hexpop {

class BallObject;

/// Captives left of this column cheer on the left.
inline constexpr int kCaptiveLeftColumns = 5;
/// Name of the captive's child that carries its skeleton.
inline constexpr const char* kCaptiveSkeletonChild = "captive";

class RescueGirlObject : public engine::Cloneable<RescueGirlObject> {
  public:
    BallObject* ballObj = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;  ///< on the child "captive"
    bool isOnLeft = false;
    engine::Vec3 finalJumpPos;

    /// The captive fell: it jumps to `jumpDestination` (its cheer point), says thanks, then cheers.
    void IsRescued(engine::Transform* jumpDestination, float jumpForce);
    /// Faces its side (mirrored on the left) and loops its waiting animation ("idle" on the
    /// left, "help" on the right); "thanks" is followed by "hit". Start runs it; the rescue album
    /// runs it again after clearing isOnLeft.
    void SetUpAnimation();
    /// Plays `name` on the skeleton's first track now.
    void PlayAnimation(const std::string& name, bool loop);
    void RemapReferences(const engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Subscription onComplete_;
};

}  // namespace hexpop

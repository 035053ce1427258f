#pragma once
// A captive in a bubble: it waves for help until it falls, then jumps to the cheer point on its
// side and says thanks. Its animations are named "idle", "help", "thanks" and "hit".

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {
class Transform;
}

namespace hexpop {

class BallObject;

/// Captives left of this column cheer on the left.
inline constexpr int kCaptiveLeftColumns = 5;

class RescueGirlObject : public engine::Cloneable<RescueGirlObject> {
public:
    BallObject* ballObj = nullptr;
    bool isOnLeft = false;
    engine::Vec3 finalJumpPos;
    /// The animation playing now and whether it loops (shown by the skeleton once it is wired).
    std::string animation;
    bool animationLoops = false;

    /// The captive fell: it jumps to `jumpDestination` (its cheer point) and cheers.
    void IsRescued(engine::Transform* jumpDestination, float jumpForce);
    void PlayAnimation(const std::string& name, bool loop);
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace hexpop

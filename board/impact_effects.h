#pragma once
// The weight of the board's impacts, all for show (no random draws from the game's stream): a
// bomb's flash, shockwave and camera kick, the bounce of a fallen bubble off the bottom edge, and
// the sparks that make a pop crisp.

#include "platform/engine/math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hexpop::ImpactEffects {

/// Seconds the bomb's flash and shockwave live.
inline constexpr float kBlastSeconds = 0.45f;
/// A fall of this many bubbles or more is a big one (its rising sound plays).
inline constexpr int kBigFall = 12;

/// The bomb's blast at world point `at` under `parent`: a white-hot flash, a shockwave ring
/// sweeping over the blast's two rings of cells, and a short camera shake.
void BombBlast(engine::Transform* parent, engine::Vec3 at);
/// A fallen bubble hops once off the bottom edge and settles over `seconds`.
void Bounce(engine::Transform& ball, float seconds);
/// Adds to a pop's glow template a cosmetic child burst of sharp sparks and a quick flash.
void AddPopSparks(engine::GameObject& glow);

}  // namespace hexpop::ImpactEffects

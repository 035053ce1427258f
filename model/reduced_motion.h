#pragma once
// The reduced-motion option (StoredKeys::reducedMotionSetting, default off): what moves only for
// show asks here first. On, there is no camera shake, no confetti and no ripple through the board,
// and the long tweens (the level's camera intro, flights across the screen) are cut short.

namespace hexpop::ReducedMotion {

/// The stored flag.
bool IsOn();
/// Stores the flag.
void Set(bool on);

/// Tweens up to this long keep their length either way.
inline constexpr float kLongTween = 0.5f;
/// A tween's length under the option: a long one (over kLongTween) shrinks to a third, never
/// below kLongTween; a short one and everything with the option off is unchanged.
float Seconds(float seconds);
float Seconds(float seconds, bool reduced);

}  // namespace hexpop::ReducedMotion

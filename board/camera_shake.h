#pragma once
// A short shake of the main camera for a heavy impact. The offset is only on screen: it is put on
// after the frame's late update and taken off again before the next frame's input and update, so
// aiming, ray casts and the camera's own tweens never see it. It swings on fixed frequencies (no
// random draws) and dies away; reduced motion turns it off.

namespace hexpop::CameraShake {

/// Shakes the main camera by up to `amplitude` world units for `seconds` (a stronger kick during
/// a running shake takes over). Nothing without an engine, a main camera or with reduced motion.
void Kick(float amplitude, float seconds);
/// The offset on screen now (zero while still).
float CurrentOffset();

}  // namespace hexpop::CameraShake

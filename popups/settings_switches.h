#pragma once
// The player's switches, shared by the pause panel and the settings popup so each is written
// once: what a switch reads, what flipping it stores and applies, and how its toggle looks (an
// "icon" child shown when on, an "icon-off" child when off, a caption under it).

#include <array>

#include "platform/engine/math.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace hexpop {

/// Analytics sits in the menu's settings popup only, beside the install id it shows. Motion is on
/// unless the player asked for reduced motion (StoredKeys::reducedMotionSetting).
enum class Setting { Music, Sound, Vibration, ColorBlind, Motion, FullScreen, Analytics };

/// The panel's switches, in the enumeration's order (the panel indexes them by it).
inline constexpr std::array<Setting, 6> kSettings{Setting::Music,      Setting::Sound,  Setting::Vibration,
                                                  Setting::ColorBlind, Setting::Motion, Setting::FullScreen};

namespace Settings {

/// The switch as it stands now.
bool IsOn(Setting setting);
/// Flips the switch, stores it and applies it at once (music volume, effects, the bubbles'
/// symbols, reduced motion, the window mode). Vibration has nothing to drive on a desktop and is not stored.
void Flip(Setting setting);
/// A square toggle for `setting` under `parent`, showing its current state.
engine::Button* MakeSwitch(Setting setting, engine::Transform* parent, engine::Vec2 at);
/// Shows the toggle's on or off face.
void ShowSwitch(engine::Button* toggle, bool on);

}  // namespace Settings
}  // namespace hexpop

#pragma once
// SettingsPanel: the block of the player's switches (music, sound, vibration, colour-blind
// symbols, motion, window mode) that the menu's settings popup and the level's pause panel both show.

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "popups/settings_switches.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace hexpop {

class SettingsPanel : public engine::Cloneable<SettingsPanel> {
  public:
    std::array<engine::Button*, kSettings.size()> m_switches{};  ///< in kSettings order

    engine::Button* Switch(Setting setting) const { return m_switches[static_cast<std::size_t>(setting)]; }
    /// A switch's button: the click, then the switch flips, is stored and applies.
    void OnSwitch(Setting setting);
    /// Shows every switch as it stands (F11 or the other panel may have flipped one).
    void Refresh();

    /// Builds the block under `parent` (the switches in two rows), centred at `at`.
    static SettingsPanel* Build(engine::Transform* parent, engine::Vec2 at);

  protected:
    void OnEnable() override { Refresh(); }
};

}  // namespace hexpop

/*
 * Lays out the switches of kSettings and connects each button to OnSwitch. The panel holds only
 * the buttons; the state is read from Settings on each flip and each time the panel is enabled.
 */
#include "popups/settings_panel.h"

#include "hubs/game_constant.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "services/sound_manager.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
constexpr engine::Vec2 kBlockSize{760, 560};
constexpr float kRowGap = 300, kColumnGap = 240;

/// Two rows of three.
engine::Vec2 PlaceOf(std::size_t i) {
    // Offsets from the block's centre: i = 0 gives {-240, 150} and i = 4 gives {0, -150}.
    const bool upper = i < 3;
    const float column = static_cast<float>(i % 3) - 1.f;
    return {column * kColumnGap, upper ? kRowGap / 2 : -kRowGap / 2};
}
}  // namespace

void SettingsPanel::OnSwitch(Setting setting) {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    Settings::Flip(setting);
    Settings::ShowSwitch(Switch(setting), Settings::IsOn(setting));
}

void SettingsPanel::Refresh() {
    // The buttons start null and ShowSwitch skips null, so a refresh before Build has filled the
    // array does no harm.
    for (Setting setting : kSettings) Settings::ShowSwitch(Switch(setting), Settings::IsOn(setting));
}

SettingsPanel* SettingsPanel::Build(engine::Transform* parent, engine::Vec2 at) {
    engine::RectTransform* block = ui::Node("settings", parent, kBlockSize, at);
    auto* panel = block->gameObject().AddComponent<SettingsPanel>();
    engine::Ref<SettingsPanel> self(panel);
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        const Setting setting = kSettings[i];
        // Slot i must hold the setting whose enum value is i, because Switch looks buttons up by
        // that value.
        panel->m_switches[i] = Settings::MakeSwitch(setting, &block->transform(), PlaceOf(i));
        ui::OnClick(panel->m_switches[i], [self, setting] {
            if (self) self->OnSwitch(setting);
        });
    }
    return panel;
}

}  // namespace hexpop

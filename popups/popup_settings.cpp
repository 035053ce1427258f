/*
 * Builds the settings popup and keeps its analytics row in step with the stored choice. Build lays
 * out the frame, the switches panel and the analytics row, wires the taps and registers the root
 * with the host. The row is drawn from Settings whenever the popup is enabled or its switch is
 * tapped, so no copy of the choice is held here.
 */
#include "popups/popup_settings.h"

#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "popups/popup_frame.h"
#include "popups/popup_manager.h"
#include "popups/settings_panel.h"
#include "popups/settings_switches.h"
#include "services/sound_manager.h"
#include "services/tracking_manager.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
constexpr engine::Vec2 kPanelSize{860, 1160};
constexpr engine::Vec2 kSwitchesAt{0, 70};
constexpr engine::Vec2 kAnalyticsRowAt{0, -390}, kAnalyticsRowSize{760, 240};
constexpr engine::Vec2 kAnalyticsSwitchAt{-270, 20};
constexpr engine::Vec2 kInstallIdAt{110, 20}, kInstallIdSize{560, 200};
}  // namespace

void PopupSettings::AnalyticsOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // The flip comes first because ShowAnalytics reads the setting back; in the other order the
    // row would show the old choice.
    Settings::Flip(Setting::Analytics);
    ShowAnalytics();
}

void PopupSettings::ShowAnalytics() {
    const bool on = Settings::IsOn(Setting::Analytics);
    Settings::ShowSwitch(m_analytics, on);
    if (m_installId)
        m_installId->text = on ? "install id\n" + TrackingManager::InstallId()
                               : "analytics off:\nnothing is recorded or sent";
}

void PopupSettings::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::ClosePopup(PopupType::PauseSetting, true);
}

PopupSettings* PopupSettings::Build(PopupManager& host) {
    PopupFrame f = MakePopupFrame("popup-settings", &host.transform(), kPanelSize, "SETTINGS");
    auto* c = f.root->AddComponent<PopupSettings>();
    c->m_btnClose = f.close;
    c->m_panel = SettingsPanel::Build(f.content, kSwitchesAt);
    engine::RectTransform* row = ui::Node("analytics", f.content, kAnalyticsRowSize, kAnalyticsRowAt);
    c->m_analytics = Settings::MakeSwitch(Setting::Analytics, &row->transform(), kAnalyticsSwitchAt);
    // The text starts empty; ShowAnalytics writes it.
    c->m_installId = ui::MakeText("install-id", &row->transform(), "", kInstallIdSize, kInstallIdAt, 26,
                                  false, Palette::kInkColor);
    f.close->transform().SetAsLastSibling();
    // The click handlers hold a Ref and test it, so a tap that comes after the popup is gone does
    // nothing.
    engine::Ref<PopupSettings> self(c);
    ui::OnClick(f.close, [self] {
        if (self) self->CloseOnclick();
    });
    ui::OnClick(c->m_analytics, [self] {
        if (self) self->AnalyticsOnClick();
    });
    host.Register(PopupType::PauseSetting, f.root);
    return c;
}

}  // namespace hexpop

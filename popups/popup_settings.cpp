#include "popups/popup_settings.h"

#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "popups/popup_frame.h"
#include "popups/popup_manager.h"
#include "popups/settings_panel.h"
#include "services/sound_manager.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
constexpr engine::Vec2 kPanelSize{860, 880};
constexpr engine::Vec2 kSwitchesAt{0, -50};
}  // namespace

void PopupSettings::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::ClosePopup(PopupType::PauseSetting, true);
}

PopupSettings* PopupSettings::Build(PopupManager& host) {
    PopupFrame f = MakePopupFrame("popup-settings", &host.transform(), kPanelSize, "SETTINGS");
    auto* c = f.root->AddComponent<PopupSettings>();
    c->m_btnClose = f.close;
    c->m_panel = SettingsPanel::Build(f.content, kSwitchesAt);
    f.close->transform().SetAsLastSibling();
    engine::Ref<PopupSettings> self(c);
    ui::OnClick(f.close, [self] {
        if (self) self->CloseOnclick();
    });
    host.Register(PopupType::PauseSetting, f.root);
    return c;
}

}  // namespace hexpop

#pragma once
// PopupSettings: the menu's settings popup (PopupType::PauseSetting in the menu scene): the
// player's switches and a close button.

#include "platform/engine/component.h"

namespace engine {
class Button;
}

namespace hexpop {

class PopupManager;
class SettingsPanel;

class PopupSettings : public engine::Cloneable<PopupSettings> {
  public:
    SettingsPanel* m_panel = nullptr;
    engine::Button* m_btnClose = nullptr;

    void CloseOnclick();

    /// Builds the popup under the host and registers it as PauseSetting.
    static PopupSettings* Build(PopupManager& host);
};

}  // namespace hexpop

#pragma once
// PopupSettings: the menu's settings popup (PopupType::PauseSetting in the menu scene): the
// player's switches, the analytics switch with the install id it lets the reports carry, and a
// close button.

#include "platform/engine/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace hexpop {

class PopupManager;
class SettingsPanel;

class PopupSettings : public engine::Cloneable<PopupSettings> {
  public:
    SettingsPanel* m_panel = nullptr;
    engine::Button* m_btnClose = nullptr;
    engine::Button* m_analytics = nullptr;  ///< "content/analytics/analytics"
    engine::Text* m_installId = nullptr;    ///< "content/analytics/install-id"

    void CloseOnclick();
    void AnalyticsOnClick();
    /// The analytics switch as it stands and the id the reports carry (none while opted out).
    void ShowAnalytics();

    /// Builds the popup under the host and registers it as PauseSetting.
    static PopupSettings* Build(PopupManager& host);

  protected:
    void OnEnable() override { ShowAnalytics(); }
};

}  // namespace hexpop

#pragma once
// PausePanelPopup: the pause panel of the level — resume, music, sound, colour-blind and motion switches,
// restart and home (the level's exits run them), and a settings page with every switch of the menu's settings
// popup (the same SettingsPanel) shown over the panel.

#include <functional>

#include "platform/engine/component.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace hexpop {

class SettingsPanel;

class PausePanelPopup : public engine::Cloneable<PausePanelPopup> {
  public:
    engine::Button* m_music = nullptr;  ///< with "icon" and "icon-off" children
    engine::Button* m_sound = nullptr;
    engine::Button* m_colorBlind = nullptr;  ///< the colour-blind symbols switch
    engine::Button* m_motion = nullptr;      ///< off: reduced motion
    engine::Button* m_close = nullptr;
    engine::Button* m_restart = nullptr;
    engine::Button* m_home = nullptr;
    engine::Button* m_settings = nullptr;
    engine::GameObject* m_settingsPage = nullptr;  ///< over the panel while shown; "back" returns
    SettingsPanel* m_settingsPanel = nullptr;
    /// The level's restart and home flows (the scene binds them); empty: reload by name / nothing.
    std::function<void()> onRestart, onHome;

    void CloseOnclick();
    void RestartOnclick();
    void HomeOnclick();
    void SkipLevelOnclick();
    void MusicOnclick();
    void SoundOnclick();
    /// Switches the colour-blind symbols and stores the choice.
    void ColorBlindOnclick();
    void VibrationOnclick();
    /// Switches reduced motion (the switch shows motion: off is reduced) and stores the choice.
    void MotionOnclick();
    /// Shows the settings page over the panel; BackOnclick returns to the pause buttons.
    void SettingsOnclick();
    void BackOnclick();

    /// Builds the popup under the popup canvas; returns it (inactive).
    static PausePanelPopup* Build(engine::Transform* canvas);

  protected:
    void OnEnable() override;

  private:
    void ShowPage(bool settings);
    void RefreshToggles();
};

}  // namespace hexpop

/*
 * Runs the pause panel: four setting switches, resume, restart, home, and a settings page that
 * covers them. Each switch handler flips the stored setting and then redraws the switch from
 * Settings, so the stored value decides what is shown and the panel keeps no copy. Settings can
 * also change outside these handlers, so RefreshToggles reads them again on opening and on return
 * from the page. Restart and home hand over to onRestart and onHome where these are set.
 */
#include "popups/pause_panel_popup.h"

#include "hubs/game_constant.h"
#include "hubs/game_controller.h"
#include "hubs/main_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "popups/popup_frame.h"
#include "popups/settings_panel.h"
#include "popups/settings_switches.h"
#include "services/sound_manager.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace Palette;
constexpr engine::Vec2 kPanelSize{820, 1160};
// Four switches in a row: music, sound, the symbols and motion beside them.
constexpr engine::Vec2 kMusicAt{-294, 270}, kSoundAt{-98, 270}, kColorBlindAt{98, 270}, kMotionAt{294, 270};
constexpr engine::Vec2 kWideButton{520, 124};
// The rows are 150 apart and each button is 124 high, which leaves a gap of 26.
constexpr engine::Vec2 kResumeAt{0, 30}, kSettingsAt{0, -120}, kRestartAt{0, -270}, kHomeAt{0, -420};
// The settings page covers the panel under its header.
constexpr engine::Vec2 kPageAt{0, -85}, kPageSize{780, 910};
// Both are relative to the page, not the panel: with the page at -85, the back button at -340 lies
// at -425 in the panel, about where HOME is beneath it.
constexpr engine::Vec2 kPageSwitchesAt{0, 110}, kBackAt{0, -340};
}  // namespace

void PausePanelPopup::OnEnable() {
    // The panel may have been closed from the settings page; it must open on the pause buttons
    // again.
    ShowPage(false);
    RefreshToggles();
}

void PausePanelPopup::RefreshToggles() {
    Settings::ShowSwitch(m_music, Settings::IsOn(Setting::Music));
    Settings::ShowSwitch(m_sound, Settings::IsOn(Setting::Sound));
    Settings::ShowSwitch(m_colorBlind, Settings::IsOn(Setting::ColorBlind));
    Settings::ShowSwitch(m_motion, Settings::IsOn(Setting::Motion));
}

// Serves both the close button and RESUME, so the two cannot drift apart.
void PausePanelPopup::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::ClosePopup(PopupType::PauseSetting, true);
}

void PausePanelPopup::MusicOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    Settings::Flip(Setting::Music);
    Settings::ShowSwitch(m_music, Settings::IsOn(Setting::Music));
}

// The click is requested before the flip, so it is played under the old setting: switching sound
// off asks for its click while sound is still on.
void PausePanelPopup::SoundOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    Settings::Flip(Setting::Sound);
    Settings::ShowSwitch(m_sound, Settings::IsOn(Setting::Sound));
}

void PausePanelPopup::ColorBlindOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    Settings::Flip(Setting::ColorBlind);
    Settings::ShowSwitch(m_colorBlind, Settings::IsOn(Setting::ColorBlind));
    // Motion is read again as well, so its switch stays right should this flip have changed both
    // settings.
    Settings::ShowSwitch(m_motion, Settings::IsOn(Setting::Motion));
}

void PausePanelPopup::MotionOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    Settings::Flip(Setting::Motion);
    Settings::ShowSwitch(m_motion, Settings::IsOn(Setting::Motion));
}

void PausePanelPopup::SettingsOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    ShowPage(true);
}

void PausePanelPopup::BackOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    ShowPage(false);
    RefreshToggles();  // the page may have flipped music, sound, the symbols or motion
}

// Switches between the two faces of the panel. The title belongs to the frame and stays visible
// above the page, so its text has to change along with it; a frame without a title is accepted.
void PausePanelPopup::ShowPage(bool settings) {
    ui::Show(m_settingsPage, settings);
    if (engine::GameObject* title = gameObject().FindChild("content/title"))
        title->GetComponent<engine::Text>()->text = settings ? "SETTINGS" : "PAUSED";
}

// A set onRestart replaces everything here, the click included, so the host must play its own
// sound and reload the level. Otherwise the active scene is loaded again by name.
void PausePanelPopup::RestartOnclick() {
    if (onRestart) {
        onRestart();
        return;
    }
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void PausePanelPopup::HomeOnclick() {
    // Called first, whether or not onHome is set, so the level has been quit before the host's
    // handler starts to leave it.
    GameController::QuitLevel();
    if (onHome)
        onHome();
    else
        SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
}

void PausePanelPopup::SkipLevelOnclick() { SoundManager::PlaySound(GameConstant::AUDIO_CLICK); }
void PausePanelPopup::VibrationOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    Settings::Flip(Setting::Vibration);
}

PausePanelPopup* PausePanelPopup::Build(engine::Transform* canvas) {
    PopupFrame f = MakePopupFrame("popup-pause", canvas, kPanelSize, "PAUSED");
    auto* c = f.root->AddComponent<PausePanelPopup>();
    c->m_close = f.close;
    // Made with the same Setting that the handlers and RefreshToggles use for this switch; a new
    // switch needs all three.
    c->m_music = Settings::MakeSwitch(Setting::Music, f.content, kMusicAt);
    c->m_sound = Settings::MakeSwitch(Setting::Sound, f.content, kSoundAt);
    c->m_colorBlind = Settings::MakeSwitch(Setting::ColorBlind, f.content, kColorBlindAt);
    c->m_motion = Settings::MakeSwitch(Setting::Motion, f.content, kMotionAt);
    engine::Button* resume =
        ui::MakeButton("resume", f.content, "RESUME", kWideButton, kResumeAt, kGreenButton, 60);
    c->m_settings =
        ui::MakeButton("settings", f.content, "SETTINGS", kWideButton, kSettingsAt, kPurpleButton, 60);
    c->m_restart =
        ui::MakeButton("restart", f.content, "RESTART", kWideButton, kRestartAt, kOrangeButton, 60);
    c->m_home = ui::MakeButton("home", f.content, "HOME", kWideButton, kHomeAt, kBlueButton, 60);

    // The page's panel takes the taps meant for the pause buttons under it.
    engine::Image* page = ui::MakePanel("settings-page", f.content, kPageSize, kPageAt, kPanelColor);
    // Kept as a GameObject because ShowPage only shows and hides it; the panel and back button
    // inside follow along.
    c->m_settingsPage = &page->gameObject();
    c->m_settingsPanel = SettingsPanel::Build(&page->transform(), kPageSwitchesAt);
    engine::Button* back =
        ui::MakeButton("back", &page->transform(), "BACK", kWideButton, kBackAt, kGreenButton, 60);
    c->m_settingsPage->SetActive(false);
    // The page was added after the close button and would cover it. As last sibling the button
    // draws on top and can be tapped from both faces.
    f.close->transform().SetAsLastSibling();

    engine::Ref<PausePanelPopup> self(c);
    // Turns a handler into a click callback that holds a Ref instead of a bare pointer, so a click
    // arriving after the popup is destroyed does nothing.
    auto bind = [self](void (PausePanelPopup::*method)()) {
        return [self, method] {
            if (self) (self.get()->*method)();
        };
    };
    ui::OnClick(c->m_close, bind(&PausePanelPopup::CloseOnclick));
    ui::OnClick(resume, bind(&PausePanelPopup::CloseOnclick));
    ui::OnClick(c->m_music, bind(&PausePanelPopup::MusicOnclick));
    ui::OnClick(c->m_sound, bind(&PausePanelPopup::SoundOnclick));
    ui::OnClick(c->m_colorBlind, bind(&PausePanelPopup::ColorBlindOnclick));
    ui::OnClick(c->m_motion, bind(&PausePanelPopup::MotionOnclick));
    ui::OnClick(c->m_settings, bind(&PausePanelPopup::SettingsOnclick));
    ui::OnClick(back, bind(&PausePanelPopup::BackOnclick));
    ui::OnClick(c->m_restart, bind(&PausePanelPopup::RestartOnclick));
    ui::OnClick(c->m_home, bind(&PausePanelPopup::HomeOnclick));
    return c;
}

}  // namespace hexpop

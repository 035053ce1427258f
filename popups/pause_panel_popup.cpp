/*
 * Builds the pause panel in code and handles its buttons. Build creates the frame, the three
 * toggles and the wide buttons, then binds each one to a method through a weak reference. The
 * toggles keep no state of their own: a click changes the setting in SoundManager or ColorBlind,
 * and ShowToggle then redraws from what that service reports. Closing goes through MainController,
 * while restart and home can be taken over by the onRestart and onHome hooks.
 */
#include "popups/pause_panel_popup.h"

#include "board/color_blind.h"
#include "hubs/game_constant.h"
#include "hubs/game_controller.h"
#include "hubs/main_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "popups/popup_frame.h"
#include "services/sound_manager.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace Palette;
constexpr engine::Vec2 kPanelSize{820, 1000};
constexpr engine::Vec2 kToggleSize{170, 170};
// The toggles sit 240 apart and are 170 wide, which leaves 70 between them. Their captions are 240
// wide, so neighbouring captions meet without overlapping.
constexpr engine::Vec2 kMusicAt{-240, 200}, kSoundAt{0, 200}, kColorBlindAt{240, 200};
constexpr engine::Vec2 kWideButton{520, 130};
// Steps of 160 with buttons 130 high leave a gap of 30.
constexpr engine::Vec2 kResumeAt{0, -20}, kRestartAt{0, -180}, kHomeAt{0, -340};

// Creates both looks of a toggle, one on top of the other, and ShowToggle later picks one. It
// finds them by the child names "icon" and "icon-off", so a rename must be made in both places.
// Without a caption, the object name is shown.
engine::Button* Toggle(const char* name, engine::Transform* parent, const char* letter, engine::Vec2 at,
                       const char* caption = nullptr, float iconSize = 60) {
    engine::Button* b = ui::MakeButton(name, parent, "", kToggleSize, at, kPurpleButton);
    ui::MakeText("icon", &b->transform(), letter, kToggleSize, {0, 4}, iconSize, true);
    ui::MakeText("icon-off", &b->transform(), std::string(letter) + "\nOFF", kToggleSize, {0, 4}, 40, true,
                 engine::Color::Bytes(200, 200, 210, 255));
    ui::MakeText("caption", &b->transform(), caption ? caption : name, {240, 50}, {0, -115}, 36, true,
                 kInkColor);
    return b;
}
}  // namespace

// Until this runs, both looks of each toggle are present; it hides the one that does not match the
// current setting.
void PausePanelPopup::Start() {
    ShowToggle(m_music, SoundManager::IsMusicOn());
    ShowToggle(m_sound, SoundManager::IsSoundOn());
    ShowToggle(m_colorBlind, ColorBlind::IsOn());
}

void PausePanelPopup::ShowToggle(engine::Button* toggle, bool on) {
    if (!toggle) return;
    ui::Show(toggle->gameObject().FindChild("icon"), on);
    ui::Show(toggle->gameObject().FindChild("icon-off"), !on);
}

void PausePanelPopup::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // Only asks for the close; hiding the panel and resuming play are up to the popup host that
    // serves the request.
    MainController::ClosePopup(PopupType::PauseSetting, true);
}

void PausePanelPopup::MusicOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // The current state doubles as the mute flag: music that is on passes true and is muted, music
    // that is off passes false and comes back.
    SoundManager::MuteMusic(SoundManager::IsMusicOn(), true);
    ShowToggle(m_music, SoundManager::IsMusicOn());
}

void PausePanelPopup::SoundOnclick() {
    // The click is requested before the switch, while the old sound setting still applies.
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    SoundManager::MuteSound(SoundManager::IsSoundOn(), true);
    ShowToggle(m_sound, SoundManager::IsSoundOn());
}

void PausePanelPopup::ColorBlindOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    ColorBlind::Set(!ColorBlind::IsOn());
    ShowToggle(m_colorBlind, ColorBlind::IsOn());
}

// The onRestart hook replaces the whole default, click sound included. Without it, the active
// scene is loaded again by name.
void PausePanelPopup::RestartOnclick() {
    if (onRestart) {
        onRestart();
        return;
    }
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void PausePanelPopup::HomeOnclick() {
    // Runs before the hook is checked, so the level is quit whether or not onHome is set.
    GameController::QuitLevel();
    if (onHome)
        onHome();
    else
        SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
}

void PausePanelPopup::SkipLevelOnclick() { SoundManager::PlaySound(GameConstant::AUDIO_CLICK); }
void PausePanelPopup::VibrationOnclick() { SoundManager::PlaySound(GameConstant::AUDIO_CLICK); }

PausePanelPopup* PausePanelPopup::Build(engine::Transform* canvas) {
    PopupFrame f = MakePopupFrame("popup-pause", canvas, kPanelSize, "PAUSED");
    auto* c = f.root->AddComponent<PausePanelPopup>();
    c->m_close = f.close;
    c->m_music = Toggle("music", f.content, "\u266B", kMusicAt);
    c->m_sound = Toggle("sound", f.content, "\u266A", kSoundAt);
    // Three glyphs share this icon, so it uses size 40 instead of the default 60.
    c->m_colorBlind = Toggle("colorblind", f.content, "\u25B2\u25A0\u25CF", kColorBlindAt, "symbols", 40);
    // The resume button is not kept in a member; it is needed only for the binding below, where it
    // shares CloseOnclick with the close button.
    engine::Button* resume =
        ui::MakeButton("resume", f.content, "RESUME", kWideButton, kResumeAt, kGreenButton, 60);
    c->m_restart =
        ui::MakeButton("restart", f.content, "RESTART", kWideButton, kRestartAt, kOrangeButton, 60);
    c->m_home = ui::MakeButton("home", f.content, "HOME", kWideButton, kHomeAt, kBlueButton, 60);
    engine::Ref<PausePanelPopup> self(c);
    // Turns a member function into a click callback that does nothing once the panel has been
    // destroyed.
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
    ui::OnClick(c->m_restart, bind(&PausePanelPopup::RestartOnclick));
    ui::OnClick(c->m_home, bind(&PausePanelPopup::HomeOnclick));
    return c;
}

}  // namespace hexpop

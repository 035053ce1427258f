/*
 * Maps each setting to the service that owns its state, and builds the toggles that show it. Flip
 * reads the present state through IsOn and hands the opposite to the owner, without redrawing
 * anything; the caller follows with ShowSwitch. Only vibration keeps its value here. MakeSwitch
 * and ShowSwitch work together through the names of the toggle's children.
 */
#include "popups/settings_switches.h"

#include <string>

#include "board/color_blind.h"
#include "hubs/hub_state.h"
#include "model/reduced_motion.h"
#include "model/stored_keys.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/settings_store.h"
#include "services/sound_manager.h"
#include "services/tracking_manager.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace Palette;
constexpr engine::Vec2 kToggleSize{170, 170};
constexpr engine::Vec2 kCaptionSize{260, 50}, kCaptionAt{0, -115};
constexpr engine::Color kOffColor = engine::Color::Bytes(200, 200, 210, 255);

struct Face {
    const char* name;
    const char* icon;
    float iconSize;
    const char* caption;
};

// The switch has no default case, so the generic face at the end serves only a value outside the
// enumeration.
Face FaceOf(Setting setting) {
    switch (setting) {
        case Setting::Music:
            return {"music", "\u266B", 60, "music"};
        case Setting::Sound:
            return {"sound", "\u266A", 60, "sound"};
        case Setting::Vibration:
            return {"vibration", "\u2248", 60, "vibration"};
        case Setting::ColorBlind:
            return {"colorblind", "\u25B2\u25A0\u25CF", 40, "symbols"};
        case Setting::Motion:
            return {"motion", "\u223F", 70, "motion"};
        case Setting::FullScreen:
            return {"fullscreen", "\u21F1", 60, "full screen"};
        case Setting::Analytics:
            return {"analytics", "\u2261", 70, "analytics"};
    }
    return {"switch", "?", 60, "switch"};
}

// Nothing vibrates on a desktop: the switch only remembers the choice for this run.
struct Vibration {
    bool on = true;
};
HubState<Vibration> s_vibration;
}  // namespace

namespace Settings {

bool IsOn(Setting setting) {
    switch (setting) {
        case Setting::Music:
            return SoundManager::IsMusicOn();
        case Setting::Sound:
            return SoundManager::IsSoundOn();
        case Setting::Vibration:
            return s_vibration.on;
        case Setting::ColorBlind:
            return ColorBlind::IsOn();
        case Setting::Motion:
            // The switch shows motion while the store holds reduced motion, so the value is
            // inverted here and again in Flip.
            return !ReducedMotion::IsOn();
        case Setting::FullScreen:
            // The window itself is asked while an engine exists, since its mode can change without
            // this switch; otherwise the stored choice answers.
            return engine::Engine::HasCurrent() ? engine::Screen::fullScreen()
                                                : StoredKeys::Peek(StoredKeys::fullscreenSetting);
        case Setting::Analytics:
            return TrackingManager::IsCollecting();
    }
    return false;
}

void Flip(Setting setting) {
    // This is the new state. Music and sound take a mute flag instead, hence the !on below.
    const bool on = !IsOn(setting);
    switch (setting) {
        case Setting::Music:
            SoundManager::MuteMusic(!on, true);
            break;
        case Setting::Sound:
            SoundManager::MuteSound(!on, true);
            break;
        case Setting::Vibration:
            s_vibration.on = on;
            break;
        case Setting::ColorBlind:
            ColorBlind::Set(on);
            break;
        case Setting::Motion:
            ReducedMotion::Set(!on);
            break;
        case Setting::FullScreen:
            if (engine::Engine::HasCurrent()) engine::Screen::set_fullScreen(on);
            // Written even without an engine, where IsOn reads this key: a second flip then sees
            // the result of the first.
            StoredKeys::Write(StoredKeys::fullscreenSetting, on);
            engine::PlayerPrefs::Save();
            break;
        case Setting::Analytics:
            TrackingManager::SetCollecting(on);
            break;
    }
}

engine::Button* MakeSwitch(Setting setting, engine::Transform* parent, engine::Vec2 at) {
    const Face face = FaceOf(setting);
    engine::Button* b = ui::MakeButton(face.name, parent, "", kToggleSize, at, kPurpleButton);
    // Both faces are built once and ShowSwitch picks between them, so these two child names must
    // match the ones it looks for.
    ui::MakeText("icon", &b->transform(), face.icon, kToggleSize, {0, 4}, face.iconSize, true);
    // The off face has two lines and uses size 40 for every setting, whatever the face's iconSize.
    ui::MakeText("icon-off", &b->transform(), std::string(face.icon) + "\nOFF", kToggleSize, {0, 4}, 40, true,
                 kOffColor);
    ui::MakeText("caption", &b->transform(), face.caption, kCaptionSize, kCaptionAt, 36, true, kInkColor);
    ShowSwitch(b, IsOn(setting));
    return b;
}

void ShowSwitch(engine::Button* toggle, bool on) {
    // Null is accepted so that callers may pass a switch that has not been built. The caption is
    // left alone and shows in both states.
    if (!toggle) return;
    ui::Show(toggle->gameObject().FindChild("icon"), on);
    ui::Show(toggle->gameObject().FindChild("icon-off"), !on);
}

}  // namespace Settings
}  // namespace hexpop

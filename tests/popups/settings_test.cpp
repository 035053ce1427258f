// The menu's settings popup: each switch flips its stored key and applies at once — the music's
// volume, the effects, the bubbles' colour-blind symbols, the window mode (the headless backend
// records the switch; the render size stays) — and the vibration switch stores nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/color_blind.h"
#include "model/reduced_motion.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/device.h"
#include "platform/engine/ui/text.h"
#include "platform/settings_store.h"
#include "popups/settings_switches.h"
#include "services/tracking_manager.h"
#include "tests/popups/menu_popups_fixture.h"

namespace popups_testing {
namespace {

// Clicks the switches of the menu's settings popup and compares three things: the icon shown, the
// stored key and the effect where it acts. The constructor opens the popup, so a test starts with
// it on screen. The plain switches share one parameterised test that flips each on and back; the
// window mode and the analytics switch have tests of their own, as they also reach the backend and
// the event queue.
class SettingsPopupTest : public MenuPopupsTest {
  protected:
    SettingsPopupTest() : MenuPopupsTest(/*standIns=*/false) {
        Open(PopupType::PauseSetting);
        Settle();
    }
    engine::GameObject* Popup() { return host->PopupObject(PopupType::PauseSetting); }
    // Gives null for a missing switch, which a test can assert on before it clicks.
    engine::Button* Switch(const std::string& name) {
        engine::GameObject* child = Popup()->FindChild("content/settings/" + name);
        return child ? child->GetComponent<engine::Button>() : nullptr;
    }
    // Both icons are looked at, so a switch showing on and off together does not count as on.
    bool ShowsOn(const std::string& name) {
        return Popup()->FindChild("content/settings/" + name + "/icon")->activeSelf() &&
               !Popup()->FindChild("content/settings/" + name + "/icon-off")->activeSelf();
    }
};

struct SwitchCase {
    const char* name;
    const char* key;  // null: not stored
    bool storedBefore;
    std::function<bool()> applied;  // the switch's effect, read back from where it acts
    bool storesOff = false;         // the key holds the opposite of the switch (motion: reduced)
};

class SettingsSwitchTest : public SettingsPopupTest, public ::testing::WithParamInterface<SwitchCase> {};

// Starts from whatever state the switch shows and flips it twice, so each case covers both
// directions and ends where it began. No frame runs between the clicks and the checks, hence "at
// once".
TEST_P(SettingsSwitchTest, FlippingStoresTheKeyAndAppliesAtOnce) {
    const SwitchCase& c = GetParam();
    ASSERT_TRUE(host->IsOpen(PopupType::PauseSetting));
    engine::Button* toggle = Switch(c.name);
    ASSERT_NE(toggle, nullptr);
    const bool before = ShowsOn(c.name);
    EXPECT_EQ(c.applied(), before);

    toggle->Click();
    EXPECT_EQ(ShowsOn(c.name), !before);
    EXPECT_EQ(c.applied(), !before) << "applied at once";
    if (c.key) {
        // The switch is now at the opposite of before. Music was on and storesOff is false, so 0
        // is expected; motion was on with storesOff true, so its key "reduced-motion" must hold 1.
        // The default of -1 would give away a key that was never written.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -1), before != c.storesOff ? 0 : 1);
    }

    toggle->Click();
    EXPECT_EQ(ShowsOn(c.name), before);
    EXPECT_EQ(c.applied(), before);
    if (c.key) {
        // Back in the first state the expected values swap: 1 for music and 0 for
        // "reduced-motion".
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -1), before != c.storesOff ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Menu, SettingsSwitchTest,
    ::testing::Values(
        SwitchCase{"music", "music-setting", true,
                   [] {
                       // The menu's music plays at full volume only while
                       // the switch is on.
                       SoundManager::PlaySound("music_menu", true, true);
                       return SoundManager::IsMusicOn() && SoundManager::Instance()->m_music->volume > 0.5f;
                   }},
        SwitchCase{"sound", "sound-setting", true, [] { return SoundManager::IsSoundOn(); }},
        SwitchCase{"colorblind", "colorblind-setting", false, [] { return ColorBlind::IsOn(); }},
        SwitchCase{"motion", "reduced-motion", true, [] { return !ReducedMotion::IsOn(); }, true},
        SwitchCase{"vibration", nullptr, true, [] { return Settings::IsOn(Setting::Vibration); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsPopupTest, TheWindowModeSwitchesFullScreenAndBackKeepingTheRenderSize) {
    // Kept from before the switch, to show that full screen changes the window and not the size
    // rendered.
    const int width = engine::Screen::width(), height = engine::Screen::height();
    EXPECT_FALSE(ShowsOn("fullscreen"));
    Switch("fullscreen")->Click();
    // The backend takes the new mode over with a frame, so one is run before its record is read.
    RunFrames(1);
    EXPECT_TRUE(engine::Screen::fullScreen());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("fullscreen-setting", -1), 1);
    EXPECT_EQ(backend.windowModes(), std::vector<bool>{true});
    EXPECT_EQ(engine::Screen::width(), width);
    EXPECT_EQ(engine::Screen::height(), height);

    Switch("fullscreen")->Click();
    RunFrames(1);
    // The record keeps both changes in order. The extra parentheses keep the macro from splitting
    // its arguments at the comma inside the braces.
    EXPECT_EQ(backend.windowModes(), (std::vector<bool>{true, false}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("fullscreen-setting", -1), 0);
}

// The mode is changed while the popup is closed, so the switch has to read it anew on opening
// instead of keeping what it showed before.
TEST_F(SettingsPopupTest, ItShowsTheModeF11LeftAndClosesWithItsButton) {
    Close(PopupType::PauseSetting);
    Settle();
    engine::Screen::set_fullScreen(true);  // F11 flips the same switch
    Open(PopupType::PauseSetting);
    Settle();
    EXPECT_TRUE(ShowsOn("fullscreen"));
    Popup()->FindChild("content/close")->GetComponent<engine::Button>()->Click();
    Settle();
    EXPECT_FALSE(host->IsOpen(PopupType::PauseSetting));
    // The popup was closed twice, once to change the mode and once by its button, and each closing
    // resumes the menu.
    EXPECT_EQ(resumes, 2);
}

TEST_F(SettingsPopupTest, TheAnalyticsSwitchShowsTheInstallIdAndItsOptOutForgetsItAndTheUnsentEvents) {
    engine::GameObject* row = Popup()->FindChild("content/analytics");
    ASSERT_NE(row, nullptr);
    auto* id = row->FindChild("install-id")->GetComponent<engine::Text>();
    // Copied before the opt-out, since the id is replaced later and both checks below need the old
    // one.
    const std::string installId = TrackingManager::InstallId();
    EXPECT_NE(id->text.find(installId), std::string::npos) << id->text;
    // Reports a level start before the opt-out, so that there is tracking activity for the empty
    // queue below to be measured against.
    TrackingManager::StartLevel(1);

    row->FindChild("analytics")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("analytics-setting", -1), 0);
    EXPECT_EQ(id->text.find(installId), std::string::npos) << "no id while opted out";
    EXPECT_TRUE(TrackingManager::queues().m_analyticsQueue.empty());
    EXPECT_FALSE(row->FindChild("analytics/icon")->activeSelf());

    row->FindChild("analytics")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("analytics-setting", -1), 1);
    // Opting in again shows an id once more, and it must differ from the first, so the two periods
    // do not share one.
    EXPECT_NE(id->text.find(TrackingManager::InstallId()), std::string::npos);
    EXPECT_NE(TrackingManager::InstallId(), installId) << "a new id after the opt-out";
}

}  // namespace
}  // namespace popups_testing

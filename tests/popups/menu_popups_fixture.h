#pragma once
// A tiny menu headless: the popup canvas with the real host and popups (BuildMenuPopups), plain
// framed popups registered for the other kinds (standing in for the real ones too unless the suite
// asks for the real ones), and a map button under the popups to show that taps outside a popup
// reach nothing.

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text.h"
#include "popups/menu_popups.h"
#include "popups/popup_frame.h"
#include "popups/popup_gift.h"
#include "popups/popup_manager.h"
#include "services/sound_manager.h"
#include "tests/support/support.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {
/// Failure messages name popup kinds by their number.
inline void PrintTo(PopupType type, std::ostream* os) { *os << "popup " << static_cast<int>(type); }
}  // namespace hexpop

namespace popups_testing {

using namespace hexpop;

inline constexpr int kMenuScene = 1, kOtherScene = 2;

class MenuPopupsTest : public testing_support::EngineTest {
  protected:
    /// `standIns`: the plain popups replace the real ones of the same kind (the framework's tests).
    explicit MenuPopupsTest(bool standIns = true) : standIns_(standIns) {
        SoundManager::Create();
        engine::SceneManager::AddScene(kMenuScene, "Main", [this] { BuildMenu(); });
        engine::SceneManager::AddScene(kOtherScene, "Other", [] { engine::GameObject::Create("other"); });
        engine::SceneManager::LoadScene(kMenuScene);
        RunFrames(1);
        resumed_ = MainController::onResumeEvent.Subscribe([this] { ++resumes; });
    }
    ~MenuPopupsTest() override {
        engine_.reset();
        ResetAllHubState();
    }

    /// The kinds with a plain framed popup; LevelStars has no close button, and BonusGift3Stars
    /// refuses to open while `refuseToOpen` is set.
    static constexpr PopupType kPlain[] = {
        PopupType::DailyReward, PopupType::LuckySpin,      PopupType::LuckySpinGift, PopupType::BoosterAds,
        PopupType::Piggy,       PopupType::Quest,          PopupType::NewFeature,    PopupType::CoinAds,
        PopupType::LevelStars,  PopupType::BonusGift3Stars};

    void BuildMenu() {
        engine::GameObject* map = ui::MakeCanvas("map-canvas", Palette::kHudCanvasOrder);
        mapButton =
            ui::MakeButton("play", &map->transform(), "PLAY", {1000, 1800}, {0, 0}, Palette::kGreenButton);
        ui::OnClick(mapButton, [this] { ++mapTaps; });
        engine::GameObject* canvas = ui::MakeCanvas("popup-canvas", Palette::kPopupCanvasOrder);
        host = BuildMenuPopups(&canvas->transform());
        gift = host->PopupObject(PopupType::Gift)->GetComponent<PopupGift>();
        for (PopupType type : kPlain) {
            if (!standIns_ && host->IsRegistered(type)) continue;
            PopupFrame f =
                MakePopupFrame("plain-" + std::to_string(static_cast<int>(type)), &host->transform(),
                               {600, 400}, "PLAIN", type != PopupType::LevelStars);
            ui::OnClick(f.close, [type] { MainController::ClosePopup(type, true); });
            PopupManager::OpenCheck check;
            if (type == PopupType::BonusGift3Stars) check = [this](const std::any&) { return !refuseToOpen; };
            host->Register(type, f.root, check);
        }
    }

    void Open(PopupType type) { MainController::OpenPopup(type, false); }
    void Close(PopupType type) { MainController::ClosePopup(type, false); }
    /// Longer than any open or close animation.
    void Settle() { RunSeconds(0.4f); }
    std::vector<PopupType> Queued() const {
        std::vector<PopupType> out;
        for (const PopupData& d : host->m_queue) out.push_back(d.pType);
        return out;
    }
    engine::Transform& Content(PopupType type) {
        return host->PopupObject(type)->FindChild("content")->transform();
    }
    bool CounterShown() const { return host->m_userCoin->activeSelf(); }

    /// Runs frames until `done` holds or `seconds` have passed; returns whether it held.
    template <typename F>
    bool RunUntil(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) RunFrames(1);
        return done();
    }
    long Heard(const std::string& clip) {
        auto names = backend.recordedAudio().names();
        return std::count(names.begin(), names.end(), clip);
    }

    PopupManager* host = nullptr;
    PopupGift* gift = nullptr;
    engine::Button* mapButton = nullptr;
    int mapTaps = 0;
    int resumes = 0;
    bool refuseToOpen = false;

  private:
    bool standIns_;
    engine::Subscription resumed_;
};

}  // namespace popups_testing

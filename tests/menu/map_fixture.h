#pragma once
// The level map headless: a scene with the map in a middle area of the canvas and the menu's popups
// over it, opened for a player whose progress the test writes into the settings store first.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "hubs/main_controller.h"
#include "menu/level_button.h"
#include "menu/level_page.h"
#include "menu/map_controller.h"
#include "menu/map_scroll_view.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/settings_store.h"
#include "popups/menu_popups.h"
#include "popups/popup_manager.h"
#include "services/sound_manager.h"
#include "tests/support/support.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace map_testing {

using namespace hexpop;

inline constexpr engine::Vec2 kViewSize{1080, 1500};
inline constexpr engine::Vec2 kViewAt{0, -60};

class MapTest : public testing_support::EngineTest {
  public:
    static engine::Vec2 Centre(const engine::Component& c) {
        return c.gameObject().GetComponent<engine::RectTransform>()->canvasRect().center();
    }

  protected:
    MapTest() {
        SoundManager::Create();
        engine::SceneManager::AddScene(1, "Main", [this] { Build(); });
        loads_ = MainController::onLoadLevelEvent.Subscribe([this](int level) { loaded.push_back(level); });
    }
    ~MapTest() override {
        engine_.reset();
        ResetAllHubState();
    }

    /// Opens the map for a player with top level `topLevel` (and whatever the test stored).
    void OpenMap(int topLevel) {
        engine::PlayerPrefs::SetInt("top-level", topLevel);
        MainModel::LoadUserInfo();
        engine::SceneManager::LoadScene(1);
        RunFrames(3);  // the map starts, binds its pages and sorts them
    }

    void Build() {
        engine::GameObject* canvas = ui::MakeCanvas("map-canvas", Palette::kHudCanvasOrder);
        map = BuildLevelMap(&canvas->transform(), kViewSize, kViewAt);
        engine::GameObject* popupCanvas = ui::MakeCanvas("popup-canvas", Palette::kPopupCanvasOrder);
        popups = BuildMenuPopups(&popupCanvas->transform());
        if (afterBuild) afterBuild();
    }

    MapScrollView& View() const { return *map->m_scrollView; }
    /// The page cell showing `entry` (null: not in view).
    LevelPage* Page(int entry) const {
        engine::GameObject* cell = View().CellFor(entry);
        return cell ? cell->GetComponent<LevelPage>() : nullptr;
    }
    /// The node of `level` when its page is bound.
    LevelButton* Node(int level) const {
        LevelPage* page = Page(EntryForLevel(level));
        if (!page) return nullptr;
        return page->Buttons()[static_cast<std::size_t>((level - 1) % kLevelPage)];
    }
    /// Canvas units → the headless screen's pixels.
    static engine::Vec2 Screen(engine::Vec2 canvas) {
        return {(canvas.x + engine::kCanvasWidth / 2) * engine::Screen::width() / engine::kCanvasWidth,
                (canvas.y + engine::kCanvasHeight / 2) * engine::Screen::height() / engine::kCanvasHeight};
    }
    /// A finger down at `from`, moved in `steps` frames to `to`, lifted there.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps) {
        backend.SetPointer(Screen(from), true);
        RunFrames(1);
        for (int i = 1; i <= steps; ++i) {
            backend.SetPointer(Screen(from + (to - from) * (static_cast<float>(i) / steps)), true);
            RunFrames(1);
        }
        backend.SetPointer(Screen(to), false);
        RunFrames(1);
    }
    void Tap(engine::Vec2 at) { Drag(at, at, 0); }

    long Heard(const std::string& clip) {
        const auto names = backend.recordedAudio().names();
        return std::count(names.begin(), names.end(), clip);
    }
    template <typename F>
    bool RunUntil(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) RunFrames(1);
        return done();
    }

    MapController* map = nullptr;
    PopupManager* popups = nullptr;
    std::vector<int> loaded;           ///< levels asked for through MainController::LoadGameScene
    std::function<void()> afterBuild;  ///< runs once the scene is built, before the map starts

  private:
    engine::Subscription loads_;
};

}  // namespace map_testing

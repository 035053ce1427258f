#include "app/hexpop/keyboard_shortcuts.h"

#include "launcher/shooter.h"
#include "level/game_scene.h"
#include "level/level_scene.h"
#include "level/tutorial.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/ui/button.h"
#include "popups/ingame_popup_manager.h"

namespace hexpop {

namespace {

/// Presses `button` as a tap would, when a tap could: shown and interactable.
bool Press(engine::Button* button) {
    if (!button || !button->gameObject().activeInHierarchy() || !button->IsInteractable()) return false;
    button->Click();
    return true;
}

/// Esc: a tutorial hint goes first (it is drawn over everything), then the top popup's close
/// button when a popup is open, else the pause button.
void Back(const LevelScene& level) {
    if (Tutorial* tutorial = level.tutorial.get(); tutorial && tutorial->Dismiss()) return;
    if (IngamePopupManager* popups = level.popups.get(); popups && !popups->m_prev.empty()) {
        // The first continue offer has no close button: then Esc does nothing, as a tap could not.
        if (engine::GameObject* close = popups->m_prev.back()->FindChild("content/close"))
            Press(close->GetComponent<engine::Button>());
        return;
    }
    if (GameScene* scene = level.gameScene.get()) Press(scene->m_btnPause);
}

void ChooseBooster(const LevelScene& level, std::size_t index) {
    GameScene* scene = level.gameScene.get();
    if (scene && !IngamePopupManager::AnyOpen() && index < scene->specialBulletButtons.size())
        Press(scene->specialBulletButtons[index]);
}

}  // namespace

void HandleKeyboardShortcuts() {
    const LevelScene& level = CurrentLevelScene();
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Back(level);
    if (engine::Input::GetKeyDown(engine::KeyCode::Space))
        if (Shooter* shooter = level.shooter.get(); shooter && !IngamePopupManager::AnyOpen())
            Press(shooter->m_swapBtn);
    const engine::KeyCode boosters[] = {engine::KeyCode::Alpha1, engine::KeyCode::Alpha2,
                                        engine::KeyCode::Alpha3, engine::KeyCode::Alpha4};
    for (std::size_t i = 0; i < 4; ++i)
        if (engine::Input::GetKeyDown(boosters[i])) ChooseBooster(level, i);
}

std::string WindowTitle() {
    const GameScene* scene = CurrentLevelScene().gameScene.get();
    if (!scene || scene->currentLevel <= 0) return "Hexpop";
    return "Hexpop \xe2\x80\x94 Level " + std::to_string(scene->currentLevel);
}

}  // namespace hexpop

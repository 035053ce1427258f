#pragma once
// MainScene: the controller of the menu scene "Main" (build index 1). It shows the player's
// stars, coins and next level in the top bar, starts the stored map level from the play button,
// and moves to the level scene behind the fade. The level map, the feature buttons and the
// automatic popups build on it.

#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace hexpop {

class FadeTransition;
class PopupManager;

class MainScene : public engine::Cloneable<MainScene> {
  public:
    // ---- scene elements ----
    engine::Text* m_starsText = nullptr;
    engine::Text* m_coinText = nullptr;
    engine::Text* m_levelText = nullptr;      ///< top bar: "Level " and the next level
    engine::Text* m_playLevelText = nullptr;  ///< under the play button: the level it starts
    engine::Button* m_playButton = nullptr;
    PopupManager* m_popups = nullptr;  ///< the host of the menu's popups
    FadeTransition* fade = nullptr;

    /// Menu music and the hub refreshes, then the top bar; disarms the boosters; counts the visit.
    void Init();
    /// The top bar's stars, coins and levels as the model holds them now.
    void ShowCounters();
    /// The play button: the stored map level, through MainController::LoadGameScene.
    void PlayOnClick();
    /// onLoadLevelEvent: selects `level` (out of range: the next or the last level) and stores it
    /// as the map level.
    void SelectLevel(int level);
    /// onChangeGameSceneEvent: fades to the scene after this one, the level scene.
    void ChangeToGameScene(int level);
    /// onBackToMainSceneEvent: leaves challenge mode when `reset` and fades to this scene again.
    void OnCompleteChallenge(bool reset);

  protected:
    void Awake() override;
    void OnDestroy() override { hub_.Clear(); }

  private:
    void FadeTo(int sceneIndex);

    engine::Subscriptions hub_;
};

/// Builds the menu scene (the scene registry calls it for "Main").
MainScene* BuildMenuScene();

}  // namespace hexpop

#pragma once
// LoadingScene: the first scene ("Loading", build index 0). It keeps the screen awake, caps the
// frame rate, loads the player's state, starts the persistent services and runs the progress
// bar (0 → 0.85 in 3 s, then on to 1 in 15 s) while two routines run:
//   services — app-open ads (when allowed) and attribution, one frame apart; once the next scene
//              is ready the bar runs to the end in 0.1 s;
//   scene    — chooses "Main" or "Level" (SceneFlow::StartsInMenu), loads it in the background
//              and lets it in after at least 8 s of game time, when the bar has finished.

#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/engine/tween.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace hexpop {

class LoadingScene : public engine::Cloneable<LoadingScene> {
  public:
    /// The loading screen lasts at least this long on the game clock.
    static constexpr double kMinimumSeconds = 8;

    engine::Slider* m_slider = nullptr;  ///< the progress bar (0..1)
    engine::Text* m_percent = nullptr;   ///< the bar's figure

    float m_process = 0;              ///< where the bar is, 0..1
    bool m_simulateComplete = false;  ///< the bar has reached the end
    bool m_resourceComplete = false;  ///< the next scene is loaded and waits to be let in
    double m_startTime = 0;           ///< game time when loading began
    engine::TweenRef m_tweener;       ///< the bar's running animation

    /// Build index of the scene chosen to follow (-1 until chosen).
    int nextScene() const { return nextScene_; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    void SetProcess(float value);
    engine::TweenRef RunBar(float to, float seconds);
    engine::Routine Services();
    engine::Routine ChooseScene();

    int nextScene_ = -1;
};

/// Builds the loading scene: backdrop, motif, the game's name and the bar (its art is drawn
/// small, so this is quick: it is what the player sees first).
LoadingScene* BuildLoadingScene();

}  // namespace hexpop

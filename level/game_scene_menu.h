#pragma once
// GameSceneMenu: the end of an attempt and the ways out of the level scene — recording a win and
// showing the win panel, the lose panel, pause and resume, and the exits (replay, next level,
// home) with their interstitials and reports. It also presents the result (stars, high score,
// gift-progress bar) and the notice banner.
//
//   game_scene_menu.cpp           hub handlers, win recording, loss, pause and resume
//   game_scene_menu_exits.cpp     Restart, NextLevel, LoadMainScene, ReturnToMain
//   game_scene_menu_result.cpp    result stars, gift-progress bar, notice banner, add-moves

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "platform/engine/tween.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace hexpop {

class FadeTransition;

class GameSceneMenu : public engine::Cloneable<GameSceneMenu> {
  public:
    // ---- scene elements ----
    engine::Text* txt_mapLevel = nullptr;
    engine::Text* txt_totalScore = nullptr;
    engine::GameObject* m_highScore = nullptr;
    std::vector<engine::GameObject*> levelStars;
    std::vector<engine::GameObject*> levelStarsSfx;
    engine::Slider* m_giftProgress = nullptr;
    engine::Image* m_giftProgressFill = nullptr;
    engine::Text* m_giftProgressText = nullptr;
    engine::GameObject* m_noVideoAds = nullptr;
    engine::GameObject* resultPopup = nullptr;
    engine::GameObject* winPanel = nullptr;
    engine::GameObject* losePanel = nullptr;
    engine::GameObject* pausePopup = nullptr;
    engine::Button* m_resultCloseBtn = nullptr;
    engine::Button* m_resultNextBtn = nullptr;
    engine::Button* m_resultReplayBtn = nullptr;
    engine::Button* m_loseReplayBtn = nullptr;
    engine::Button* m_loseCloseBtn = nullptr;
    FadeTransition* fade = nullptr;

    // ---- state ----
    int topLevel = 0;
    int currentLevel = 0;
    int levelChallengeIndex = 0;
    int currentChallengeLevel = 0;
    int currentGiftProgress = 0;
    int currentGiftLimit = 0;
    engine::Vec3 noticeStart;

    // ---- result and flow ----
    void LevelResultOpen();
    void GameOver();
    void Pause();
    void Resume();
    engine::Routine WaitToShoot(float duration);
    void Restart();
    void NextLevel();
    void LoadMainScene();
    bool ReturnToMain() const;

    // ---- presentation ----
    void OnStarPopup(int starCount);
    engine::Routine StarsPopup(int count);
    void OnGiftProgress();
    void OpenGiftProgressPopup();
    void SoftLockBtn(bool active);
    void OnNoVideoAds(const std::string& message);
    void OnAddMoves(int amount);

    /// The result screen is up with the win (true) or lose panel.
    bool resultShown() const;

  protected:
    void Start() override;
    void OnDestroy() override { hub_.Clear(); }

  private:
    void SetUpGiftProgress();
    void ShowResult(bool win);
    void BeginLeaving(bool shooting);
    bool PauseOpen() const;
    void LoadScene(int index);
    /// Requests the interstitial of `placement` (none: no request) and loads scene `index` after it.
    void LeaveThrough(const std::optional<std::string>& placement, int index);

    engine::Subscriptions hub_;
    engine::TweenRef noticeSequence_;
};

}  // namespace hexpop

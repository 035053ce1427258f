#pragma once
// MainScene: the controller of the menu scene "Main" (build index 1). Around the level map it
// shows the player's stars, coins and next level, the feature buttons with their badges and
// countdowns and the next new bubble; it switches between the map and the challenge screen, runs
// the daily resets and opens the due popups one after the other when the menu opens, and shows
// the no-video and no-internet notices.

#include "hubs/popup_type.h"
#include "model/stored_keys.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "platform/engine/tween.h"

#include <string>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace hexpop {

class FadeTransition;
class MapController;
class PanelNextObj;
class PopupManager;
class SlidingNotice;

class MainScene : public engine::Cloneable<MainScene> {
  public:
    // The daily-reset stamps the menu reads when it opens.
    static inline const StoredKeys::SecondsKey& DAILY_KEY_TIME = StoredKeys::dailyRewardsTime;
    static inline const StoredKeys::SecondsKey& SPIN_PROGRESS_KEY_TIME = StoredKeys::spinProgressTime;
    static inline const StoredKeys::SecondsKey& QUEST_KEY_TIME = StoredKeys::questRewardsTime;
    static inline const StoredKeys::SecondsKey& CHALLENGE_KEY_TIME = StoredKeys::challengeRewardsTime;
    static inline const StoredKeys::SecondsKey& ADS_COIN_KEY_TIME = StoredKeys::adsCoinRewardsTime;

    // ---- state ----
    double m_dailyTime = 0, m_spinProgressTime = 0, m_questTime = 0, m_challengeTime = 0, m_adsCoinTime = 0;
    engine::Vec2 m_startPosNoVideo;
    bool m_readyToCheckInternet = false;  ///< the start-up routine has finished
    bool m_isShowUI = true;               ///< the UI panel is not dimmed for map scrolling

    // ---- scene elements ----
    engine::Text* m_starsText = nullptr;
    engine::Text* m_coinText = nullptr;
    engine::Text* m_levelText = nullptr;      ///< top bar: "Level " and the next level
    engine::Text* m_playLevelText = nullptr;  ///< on the play button: the level it starts
    engine::Button* m_playButton = nullptr;
    engine::GameObject* m_uiPanel = nullptr;  ///< the buttons over the map (dimmed while it scrolls)
    engine::CanvasGroup* m_uiGroup = nullptr;
    engine::GameObject* m_startUpMask = nullptr;  ///< blocks the buttons during start-up
    engine::GameObject* m_mainContent = nullptr;  ///< the map and the feature buttons
    engine::GameObject* m_challengeContent = nullptr;
    engine::GameObject* m_challengeSteps = nullptr;  ///< where the challenge screen puts its steps
    engine::Button* m_btnCloseChallenge = nullptr;
    MapController* m_map = nullptr;
    SlidingNotice* m_noVideoNotice = nullptr;
    engine::GameObject* m_popupNoInternet = nullptr;
    PanelNextObj* m_panelNextObj = nullptr;

    engine::Button* m_btnDaily = nullptr;
    engine::Button* m_btnLuckySpin = nullptr;
    engine::Button* m_btnPiggy = nullptr;
    engine::Button* m_btnRescue = nullptr;
    engine::Button* m_btnQuest = nullptr;
    engine::Button* m_btnCoinAds = nullptr;
    engine::Button* m_btnChallenge = nullptr;
    engine::Button* m_btnSetting = nullptr;
    engine::Button* m_btnRating = nullptr;

    engine::Text* m_luckySpinTime = nullptr;       ///< the free-spin countdown on the button
    engine::Text* m_luckySpinPopupTime = nullptr;  ///< the same in the lucky-spin popup (set by it)
    engine::Image* m_questIcon = nullptr;
    engine::Text* m_questCount = nullptr;      ///< "{0}/{1}"
    engine::Text* m_questCountdown = nullptr;  ///< the time left until the next day's quest
    engine::Text* m_challengeTimeText = nullptr;

    engine::GameObject* m_luckySpinBadge = nullptr;
    engine::GameObject* m_dailyBadge = nullptr;
    engine::GameObject* m_piggyBadge = nullptr;
    engine::GameObject* m_rescueBadge = nullptr;

    PopupManager* m_popups = nullptr;  ///< the host of the menu's popups
    FadeTransition* fade = nullptr;

    /// Menu music and the hub refreshes, the top bar, the buttons by their gates, the content of
    /// the mode, the next new bubble; disarms the boosters; counts the visit.
    void Init();
    /// The top bar's stars, coins and levels as the model holds them now.
    void ShowCounters();
    /// Hides the four badges, then shows each whose rule holds now.
    void ShowBadges();
    /// The challenge screen when isChallengeLevel, the map otherwise.
    void SetContentVisibility();

    // ---- buttons (each plays "common_button" first) ----
    void PlayOnClick();
    void QuestOnClick();
    void CoinRewardOnClick();
    void DailyRewardOnClick();
    void PiggyOnClick();
    void LuckySpinOnclick();
    void RescueGirlsOnclick();
    void ChallengeOnClick();
    void CloseChallengeOnClick();
    void SettingOnClick();
    void RatingOnClick();

    // ---- hub events ----
    /// onLoadLevelEvent: names the level in the level-start popup, stores it and opens the popup.
    void SelectLevel(int level);
    /// onChangeGameSceneEvent: fades to the scene after this one, the level scene.
    void ChangeToGameScene(int level);
    /// onBackToMainSceneEvent: leaves challenge mode when `reset` and fades to this scene again.
    void OnCompleteChallenge(bool reset);
    /// noticeEvent: the sliding notice with `message`.
    void OnNoVideoAds(const std::string& message);
    void OnUpdateAdsCoin();
    void OnUpdateSpin();
    void OnUpdateChallenge();
    void OnChallengeShowUp();
    void OnUpdateQuest();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Subscribe();
    void ShowFeatureButtons();
    void OpenFeature(PopupType type);
    void FadeTo(int sceneIndex);
    void CheckMapScrolling();
    void CheckInternet();
    void ShowQuestTime();
    engine::Routine BadgeRoutine();
    engine::Routine StartUpRoutine();
    engine::Routine SchedulePopup(PopupType type, bool sfx);
    engine::Routine AskForReview();
    engine::Routine SelectNextLevel();

    engine::Subscriptions hub_;
    engine::RoutineHandle spinCountdown_, challengeCountdown_;
    engine::TweenRef uiFade_;
    bool endingCountdown_ = false;  ///< a countdown's end action is running
};

/// Builds the menu scene (the scene registry calls it for "Main").
MainScene* BuildMenuScene();

}  // namespace hexpop

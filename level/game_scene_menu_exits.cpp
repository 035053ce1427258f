// GameSceneMenu: the three ways out of the level — replay, next level and home — with their
// interstitial requests and reports; the return rule itself is SceneFlow::ReturnToMain.

#include <optional>
#include <string>

#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "hubs/scene_index.h"
#include "level/game_scene_menu.h"
#include "level/level_scene.h"
#include "level/scene_flow.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "services/ads_manager.h"
#include "services/sound_manager.h"
#include "services/tracking_manager.h"
#include "ui/fade_transition.h"

namespace hexpop {

namespace {
// Exclusive bound: level 9 still uses the behaviour report, level 10 the ordinary one.
constexpr int kBehaviourLevels = 10;
}

bool GameSceneMenu::PauseOpen() const { return pausePopup && pausePopup->activeSelf(); }

// Common first step of the three exits. It raises the flags that hold play, then closes the pause
// panel; callers must read whatever they need from the panels beforehand. With `shooting` true,
// isShooting is raised as well; with false it is left as it was.
void GameSceneMenu::BeginLeaving(bool shooting) {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::OpenPopup(PopupType::Mask, false);
    // Set before Resume() below, which returns at once while startLevel is true. Otherwise
    // WaitToShoot() would clear showingPopup and later let the player aim during the exit.
    MainModel::attempt.startLevel = true;
    MainModel::attempt.showingPopup = true;
    if (shooting) MainModel::attempt.isShooting = true;
    MainController::ClosePopup(PopupType::PauseSetting, false);
    Resume();
}

void GameSceneMenu::LoadScene(int index) {
    // Without a fade object the scene is loaded directly, so the exit still works.
    if (fade)
        fade->LoadLevel(index);
    else
        engine::SceneManager::LoadScene(index);
}

void GameSceneMenu::LeaveThrough(const std::optional<std::string>& placement, int index) {
    if (!placement) {
        LoadScene(index);
        return;
    }
    // The next scene loads once the interstitial is over (at once when none shows).
    engine::Ref<GameSceneMenu> self(this);
    // The callback may run after the menu is gone; the reference is tested first, and in that case
    // no scene is loaded from here.
    AdsManager::ShowInterstitial(*placement, [self, index] {
        if (self) self->LoadScene(index);
    });
}

void GameSceneMenu::Restart() {
    // Taken before BeginLeaving(), which closes the pause panel and would make a later PauseOpen()
    // unreliable.
    const bool result = resultShown(), lost = losePanel && losePanel->activeSelf(), paused = PauseOpen();
    BeginLeaving(false);
    const bool challenge = MainModel::attempt.isChallengeLevel;
    std::optional<std::string> placement;
    // Retrying after a loss requests its interstitial without asking the model, whereas replaying
    // after a win depends on CanShowInterstitialReplay().
    if (result && lost) {
        placement = challenge ? "RETRY_CHALLENGE" : "RETRY";
        if (challenge)
            TrackingManager::RetryChallengeLevel(levelChallengeIndex);
        else
            TrackingManager::RetryLevel(currentLevel);
    } else if (result && MainModel::CanShowInterstitialReplay()) {
        placement = challenge ? "REPLAY_CHALLENGE" : "REPLAY";
        if (challenge)
            TrackingManager::ReplayChallengeLevel(levelChallengeIndex);
        else
            TrackingManager::ReplayLevel(currentLevel);
    }
    if (paused) {
        // The retry is counted before the check that follows it. Once that check allows an
        // interstitial, the count is written again with 0 and true.
        MainModel::UpdateLevelPauseRetryCount(1, false);
        if (MainModel::CanShowInterstitialRetry()) {
            MainModel::UpdateLevelPauseRetryCount(0, true);
            // A placement already chosen by the result branch takes precedence.
            if (!placement) placement = "RETRY_PAUSE";
        }
        TrackingManager::ImpressionPauseReplay(currentLevel);
    }
    LeaveThrough(placement, SceneIndex::Level);
}

void GameSceneMenu::NextLevel() {
    BeginLeaving(true);
    SetLevelRequest(std::nullopt);  // moving on leaves a requested level for the stored map level
    // A finished challenge goes back to the main scene whatever ReturnToMain() says, after storing
    // the map level that belongs to its index.
    if (MainModel::attempt.isChallengeLevel) {
        currentChallengeLevel = MainModel::GetChallengeMapLevel(levelChallengeIndex);
        MainModel::SaveMapLevel(currentChallengeLevel, false);
        LeaveThrough(MainModel::CanShowInterstitialNextLevel()
                         ? std::optional<std::string>("NEXT_LEVEL_CHALLENGE")
                         : std::nullopt,
                     SceneIndex::Main);
        return;
    }
    // Finishing level 7 stores 8. With the request cleared above, this stored level is the one
    // played when the level scene loads again.
    MainModel::SaveMapLevel(currentLevel + 1, false);
    if (currentLevel < kBehaviourLevels)
        TrackingManager::BehaviourNextLevel(currentLevel);
    else
        TrackingManager::NextLevel(currentLevel);
    const std::optional<std::string> placement =
        MainModel::CanShowInterstitialNextLevel() ? std::optional<std::string>("NEXT_LEVEL") : std::nullopt;
    if (ReturnToMain()) {
        // Compares with the player's live top level, which the win may have raised, and not with
        // the member topLevel that was read in Start().
        if (currentLevel == MainModel::player.topLevel) MainModel::menu.nextLevelOnClick = true;
        LeaveThrough(placement, SceneIndex::Main);
        return;
    }
    LeaveThrough(placement, SceneIndex::Level);
}

bool GameSceneMenu::ReturnToMain() const { return SceneFlow::ReturnToMain(); }

void GameSceneMenu::LoadMainScene() {
    // Read before BeginLeaving() for the same reason as in Restart().
    const bool result = resultShown(), paused = PauseOpen();
    BeginLeaving(false);
    const bool challenge = MainModel::attempt.isChallengeLevel;
    std::optional<std::string> placement;
    // The report is sent for each exit from a result screen; only the interstitial depends on the
    // model's permission. Leaving from the pause panel alone requests none.
    if (result) {
        if (MainModel::CanShowInterstitialBackHome())
            placement = challenge ? "BACK_HOME_CHALLENGE" : "BACK_HOME";
        if (challenge)
            TrackingManager::BackHomeFromChallengeLevel(levelChallengeIndex);
        else
            TrackingManager::BackHomeFromLevel(currentLevel);
    }
    if (paused) TrackingManager::ImpressionPauseBackHome(currentLevel);
    LeaveThrough(placement, SceneIndex::Main);
}

}  // namespace hexpop

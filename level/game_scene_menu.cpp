/*
 * Resolves which level is being played, then reacts to hub events to close an attempt as won or
 * lost and to hold or release play around a pause. Start() must run first: it fills the level
 * numbers that the later handlers save, show and report, and subscribes those handlers. A win is
 * recorded before the session phase changes, while a loss only shows its panel and reports. Pause
 * and resume work through the shared flags in MainModel::attempt, which the exit methods also set.
 */
#include "level/game_scene_menu.h"

#include <string>

#include "hubs/game_constant.h"
#include "hubs/game_controller.h"
#include "hubs/level_session.h"
#include "hubs/main_controller.h"
#include "level/level_scene.h"
#include "level/level_scene_data.h"
#include "model/bonus_gift.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "services/sound_manager.h"
#include "services/tracking_manager.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace LevelSceneData;
// Inclusive upper bound: a pause is reported on levels 1 to 9, and not on level 10.
constexpr int kTrackedPauseLevels = 9;
}  // namespace

void GameSceneMenu::Start() {
    // A snapshot taken before this attempt can raise the stored value; OnGiftProgress() compares
    // against it to tell a first win from a replayed level.
    topLevel = MainModel::GetTopLevel();
    currentLevel = LevelToPlay(CurrentLevelRequest());
    // Counts from 1, so index 0 is shown and reported as level 1. Outside a challenge the field
    // keeps its 0.
    if (MainModel::attempt.isChallengeLevel)
        levelChallengeIndex = MainModel::GetChallengeLevelIndex(currentLevel) + 1;
    // The banner's rest position, read before it has ever moved; each notice starts from here and
    // returns here.
    if (m_noVideoAds) noticeStart = m_noVideoAds->transform().localPosition();
    // Needs currentLevel, so it has to follow the lookup above.
    SetUpGiftProgress();

    engine::Ref<GameSceneMenu> self(this);
    // Wraps a handler without parameters so that it runs only while the menu still exists. Events
    // that carry a value need their own lambdas below.
    auto call = [self](void (GameSceneMenu::*method)()) {
        return [self, method] {
            if (self) (self.get()->*method)();
        };
    };
    hub_ += GameController::onGameOverEvent.Subscribe(call(&GameSceneMenu::GameOver));
    hub_ += GameController::onLevelResultOpenEvent.Subscribe(call(&GameSceneMenu::LevelResultOpen));
    hub_ += GameController::onLevelStarPopupEvent.Subscribe([self](int stars) {
        if (self) self->OnStarPopup(stars);
    });
    hub_ += MainController::addMovesAdsEvent.Subscribe([self](int amount) {
        if (self) self->OnAddMoves(amount);
    });
    hub_ += MainController::noticeEvent.Subscribe([self](const std::string& message) {
        if (self) self->OnNoVideoAds(message);
    });
    hub_ += MainController::onResumeEvent.Subscribe(call(&GameSceneMenu::Resume));
}

// --- the end of an attempt ---

void GameSceneMenu::LevelResultOpen() {
    // Only a strictly higher score counts: 1200 against a stored 1200 neither saves nor shows the
    // badge. The comparison has to come before the save, which would make both sides equal.
    if (MainModel::attempt.currentScore > MainModel::GetLevelScore()) {
        SoundManager::PlaySound(GameConstant::AUDIO_CLEAR_HIGHSCORE);
        MainModel::SaveLevelScore(MainModel::attempt.currentScore);
        if (m_highScore) {
            m_highScore->SetActive(true);
            m_highScore->transform().set_localScale({0, 0, 1});
            engine::DOScale(m_highScore->transform(), 1.f, 1.f).SetEase(engine::Ease::OutBack);
        }
    }
    if (MainModel::attempt.levelResult)
        BonusGift::CountWin(MainModel::attempt.levelResult->currentPlaythroughStars);
    // Passes a difference, not a total: 7 keys in the attempt against 5 held by the player gives
    // 2.
    MainModel::UpdateTreasureKey(MainModel::attempt.levelTreasureKeys - MainModel::player.keyQuantity);
    if (txt_totalScore) txt_totalScore->text = ui::GroupedNumber(MainModel::attempt.currentScore);
    ShowResult(true);
    MainModel::ClearBoostedItems();
    if (MainModel::attempt.isChallengeLevel) {
        MainModel::SaveChallengeTopLevel(levelChallengeIndex, false);
        if (txt_mapLevel) txt_mapLevel->text = "LEVEL " + std::to_string(levelChallengeIndex);
        TrackingManager::CompleteChallengeLevel(levelChallengeIndex);
    } else {
        // Challenge wins skip this, so they never advance the gift bar.
        OnGiftProgress();
        MainModel::SaveTopLevel(currentLevel);
        if (txt_mapLevel) txt_mapLevel->text = "LEVEL " + std::to_string(currentLevel);
        TrackingManager::CompleteLevel(currentLevel);
    }
    LevelSession::SetPhase(LevelSession::Phase::Won);
}

void GameSceneMenu::GameOver() {
    const int shown = MainModel::attempt.isChallengeLevel ? levelChallengeIndex : currentLevel;
    if (txt_mapLevel) txt_mapLevel->text = "LEVEL " + std::to_string(shown);
    if (!MainModel::attempt.isChallengeLevel) TrackingManager::FailLevel(currentLevel);
    ShowResult(false);
    LevelSession::SetPhase(LevelSession::Phase::Lost);
}

// Both panels are switched before the popup appears, so the previous choice is not seen. The
// content then grows from zero scale in a quarter of a second.
void GameSceneMenu::ShowResult(bool win) {
    ui::Show(winPanel, win);
    ui::Show(losePanel, !win);
    if (!resultPopup) return;
    resultPopup->SetActive(true);
    if (engine::GameObject* content = resultPopup->FindChild("content")) {
        content->transform().set_localScale({0, 0, 1});
        engine::DOScale(content->transform(), 1.f, 0.25f).SetEase(engine::Ease::OutBack);
    }
}

bool GameSceneMenu::resultShown() const { return resultPopup && resultPopup->activeSelf(); }

// --- pause and resume ---

void GameSceneMenu::Pause() {
    // The click sounds even when the checks below refuse the pause.
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // A shot still resolving would be let go by the resume (and the last one ends the level under
    // the panel): only a player who may aim pauses.
    if (MainModel::attempt.startLevel || MainModel::attempt.showingPopup || MainModel::attempt.isShooting)
        return;
    MainController::OpenPopup(PopupType::PauseSetting, true);
    if (currentLevel >= 1 && currentLevel <= kTrackedPauseLevels)
        TrackingManager::BehaviourPauseLevel(currentLevel);
}

void GameSceneMenu::Resume() {
    // startLevel is also set by BeginLeaving(), so a resume arriving while the scene is being left
    // does not hand control back to the player.
    if (MainModel::attempt.startLevel) return;
    StartRoutine(WaitToShoot(kResumeDelay));
}

// Clears showingPopup before the wait, so that finding it set afterwards means a popup opened in
// between. isShooting keeps its value during the delay and is dropped only at the end.
engine::Routine GameSceneMenu::WaitToShoot(float duration) {
    MainModel::attempt.showingPopup = false;
    co_await engine::WaitForSeconds(duration);
    // A popup opened meanwhile holds play again; the resume that follows its close releases it.
    if (!MainModel::attempt.showingPopup) MainModel::attempt.isShooting = false;
}

}  // namespace hexpop

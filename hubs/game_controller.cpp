#include "hubs/game_controller.h"

#include "hubs/booster.h"
#include "services/board_sound.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "model/main_model.h"

namespace hexpop {

engine::Event<int> GameController::onScoreUpdateEvent;
engine::Event<> GameController::onTotalScoreUpdateEvent;
engine::Event<int, engine::GameObject*> GameController::onChangeBulletType;
engine::Event<int> GameController::onShootFinishedEvent;
engine::Event<float> GameController::onNextBulletEvent;
engine::Event<> GameController::onGenerateMovesEvent;
engine::Event<> GameController::onRecolorMovesEvent;
engine::Event<> GameController::onGetMovesLeftEvent;
engine::Event<int> GameController::onQuestProgressEvent;
engine::Event<int> GameController::onRescueGirlEvent;
engine::Event<float> GameController::onLevelGiftDropEvent;
engine::Event<int> GameController::onLevelStarPopupEvent;
engine::Event<> GameController::onGameOverEvent;
engine::Event<> GameController::onLevelCompleteEvent;
engine::Event<> GameController::onPiggyOpenEvent;
engine::Event<> GameController::onLevelResultOpenEvent;
engine::Event<int> GameController::onLevelSetupCompleteEvent;
engine::Event<> GameController::onLevelReadyEvent;
engine::Event<const std::string&> GameController::onTutorialEvent;
engine::Event<> GameController::onTutorialItemEvent;
engine::Event<> GameController::onTutorialGameplayEvent;
engine::Event<Booster, engine::SpritePtr, const std::string&, int> GameController::onSpecialPanelOpenEvent;
engine::Event<> GameController::specialBulletReadyEvent;
engine::Event<Booster> GameController::onBoosterBuyMovesEvent;
engine::Event<> GameController::getBallCountEvent;
engine::Event<> GameController::updateLevelHeightEvent;
engine::Event<> GameController::updateSpecialBulletPoolEvent;
engine::Event<Booster, bool> GameController::onBoostedSpecialBulletEvent;
engine::Event<> GameController::resetGridLayoutEvent;
engine::Event<> GameController::updateHexLayoutEvent;
engine::Event<> GameController::clearGridLayoutEvent;
engine::Event<int, engine::Transform*> GameController::updateTreasureKeyEvent;
engine::Event<> GameController::onImpact;
engine::Event<const std::string&> GameController::onLevelLoadFailedEvent;

void GameController::Reset() {
    onScoreUpdateEvent.Clear();
    onTotalScoreUpdateEvent.Clear();
    onChangeBulletType.Clear();
    onShootFinishedEvent.Clear();
    onNextBulletEvent.Clear();
    onGenerateMovesEvent.Clear();
    onRecolorMovesEvent.Clear();
    onGetMovesLeftEvent.Clear();
    onQuestProgressEvent.Clear();
    onRescueGirlEvent.Clear();
    onLevelGiftDropEvent.Clear();
    onLevelStarPopupEvent.Clear();
    onGameOverEvent.Clear();
    onLevelCompleteEvent.Clear();
    onPiggyOpenEvent.Clear();
    onLevelResultOpenEvent.Clear();
    onLevelSetupCompleteEvent.Clear();
    onLevelReadyEvent.Clear();
    onTutorialEvent.Clear();
    onTutorialItemEvent.Clear();
    onTutorialGameplayEvent.Clear();
    onSpecialPanelOpenEvent.Clear();
    specialBulletReadyEvent.Clear();
    onBoosterBuyMovesEvent.Clear();
    getBallCountEvent.Clear();
    updateLevelHeightEvent.Clear();
    updateSpecialBulletPoolEvent.Clear();
    onBoostedSpecialBulletEvent.Clear();
    resetGridLayoutEvent.Clear();
    updateHexLayoutEvent.Clear();
    clearGridLayoutEvent.Clear();
    updateTreasureKeyEvent.Clear();
    onImpact.Clear();
    onLevelLoadFailedEvent.Clear();
}

void GameController::Init() {
    BoardSound::Play(GameConstant::AUDIO_MUSIC_GAME, true, true);
    MainModel::InitGameInfo();
    updateTreasureKeyEvent.Raise(MainModel::attempt.levelTreasureKeys, nullptr);
}

void GameController::UpdateScore(int value) {
    MainModel::UpdateScore(value);
    onScoreUpdateEvent.Raise(value);
    onTotalScoreUpdateEvent.Raise();
}

void GameController::OnChangeBullet(int type, engine::GameObject* bullet) {
    MainModel::attempt.bulletType = type;
    onChangeBulletType.Raise(type, bullet);
}

void GameController::OnLevelGameOver() {
    BoardSound::Play(GameConstant::AUDIO_PLAY_FAIL);
    onGameOverEvent.Raise();
}

void GameController::OnLevelComplete() {
    BoardSound::Play(GameConstant::AUDIO_PLAY_CLEAR);
    onLevelCompleteEvent.Raise();
}

void GameController::OnPiggyOpen() {
    MainController::OpenPopup(PopupType::Piggy, true);
    onPiggyOpenEvent.Raise();
}

void GameController::AddSpecialMoves(Booster booster, int price, int amount) {
    MainModel::UpdateSpecialMoves(booster, price, amount);
    onBoosterBuyMovesEvent.Raise(booster);
}

void GameController::UpdateBoosterSpecialMoves(Booster booster, bool active) {
    MainModel::UpdateSpecialMoves(booster, 0, 0);
    onBoostedSpecialBulletEvent.Raise(booster, active);
}

void GameController::UpdateTreasureKey(int value, engine::Transform* key) {
    MainModel::attempt.levelTreasureKeys += value;
    updateTreasureKeyEvent.Raise(MainModel::attempt.levelTreasureKeys, key);
}

void GameController::CompleteLevel() {
    if (MainModel::attempt.levelResult) MainModel::attempt.levelResult->isComplete = true;
}

void GameController::FailLevel() {
    if (MainModel::attempt.levelResult) MainModel::attempt.levelResult->isComplete = false;
}

void GameController::QuitLevel() { MainModel::attempt.levelResult.reset(); }

}  // namespace hexpop

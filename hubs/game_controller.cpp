/*
 * Carries out the hub calls that do more than raise one event. Where a method changes MainModel,
 * it does so before raising, because handlers run inside Raise and would otherwise read the old
 * values. CompleteLevel, FailLevel and QuitLevel only touch the attempt's result and raise
 * nothing, so announcing the end of a level takes a separate call.
 */
#include "hubs/game_controller.h"

#include "hubs/booster.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "services/board_sound.h"

namespace hexpop {

void GameController::Init() {
    BoardSound::Play(GameConstant::AUDIO_MUSIC_GAME, true, true);
    MainModel::InitGameInfo();
    // Sent after InitGameInfo so that listeners get the new attempt's count; null because no key
    // object is involved.
    updateTreasureKeyEvent.Raise(MainModel::attempt.levelTreasureKeys, nullptr);
}

void GameController::UpdateScore(int value) {
    MainModel::UpdateScore(value);
    // This event carries the points passed in; the next carries nothing, so its handlers must look
    // up the total themselves.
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
    // The same model call as a purchase, with price and amount both 0.
    MainModel::UpdateSpecialMoves(booster, 0, 0);
    onBoostedSpecialBulletEvent.Raise(booster, active);
}

void GameController::UpdateTreasureKey(int value, engine::Transform* key) {
    // The value is a change, but the event carries the new total: holding 2 keys and adding 1
    // raises 3.
    MainModel::attempt.levelTreasureKeys += value;
    updateTreasureKeyEvent.Raise(MainModel::attempt.levelTreasureKeys, key);
}

void GameController::CompleteLevel() {
    // The result can be empty, as it is after QuitLevel; the call then does nothing.
    if (MainModel::attempt.levelResult) MainModel::attempt.levelResult->isComplete = true;
}

void GameController::FailLevel() {
    if (MainModel::attempt.levelResult) MainModel::attempt.levelResult->isComplete = false;
}

void GameController::QuitLevel() { MainModel::attempt.levelResult.reset(); }

}  // namespace hexpop

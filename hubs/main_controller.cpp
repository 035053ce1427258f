/*
 * Carries out menu commands for the model and the popup hosts. Where a command changes MainModel
 * and also raises an event, the change comes first, so listeners find the new values. Reward and
 * gift popups go through OpenPopup, and BonusSpin goes through UpdateSpin, so a change to either
 * helper reaches them too.
 */
#include "hubs/main_controller.h"

#include "hubs/game_constant.h"
#include "model/main_model.h"
#include "services/sound_manager.h"
#include "services/tracking_manager.h"

namespace hexpop {

void MainController::LoadConfig() { MainModel::LoadConfig(); }

void MainController::Init() {
    SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_MAIN, true, true);
    updateAdsCoinEvent.Raise();
    updateSpinEvent.Raise();
    updateChallengeEvent.Raise();
}

void MainController::OpenPopup(PopupType type, bool sfx) {
    if (sfx) SoundManager::PlaySound(GameConstant::AUDIO_POPUP_OUT);
    // Both flags are set before the event, so listeners already find play held; isShooting also
    // makes the launcher refuse to load a booster.
    MainModel::attempt.isShooting = true;
    MainModel::attempt.showingPopup = true;
    openPopupEvent.Raise(type, std::any{});
}

// Leaves isShooting and showingPopup as they are; here only the event tells the hosts to close.
void MainController::ClosePopup(PopupType type, bool sfx) {
    if (sfx) SoundManager::PlaySound(GameConstant::AUDIO_POPUP_IN);
    closePopupEvent.Raise(type);
}

void MainController::ChangeGameScene(int level) {
    onChangeGameSceneEvent.Raise(level);
    // With a top level of 12, levels 12 and 5 are tracked as replays and 13 is not.
    if (level <= MainModel::GetTopLevel()) TrackingManager::LevelReplay(level);
}

void MainController::UpdateCoin(int coin) { MainModel::UpdateTotalCoin(coin); }

void MainController::BonusCoin(int coin) {
    MainModel::UpdateTotalCoin(coin);
    bonusCoinEvent.Raise(coin);
}

void MainController::BonusItems(Booster booster, int value, engine::GameObject* go) {
    MainModel::UpdateSpecialMoves(booster, 0, value);
    bonusItemsEvent.Raise(value, go);
}

void MainController::BonusSpin(int value) {
    // This raises updateSpinEvent too, so the quantity already includes the bonus when
    // bonusLuckySpinEvent goes out.
    UpdateSpin(value);
    bonusLuckySpinEvent.Raise(value);
}

void MainController::UpdateSpin(int quantity) {
    MainModel::player.spinQuantity += quantity;
    updateSpinEvent.Raise();
}

void MainController::ShowRewardPopup(int rewardIndex, int value) {
    // The open request goes out before the reward, so a popup set up on opening can still receive
    // its index and value.
    OpenPopup(PopupType::Gift, false);
    popupRewardsEvent.Raise(rewardIndex, value);
}

void MainController::UpdateChallengeAttemp(int quantity, bool reset) {
    if (reset) {
        MainModel::UpdateChallengeAttemp(quantity);
        return;
    }
    // Without `reset` the quantity is a change, not a total: 2 attempts and -1 give 1.
    MainModel::player.challengeAttemp += quantity;
    updateChallengeEvent.Raise();
}

void MainController::AddMovesAds(int amount) {
    MainModel::attempt.bulletPool += GameConstant::MOVES_AMOUNT_ADS;
    addMovesAdsEvent.Raise(amount);
}

void MainController::OnBoostedItem(Booster booster) { MainModel::AddBoostedItems(booster, 1, false); }

void MainController::UpdateAdsCoinProgress(int quantity, bool reset) {
    MainModel::UpdateCoinAdsProgress(quantity, reset);
    updateAdsCoinEvent.Raise();
}

void MainController::UpdateTreasureKey(int key) {
    MainModel::UpdateTreasureKey(key);
    updateTreasureKeyEvent.Raise();
}

void MainController::OpenGiftSpin(int giftIndex) {
    OpenPopup(PopupType::LuckySpinGift, false);
    openGiftSpinProgressEvent.Raise(giftIndex);
}

}  // namespace hexpop

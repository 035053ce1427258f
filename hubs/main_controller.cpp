#include "hubs/main_controller.h"

#include "hubs/game_constant.h"
#include "model/main_model.h"
#include "services/sound_manager.h"
#include "services/tracking_manager.h"

namespace hexpop {

engine::Event<const std::string&> MainController::noticeEvent;
engine::Event<PopupType, const std::any&> MainController::openPopupEvent;
engine::Event<PopupType> MainController::closePopupEvent;
engine::Event<> MainController::onResumeEvent;
engine::Event<> MainController::onLoadMainSceneEvent;
engine::Event<bool> MainController::onBackToMainSceneEvent;
engine::Event<int> MainController::onLoadLevelEvent;
engine::Event<int> MainController::onChangeGameSceneEvent;
engine::Event<int> MainController::onShowNewFeature;
engine::Event<> MainController::onGetPiggyEvent;
engine::Event<> MainController::onGiftDropClaimEvent;
engine::Event<int> MainController::addMovesAdsEvent;
engine::Event<int, int> MainController::popupRewardsEvent;
engine::Event<int> MainController::bonusCoinEvent;
engine::Event<int, engine::GameObject*> MainController::bonusItemsEvent;
engine::Event<int> MainController::bonusLuckySpinEvent;
engine::Event<> MainController::updateChallengeEvent;
engine::Event<> MainController::onChallengeShowUpEvent;
engine::Event<> MainController::updateAdsCoinEvent;
engine::Event<> MainController::updateQuestEvent;
engine::Event<int, int, int> MainController::completeQuestEvent;
engine::Event<> MainController::updateTreasureKeyEvent;
engine::Event<int> MainController::onBonusGiftOpenEvent;
engine::Event<> MainController::updateSpinEvent;
engine::Event<int> MainController::openGiftSpinProgressEvent;
engine::Event<> MainController::doLuckySpinEvent;
engine::Event<int> MainController::doCoinAdsEvent;
engine::Event<> MainController::dailyRewardClaimX2Event;

void MainController::Reset() {
    noticeEvent.Clear();
    openPopupEvent.Clear();
    closePopupEvent.Clear();
    onResumeEvent.Clear();
    onLoadMainSceneEvent.Clear();
    onBackToMainSceneEvent.Clear();
    onLoadLevelEvent.Clear();
    onChangeGameSceneEvent.Clear();
    onShowNewFeature.Clear();
    onGetPiggyEvent.Clear();
    onGiftDropClaimEvent.Clear();
    addMovesAdsEvent.Clear();
    popupRewardsEvent.Clear();
    bonusCoinEvent.Clear();
    bonusItemsEvent.Clear();
    bonusLuckySpinEvent.Clear();
    updateChallengeEvent.Clear();
    onChallengeShowUpEvent.Clear();
    updateAdsCoinEvent.Clear();
    updateQuestEvent.Clear();
    completeQuestEvent.Clear();
    updateTreasureKeyEvent.Clear();
    onBonusGiftOpenEvent.Clear();
    updateSpinEvent.Clear();
    openGiftSpinProgressEvent.Clear();
    doLuckySpinEvent.Clear();
    doCoinAdsEvent.Clear();
    dailyRewardClaimX2Event.Clear();
}

void MainController::LoadConfig() { MainModel::LoadConfig(); }

void MainController::Init() {
    SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_MAIN, true, true);
    updateAdsCoinEvent.Raise();
    updateSpinEvent.Raise();
    updateChallengeEvent.Raise();
}

void MainController::OpenPopup(PopupType type, bool sfx) {
    if (sfx) SoundManager::PlaySound(GameConstant::AUDIO_POPUP_OUT);
    MainModel::attempt.isShooting = true;
    MainModel::attempt.showingPopup = true;
    openPopupEvent.Raise(type, std::any{});
}

void MainController::ClosePopup(PopupType type, bool sfx) {
    if (sfx) SoundManager::PlaySound(GameConstant::AUDIO_POPUP_IN);
    closePopupEvent.Raise(type);
}

void MainController::ChangeGameScene(int level) {
    onChangeGameSceneEvent.Raise(level);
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
    UpdateSpin(value);
    bonusLuckySpinEvent.Raise(value);
}

void MainController::UpdateSpin(int quantity) {
    MainModel::player.spinQuantity += quantity;
    updateSpinEvent.Raise();
}

void MainController::ShowRewardPopup(int rewardIndex, int value) {
    OpenPopup(PopupType::Gift, false);
    popupRewardsEvent.Raise(rewardIndex, value);
}

void MainController::UpdateChallengeAttemp(int quantity, bool reset) {
    if (reset) {
        MainModel::UpdateChallengeAttemp(quantity);
        return;
    }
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

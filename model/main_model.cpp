// MainModel's fields, their process-start values, and the reset of a level attempt.

#include "model/main_model.h"

namespace hexpop {

// Level attempt in progress.
int MainModel::currentLevel = 0;
bool MainModel::startLevel = false;
bool MainModel::isShooting = true;
bool MainModel::showingPopup = false;
bool MainModel::passLevel = false;
int MainModel::bulletPool = 0;
int MainModel::bulletType = 0;
int MainModel::tempBulletCount = 0;
int MainModel::movesCount = -1;
int MainModel::levelLimit = 10, MainModel::levelHeight = 10;
int MainModel::levelStar1 = 0, MainModel::levelStar2 = 0, MainModel::levelMaxScore = 0;
std::vector<int> MainModel::definedBulletColor;
std::vector<int> MainModel::remainPoolColor;
int MainModel::currentScore = 0;
int MainModel::bonusScore = 0;
int MainModel::levelStars = 0, MainModel::levelScore = 0;
int MainModel::totalQuestProgressCount = 0;
int MainModel::FailRetryCounter = 0;
int MainModel::FailCounter = 0;
int MainModel::levelPauseRetryCount = 0;
int MainModel::levelTreasureKeys = 0;
bool MainModel::levelAdsAddMove = false;
bool MainModel::isChallengeLevel = false;
bool MainModel::bombReady = false, MainModel::beamReady = false;
bool MainModel::bombShowNoti = false, MainModel::beamShowNoti = false;
bool MainModel::bombLock = false, MainModel::beamLock = false, MainModel::rainbowLock = false,
     MainModel::lightningLock = false;
bool MainModel::rainbowInfi = false, MainModel::lightningInfi = false;
std::vector<std::string> MainModel::boostedItem;
bool MainModel::bombBoosted = false, MainModel::rainbowBoosted = false, MainModel::lightningBoosted = false,
     MainModel::beamBoosted = false;
bool MainModel::tutorialGameplayLevel = false, MainModel::newObjLevel = false,
     MainModel::newItemLevel = false, MainModel::newProgressItemLevel = false;
std::optional<LevelResult> MainModel::levelResult;

// Persisted progress (values before LoadUserInfo = the keys' defaults).
std::vector<int> MainModel::levelsMoveCount;
std::vector<int> MainModel::hardLevels;
std::vector<int> MainModel::challengeLevels;
int MainModel::playerQuestType = 0, MainModel::playerQuestProgress = 0,
    MainModel::playerQuestObjectiveProgress = 0;
std::vector<bool> MainModel::playerSpinProgressClaimed(3, false);
std::vector<int> MainModel::playerRescueGirls;
std::vector<int> MainModel::playerOldRescueGirls;
int MainModel::challengeAttemp = 1;
int MainModel::challengeTopLevel = 0;
int MainModel::challengeTotalStars = 0;
int MainModel::totalCoin = 0;
int MainModel::totalStars = 0;
int MainModel::topLevel = 0;
int MainModel::playerPiggyBalance = 0;
int MainModel::playerSpinProgress = 0;
int MainModel::playerGiftProgress = 0;
int MainModel::playerCoinAdsProgress = 0;
int MainModel::bombPool = 0, MainModel::rainbowPool = 0, MainModel::lightningPool = 0,
    MainModel::beamPool = 0;
bool MainModel::firstFail = true;
bool MainModel::rainbowGifted = false, MainModel::lightningGifted = false;
bool MainModel::questStartUp = true;
bool MainModel::canShowNewFeature = true;
int MainModel::spinQuantity = 1;
int MainModel::keyQuantity = 0;

// Menu side.
int MainModel::maxLevel = 1115;
int MainModel::level3StarsStreak = 0;
bool MainModel::onSpinStartUp = true;
bool MainModel::challengeStartUp = true;
bool MainModel::nextLevelOnClick = false;
int MainModel::mainscenePopupCount = -1;
int MainModel::challengeMaxLevel = 10;

void MainModel::Reset() {
    currentLevel = 0;
    startLevel = false;
    isShooting = true;
    showingPopup = false;
    passLevel = false;
    bulletPool = bulletType = tempBulletCount = 0;
    movesCount = -1;
    levelLimit = levelHeight = 10;
    levelStar1 = levelStar2 = levelMaxScore = 0;
    definedBulletColor.clear();
    remainPoolColor.clear();
    currentScore = bonusScore = 0;
    levelStars = levelScore = 0;
    totalQuestProgressCount = 0;
    FailRetryCounter = FailCounter = 0;
    levelPauseRetryCount = 0;
    levelTreasureKeys = 0;
    levelAdsAddMove = false;
    isChallengeLevel = false;
    bombReady = beamReady = bombShowNoti = beamShowNoti = false;
    bombLock = beamLock = rainbowLock = lightningLock = false;
    rainbowInfi = lightningInfi = false;
    boostedItem.clear();
    bombBoosted = rainbowBoosted = lightningBoosted = beamBoosted = false;
    tutorialGameplayLevel = newObjLevel = newItemLevel = newProgressItemLevel = false;
    levelResult.reset();

    levelsMoveCount.clear();
    hardLevels.clear();
    challengeLevels.clear();
    playerQuestType = playerQuestProgress = playerQuestObjectiveProgress = 0;
    playerSpinProgressClaimed.assign(3, false);
    playerRescueGirls.clear();
    playerOldRescueGirls.clear();
    challengeAttemp = 1;
    challengeTopLevel = challengeTotalStars = 0;
    totalCoin = totalStars = topLevel = 0;
    playerPiggyBalance = playerSpinProgress = playerGiftProgress = playerCoinAdsProgress = 0;
    bombPool = rainbowPool = lightningPool = beamPool = 0;
    firstFail = true;
    rainbowGifted = lightningGifted = false;
    questStartUp = true;
    canShowNewFeature = true;
    spinQuantity = 1;
    keyQuantity = 0;

    maxLevel = 1115;
    level3StarsStreak = 0;
    onSpinStartUp = true;
    challengeStartUp = true;
    nextLevelOnClick = false;
    mainscenePopupCount = -1;
    challengeMaxLevel = 10;
}

void MainModel::InitGameInfo() {
    passLevel = false;
    startLevel = true;
    levelLimit = 10;
    levelHeight = 10;
    currentScore = 0;
    levelStars = 0;
    FailRetryCounter = 0;
    if (levelPauseRetryCount < 0) levelPauseRetryCount = 0;
    levelAdsAddMove = false;
    bulletType = 0;
    bombReady = bombShowNoti = beamShowNoti = false;
    bombLock = rainbowLock = lightningLock = false;
    levelTreasureKeys = keyQuantity;
    beamLock = false;
    beamReady = false;
    remainPoolColor = {};
    levelResult = LevelResult{};
}

}  // namespace hexpop

// MainModel's process reset and the reset of a level attempt.

#include "model/main_model.h"

namespace hexpop {

void MainModel::Reset() {
    attempt = LevelAttempt{};
    player = PlayerProgress{};
    menu = MenuState{};
}

// Works field by field because the rest of the attempt must survive, such as armed boosters and
// currentLevel.
void MainModel::InitGameInfo() {
    attempt.passLevel = false;
    attempt.startLevel = true;
    attempt.levelLimit = 10;
    attempt.levelHeight = 10;
    attempt.currentScore = 0;
    attempt.levelStars = 0;
    attempt.FailRetryCounter = 0;
    // The retry count carries over from earlier attempts; just a negative value is lifted to 0.
    if (attempt.levelPauseRetryCount < 0) attempt.levelPauseRetryCount = 0;
    attempt.levelAdsAddMove = false;
    attempt.bulletType = 0;
    attempt.bombReady = attempt.bombShowNoti = attempt.beamShowNoti = false;
    attempt.boosterLock[Booster::Bomb] = attempt.boosterLock[Booster::Rainbow] =
        attempt.boosterLock[Booster::Lightning] = false;
    // Copies the key total at level start, so player.keyQuantity must be loaded before this runs.
    attempt.levelTreasureKeys = player.keyQuantity;
    attempt.boosterLock[Booster::Beam] = false;
    attempt.beamReady = false;
    attempt.remainPoolColor = {};
    attempt.levelResult = LevelResult{};
}

}  // namespace hexpop

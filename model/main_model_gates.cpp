// Feature gates: the player's progress against the unlock levels of the remote configuration.

#include "model/main_model.h"
#include "model/remote_config.h"

namespace hexpop {

namespace {
// T + 1 in 64 bits: a damaged top level must not overflow.
long long NextLevel() { return static_cast<long long>(MainModel::player.topLevel) + 1; }
}  // namespace

// The level after the top one is compared, so a threshold of 5 opens the gate at top level 4 (4 +
// 1 >= 5).
bool MainModel::CanShowDaily() { return NextLevel() >= RemoteConfig::values.levelShowDaily; }
bool MainModel::CanShowLuckySpin() { return NextLevel() >= RemoteConfig::values.levelShowLuckySpin; }
bool MainModel::CanShowPiggy() { return NextLevel() >= RemoteConfig::values.levelShowPiggy; }
bool MainModel::CanShowChallenge() { return NextLevel() >= RemoteConfig::values.levelShowChallenge; }
bool MainModel::CanShowBonusGift() { return NextLevel() >= RemoteConfig::values.levelShowBonusGift; }
bool MainModel::CanStartQuest() { return NextLevel() >= RemoteConfig::values.levelShowQuest; }

bool MainModel::CanShowGiftDrop() {
    // Strict, unlike the gates above: a threshold of 5 stays shut at top level 4 and opens at 5.
    if (NextLevel() <= RemoteConfig::values.levelShowGiftDrop) return false;
    int d = RemoteConfig::values.levelGiftDropCountDown;
    // Zero turns the drop off and must leave before the remainder below, which would divide by
    // zero. A value of 3 allows levels 3, 6, 9.
    if (d == 0) return false;
    if (d == 1 || d == -1) return true;  // also keeps INT_MIN % -1 out
    return attempt.currentLevel % d == 0;
}

bool MainModel::CanShowInterstitialNextLevel() {
    // GetMapLevel also copies the stored map level into attempt.currentLevel, so asking this gate
    // changes the attempt. The replay and back-home gates do the same.
    return GetMapLevel() >= RemoteConfig::values.levelShowInterstitialNextLevel;
}
bool MainModel::CanShowInterstitialReplay() {
    return GetMapLevel() >= RemoteConfig::values.levelShowInterstitialReplay;
}
bool MainModel::CanShowInterstitialBackHome() {
    return GetMapLevel() >= RemoteConfig::values.levelShowInterstitialBackHome;
}
bool MainModel::CanShowInterstitialRetry() {
    return attempt.levelPauseRetryCount >= RemoteConfig::values.countShowInterstitialRetry;
}

}  // namespace hexpop

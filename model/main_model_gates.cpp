// Feature gates: the player's progress against the unlock levels of the remote configuration.

#include "model/main_model.h"
#include "model/remote_config.h"

namespace hexpop {

namespace {
// T + 1 in 64 bits: a damaged top level must not overflow.
long long NextLevel() { return static_cast<long long>(MainModel::player.topLevel) + 1; }
}  // namespace

bool MainModel::CanShowDaily() { return NextLevel() >= RemoteConfig::levelShowDaily; }
bool MainModel::CanShowLuckySpin() { return NextLevel() >= RemoteConfig::levelShowLuckySpin; }
bool MainModel::CanShowPiggy() { return NextLevel() >= RemoteConfig::levelShowPiggy; }
bool MainModel::CanShowChallenge() { return NextLevel() >= RemoteConfig::levelShowChallenge; }
bool MainModel::CanShowBonusGift() { return NextLevel() >= RemoteConfig::levelShowBonusGift; }
bool MainModel::CanStartQuest() { return NextLevel() >= RemoteConfig::levelShowQuest; }

bool MainModel::CanShowGiftDrop() {
    if (NextLevel() <= RemoteConfig::levelShowGiftDrop) return false;
    int d = RemoteConfig::levelGiftDropCountDown;
    if (d == 0) return false;
    if (d == 1 || d == -1) return true;  // also keeps INT_MIN % -1 out
    return attempt.currentLevel % d == 0;
}

bool MainModel::CanShowInterstitialNextLevel() {
    return GetMapLevel() >= RemoteConfig::levelShowInterstitialNextLevel;
}
bool MainModel::CanShowInterstitialReplay() {
    return GetMapLevel() >= RemoteConfig::levelShowInterstitialReplay;
}
bool MainModel::CanShowInterstitialBackHome() {
    return GetMapLevel() >= RemoteConfig::levelShowInterstitialBackHome;
}
bool MainModel::CanShowInterstitialRetry() {
    return attempt.levelPauseRetryCount >= RemoteConfig::countShowInterstitialRetry;
}

}  // namespace hexpop

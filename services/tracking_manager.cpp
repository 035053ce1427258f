#include "services/tracking_manager.h"

namespace hexpop {

void TrackingManager::LoadingStart() {}
void TrackingManager::LoadingEnd() {}

void TrackingManager::StartLevel(int) {}
void TrackingManager::StartChallengeLevel(int) {}

void TrackingManager::BehaviourShootLevel1(int) {}
void TrackingManager::BehaviourSwitchBubbles(int) {}
void TrackingManager::BehaviourSwitchBubblesLV2(int) {}
void TrackingManager::BehaviourLV2SwitchFirst() {}
void TrackingManager::BehaviourChangeBullet(int, const std::string&) {}
void TrackingManager::BehaviourClickOtherBullet(int) {}
void TrackingManager::BehaviourClickBuyBombLV3() {}
void TrackingManager::BehaviourUseBullet(int, const std::string&) {}
void TrackingManager::BehaviourUseBulletCount(int, const std::string&, int) {}
void TrackingManager::ImpressionClickBomb() {}
void TrackingManager::ImpressionClickRainbow() {}
void TrackingManager::ImpressionClickLightning() {}
void TrackingManager::ImpressionClickBeam() {}
void TrackingManager::ImpressionUseBomb() {}
void TrackingManager::ImpressionUseRainbow() {}
void TrackingManager::ImpressionUseLightning() {}
void TrackingManager::ImpressionUseBeam() {}

void TrackingManager::CompleteLevel(int) {}
void TrackingManager::FailLevel(int) {}
void TrackingManager::CompleteChallengeLevel(int) {}
void TrackingManager::WinStarCount(int, int) {}
void TrackingManager::RetryLevel(int) {}
void TrackingManager::ReplayLevel(int) {}
void TrackingManager::BackHomeFromLevel(int) {}
void TrackingManager::NextLevel(int) {}
void TrackingManager::LevelReplay(int) {}
void TrackingManager::RetryChallengeLevel(int) {}
void TrackingManager::ReplayChallengeLevel(int) {}
void TrackingManager::BackHomeFromChallengeLevel(int) {}
void TrackingManager::BehaviourNextLevel(int) {}
void TrackingManager::BehaviourPauseLevel(int) {}
void TrackingManager::ImpressionPauseReplay(int) {}
void TrackingManager::ImpressionPauseBackHome(int) {}
void TrackingManager::ImpressionBuyBomb() {}
void TrackingManager::ImpressionBuyRainbow() {}
void TrackingManager::ImpressionBuyLightning() {}
void TrackingManager::ImpressionBuyBeam() {}
void TrackingManager::ImpressionOpenGiftProgress() {}
void TrackingManager::WatchAds3Moves() {}
void TrackingManager::WatchAdsChallenge3Moves() {}
void TrackingManager::WatchAdsRevive(int) {}
void TrackingManager::WatchAdsChallengeRevive(int) {}
void TrackingManager::WatchAdsGamesceneRewardedCoin() {}
void TrackingManager::WatchAdsChallengeGamesceneRewardedCoin() {}
void TrackingManager::BehaviourWatchAdsBombLV3() {}
void TrackingManager::WatchAdsBooster() {}
void TrackingManager::WatchAdsChallengeBooster() {}
void TrackingManager::ShowInterstitial(const std::string&) {}
void TrackingManager::InterstitialShow() {}
void TrackingManager::InterstitialComplete() {}
void TrackingManager::VideoRewardShow() {}
void TrackingManager::VideoRewardComplete() {}
void TrackingManager::AdsImpression(const engine::AdImpression&) {}

}  // namespace hexpop

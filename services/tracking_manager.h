#pragma once
// Analytics calls of the game (the sinks come with the analytics work; the bodies are empty
// until then).

#include <string>

#include "platform/ad_service.h"

namespace hexpop {

class TrackingManager {
  public:
    /// The loading screen appeared, and its bar reached the end.
    static void LoadingStart();
    static void LoadingEnd();
    /// A map level was started.
    static void StartLevel(int level);
    /// A challenge level was started (1-based step of the challenge).
    static void StartChallengeLevel(int challengeStep);
    // Launcher: shots, swaps and boosters (map levels, booster names in upper case).
    static void BehaviourShootLevel1(int count);
    static void BehaviourSwitchBubbles(int level);
    static void BehaviourSwitchBubblesLV2(int count);
    static void BehaviourLV2SwitchFirst();
    static void BehaviourChangeBullet(int level, const std::string& bulletType);
    static void BehaviourClickOtherBullet(int level);
    static void BehaviourClickBuyBombLV3();
    static void BehaviourUseBullet(int level, const std::string& bulletType);
    static void BehaviourUseBulletCount(int level, const std::string& bulletType, int count);
    static void ImpressionClickBomb();
    static void ImpressionClickRainbow();
    static void ImpressionClickLightning();
    static void ImpressionClickBeam();
    static void ImpressionUseBomb();
    static void ImpressionUseRainbow();
    static void ImpressionUseLightning();
    static void ImpressionUseBeam();
    // Level flow, result screen, exits and in-level offers.
    static void CompleteLevel(int level);
    static void FailLevel(int level);
    static void CompleteChallengeLevel(int challengeStep);
    static void WinStarCount(int level, int count);
    static void RetryLevel(int level);
    static void ReplayLevel(int level);
    static void BackHomeFromLevel(int level);
    static void NextLevel(int level);
    static void LevelReplay(int level);
    static void RetryChallengeLevel(int challengeStep);
    static void ReplayChallengeLevel(int challengeStep);
    static void BackHomeFromChallengeLevel(int challengeStep);
    static void BehaviourNextLevel(int level);
    static void BehaviourPauseLevel(int level);
    static void ImpressionPauseReplay(int level);
    static void ImpressionPauseBackHome(int level);
    static void ImpressionBuyBomb();
    static void ImpressionBuyRainbow();
    static void ImpressionBuyLightning();
    static void ImpressionBuyBeam();
    static void ImpressionOpenGiftProgress();
    static void WatchAds3Moves();
    static void WatchAdsChallenge3Moves();
    static void WatchAdsRevive(int turn);
    static void WatchAdsChallengeRevive(int turn);
    // Videos for coins in a level, and for a booster before one.
    static void WatchAdsGamesceneRewardedCoin();
    static void WatchAdsChallengeGamesceneRewardedCoin();
    static void BehaviourWatchAdsBombLV3();
    static void WatchAdsBooster();
    static void WatchAdsChallengeBooster();
    // Ads: an interstitial requested and shown at a placement, the shows and completions of
    // interstitials and rewarded videos, and the network's impression data.
    static void ShowInterstitial(const std::string& placement);
    static void InterstitialShow();
    static void InterstitialComplete();
    static void VideoRewardShow();
    static void VideoRewardComplete();
    static void AdsImpression(const engine::AdImpression& impression);
};

}  // namespace hexpop

#pragma once
// TrackingManager: reports what the player does to the analytics and the attribution service.
// Every operation queues its event(s) and returns; the "tracking" object (made on first use,
// kept across scenes) sends them once the app services are ready, one event per service per
// frame, oldest first. Names and parameters are the catalogue's (tracking_events.cpp).

#include <string>

#include "platform/ad_service.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "services/tracking_queue.h"

namespace hexpop {

class TrackingManager : public engine::Cloneable<TrackingManager> {
  public:
    /// The parameter of the level events: an integer for analytics, its decimal text for attribution.
    static constexpr const char* PARAM_GAME_LEVEL = "game_level";
    /// The mediation platform named in ad impressions.
    static constexpr const char* kAdPlatform = "hexpop-mediation";

    // ---- The catalogue.
    /// The loading screen appeared, and its bar reached the end.
    static void LoadingStart();
    static void LoadingEnd();
    // Level play (map levels).
    static void StartLevel(int level);
    static void CompleteLevel(int level);
    static void FailLevel(int level);
    static void InterruptLevel(int level);
    static void WinStarCount(int level, int count);
    static void RetryLevel(int level);
    static void ReplayLevel(int level);
    static void BackHomeFromLevel(int level);
    static void NextLevel(int level);
    static void LevelReplay(int level);
    static void ImpressionPauseReplay(int level);
    static void ImpressionPauseBackHome(int level);
    // Challenge mode (1-based step of the challenge).
    static void StartChallengeLevel(int challengeStep);
    static void CompleteChallengeLevel(int challengeStep);
    static void RetryChallengeLevel(int challengeStep);
    static void ReplayChallengeLevel(int challengeStep);
    static void BackHomeFromChallengeLevel(int challengeStep);
    static void ChallengeClaim();
    static void ImpressionOpenChallenge();
    // Early-level behaviour: shots, swaps, pauses and boosters (booster names in upper case).
    static void BehaviourShootLevel1(int count);
    static void BehaviourNextLevel(int level);
    static void BehaviourPauseLevel(int level);
    static void BehaviourSwitchBubbles(int level);
    static void BehaviourSwitchBubblesLV2(int count);
    static void BehaviourLV2SwitchFirst();
    static void BehaviourChangeBullet(int level, const std::string& bulletType);
    static void BehaviourClickOtherBullet(int level);
    static void BehaviourClickBuyBombLV3();
    static void BehaviourWatchAdsBombLV3();
    static void BehaviourUseBullet(int level, const std::string& bulletType);
    static void BehaviourUseBulletCount(int level, const std::string& bulletType, int count);
    static void BehaviourClickGift(int level);
    static void BehaviourGiftClaim(int level);
    static void BehaviourGiftClaimX3(int level);
    // Impressions: boosters, screens and items.
    static void ImpressionClickBomb();
    static void ImpressionClickRainbow();
    static void ImpressionClickLightning();
    static void ImpressionClickBeam();
    static void ImpressionBuyBomb();
    static void ImpressionBuyRainbow();
    static void ImpressionBuyLightning();
    static void ImpressionBuyBeam();
    static void ImpressionUseBomb();
    static void ImpressionUseRainbow();
    static void ImpressionUseLightning();
    static void ImpressionUseBeam();
    static void ImpressionOpenGiftProgress();
    static void ImpressionOpenPiggy();
    static void ImpressionOpenQuest();
    static void ImpressionOpenSpin();
    static void ImpressionOpenRescue();
    static void ImpressionOpenRewardedAds();
    static void ImpressionSpin();
    static void ImpressionOpenGiftDrop();
    static void ImpressionOpenBonusGift3Stars();
    static void ImpressionOpenTreasure();
    static void TreasureOpen();
    static void ImpressionInAppReview();
    static void ImpressionLuckySpinProgress(int index);
    static void ImpressionLuckySpin(int count);
    /// A lucky spin stopped on wheel slot `index` (0..7).
    static void ImpressionLuckySpinReward(int index);
    static void DailyRewardClaim(int day);
    static void QuestClaim(int count);
    // Rewarded videos watched to the end (sent by the reward action).
    static void WatchAds3Moves();
    static void WatchAdsChallenge3Moves();
    static void WatchAdsRevive(int turn);
    static void WatchAdsChallengeRevive(int turn);
    static void WatchAdsBooster();
    static void WatchAdsChallengeBooster();
    static void WatchAdsPiggy();
    static void WatchAdsHomeRewardedCoin();
    static void WatchAdsHomeRewardedCoinSpecial();
    static void WatchAdsGamesceneRewardedCoin();
    static void WatchAdsChallengeGamesceneRewardedCoin();
    static void WatchAdsLuckySpin(int count);
    static void WatchAdsGiftProgressClaimX3();
    static void WatchAdsDailyRewardClaimX2();
    static void WatchAdsGiftDrop();
    static void WatchAdsBonusGift3Stars(int count);
    static void WatchAdsTreasureKeys(int value);
    static void WatchAdsTreasureClaimX2();
    // Ads: an interstitial requested and shown at a placement, the shows and completions of
    // interstitials and rewarded videos, and the network's impression data.
    static void ShowInterstitial(const std::string& placement);
    static void InterstitialShow();
    static void InterstitialComplete();
    static void VideoRewardShow();
    static void VideoRewardComplete();
    static void AdsImpression(const engine::AdImpression& impression);

    // ---- The queues.
    /// Queues one event for each service (nothing while the player has opted out).
    static void Report(QueuedAnalyticsEvent analytics, QueuedAttributionEvent attribution);
    static void ReportAnalytics(QueuedAnalyticsEvent event);
    static void ReportAttribution(QueuedAttributionEvent event);
    static const TrackingQueues& queues() { return s_queues; }
    /// Sends the oldest event of each queue (what the sending routine does once per frame).
    static void SendNext();

    // ---- The player's choice and the install id.
    static bool IsCollecting();
    /// Off: both services stop and delete what they hold, the queues empty and the install id is
    /// forgotten. On: a new install id is made and reporting resumes.
    static void SetCollecting(bool on);
    /// The random id of this installation, made when first asked for ("" while opted out).
    static std::string InstallId();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    static void EnsureInstance();
    static void ApplyChoiceToServices();
    engine::Routine Sending();

    static inline HubState<TrackingQueues> s_queues;
};

}  // namespace hexpop

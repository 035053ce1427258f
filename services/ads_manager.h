#pragma once
// AdsManager: rewarded videos, interstitials and the bottom banner through the ad mediation
// service (platform/ad_service.h). One persistent instance, made with the loading scene; the game
// calls the static operations, which also behave when there is no instance or no service: a video
// raises the notice "No Video ads are available at the moment", an interstitial runs its action
// at once, the banner does nothing.
//
// What a caller can rely on: ShowVideoReward's action runs once, after the video closed, and only
// when it granted its reward; ShowInterstitial's action always runs exactly once. A video or an
// interstitial that does not open within kShowGuardSeconds releases the caller.

#include <functional>
#include <string>
#include <vector>

#include "hubs/hub_state.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"

namespace engine {
class AdMediationService;
}

namespace hexpop {

class AdsManager : public engine::Cloneable<AdsManager> {
  public:
    static constexpr float kShowGuardSeconds = 3;
    static constexpr float kInterstitialReloadSeconds = 5;
    static constexpr float kBannerRetrySeconds = 0.5f;
    static constexpr int kResumeDelayFrames = 5;

    /// Makes the manager on a new persistent object unless one exists; returns the running one.
    static AdsManager* Create();
    /// The running instance, or null.
    static AdsManager* Instance() { return s_state.instance; }

    /// Plays a rewarded video; `doAction` runs after it closed with its reward granted.
    static void ShowVideoReward(std::function<void()> doAction);
    /// Shows an interstitial for placement `location` when the rules allow; `doAction` (may be
    /// empty) runs exactly once: at once, or when the interstitial closed or failed.
    static void ShowInterstitial(const std::string& location, std::function<void()> doAction = {});
    static void ShowBanner();
    static void HideBanner();
    /// Asks for an interstitial now when none is ready or waiting to reload (a level starting).
    static void PreloadInterstitial();

    /// Placements asked for since process start (or the last hub reset), in order, shown or not.
    static const std::vector<std::string>& requestedInterstitials() { return s_state.requested; }
    /// Raised when a rewarded video closed without granting its reward: it sends neither the
    /// reward nor the notice, so an offer that disabled its buttons listens here to restore them.
    static inline HubEvent<> videoClosedWithoutRewardEvent;

    // Settings: the mediation app key per platform (the running platform's is used, an empty
    // one elsewhere). Empty unless the build configures one.
    std::string m_androidAppKey;
    std::string m_iOSAppKey;

    // State.
    bool m_ready = false;
    bool m_adsShowing = false;
    bool m_rewarded = false;
    std::function<void()> m_doAction;
    bool m_resumeFromAds = false;
    float m_lastTimeShowInterstitial = -1;  ///< seconds since process start; −1 before the first
    bool m_bannerReady = false;

    /// Subscribed to SystemController::initAdsEvent.
    void OnInit();
    /// The application went to the background (true) or came back.
    void OnApplicationPause(bool paused);

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    enum class Showing { None, Video, Interstitial };
    struct Statics {
        AdsManager* instance = nullptr;
        std::vector<std::string> requested;
    };
    static HubState<Statics> s_state;

    void Register();
    void PlayVideo(std::function<void()> doAction);
    void RequestInterstitial(const std::string& location, std::function<void()> doAction);
    bool InterstitialAllowed() const;
    void LoadInterstitial();
    void LoadBanner();

    void OnSdkInitialized();
    void OnVideoOpened();
    void OnVideoRewarded();
    void OnVideoClosed();
    void OnVideoShowFailed();
    void OnInterstitialOpened();
    void OnInterstitialClosed();
    void OnInterstitialShowFailed(const std::string& description);
    void OnInterstitialLoadFailed();
    void OnBannerLoaded();
    void OnBannerLoadFailed(const std::string& description);
    void OnGuard();

    /// Takes the pending action; the caller runs it (after its own state is settled).
    std::function<void()> TakeAction();
    /// Loads an interstitial now, in place of a pending reload.
    void LoadNextInterstitial();
    void StartResumeDelay();
    void MuteForAd();
    void RestoreSound();
    engine::Routine Guard();
    engine::Routine ReloadInterstitialLater();
    engine::Routine RetryBannerLater();
    engine::Routine ResumeDelay();

    Showing showing_ = Showing::None;  ///< which request the callbacks answer
    engine::RoutineHandle guard_, interstitialReload_, bannerRetry_, resumeDelay_;
    engine::Subscription init_, pause_;
    bool initialising_ = false;
    bool bannerWanted_ = false;  ///< a scene asked for the banner (shown once it has loaded)
};

// Out of the class: the struct's member initializers are not usable inside it.
inline HubState<AdsManager::Statics> AdsManager::s_state;

}  // namespace hexpop

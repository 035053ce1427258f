/*
 * Runs one full-screen ad at a time and hands control back to the game when it ends. A request
 * stores its action, marks its kind in showing_ and starts a guard timer; a service callback or
 * the guard then clears that state, restores the sound and takes the action out. Callbacks that
 * don't match showing_ belong to a request already released. Loading starts when the service
 * reports its initialisation complete, and failed interstitial and banner loads are retried on
 * timers. m_resumeFromAds keeps the return from an ad from being answered with another one.
 */
#include "services/ads_manager.h"

#include <utility>

#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "hubs/system_controller.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "platform/ad_service.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "services/app_open_ad_manager.h"
#include "services/sound_manager.h"
#include "services/tracking_manager.h"

namespace hexpop {

namespace {
// May be null, so the callers test the result before they use it.
engine::AdMediationService* Sdk() { return engine::AdServices::Mediation(); }
bool OnIos() { return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer; }
void NoVideo() { MainController::ShowNotice(GameConstant::MESSAGE_NO_ADS); }
}  // namespace

AdsManager* AdsManager::Create() {
    if (s_state.instance) return s_state.instance;
    auto* object = engine::GameObject::Create("AdsManager");
    engine::DontDestroyOnLoad(object);
    // Ready at once, even when made while a scene is being built (Awake then comes later).
    object->AddComponent<AdsManager>()->Register();
    return s_state.instance;
}

void AdsManager::Awake() { Register(); }

// Reached from both Create and Awake, so a second call on the running instance must change
// nothing. A different component that finds the place taken removes itself.
void AdsManager::Register() {
    if (s_state.instance == this) return;
    if (s_state.instance) {
        engine::Debug::LogWarning("AdsManager: one already runs; the new one is removed");
        engine::Destroy(this);
        return;
    }
    s_state.instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    // Both subscriptions hold this reference instead of a bare pointer, so an event raised after
    // the component is destroyed does nothing.
    engine::Ref<AdsManager> self(this);
    init_ = SystemController::initAdsEvent.Subscribe([self] {
        if (self) self->OnInit();
    });
    pause_ = engine::Application::pauseChanged().Subscribe([self](bool paused) {
        if (self && s_state.instance == self.get()) self->OnApplicationPause(paused);
    });
}

void AdsManager::OnDestroy() {
    // A rejected duplicate gets here as well and must not clear the running instance.
    if (s_state.instance != this) return;
    init_.Reset();
    pause_.Reset();
    s_state.instance = nullptr;
}

void AdsManager::Update() {
    // A hub reset with the engine still running (the tools between levels) leaves an old one.
    if (s_state.instance != this) return;
    // Unscaled time keeps the service ticking while the game's time scale is zero.
    if (engine::AdMediationService* sdk = Sdk()) sdk->Update(engine::Time::unscaledDeltaTime());
}

// --- start-up ---

void AdsManager::OnInit() {
    engine::AdMediationService* sdk = Sdk();
    if (!sdk) {
        engine::Debug::Log("=========ADS:: no ad service; no ads this run");
        return;
    }
    // The init event may be raised again; neither a running nor a finished initialisation is
    // repeated.
    if (initialising_ || m_ready) return;
    initialising_ = true;
    engine::Ref<AdsManager> self(this);
    // Each callback finds the manager through its reference: the service may outlive it.
    auto on = [self](void (AdsManager::*handler)()) {
        // Turns a member function pointer into a plain callback that checks the reference at each
        // call.
        return [self, handler] {
            if (self) (self.get()->*handler)();
        };
    };
    auto onText = [self](void (AdsManager::*handler)(const std::string&)) {
        return [self, handler](const std::string& text) {
            if (self) (self.get()->*handler)(text);
        };
    };
    engine::AdMediationCallbacks callbacks;
    callbacks.initializationCompleted = on(&AdsManager::OnSdkInitialized);
    // Tracking needs nothing from the manager, so this one captures no reference and reports even
    // after the manager is gone.
    callbacks.impression = [](const engine::AdImpression& impression) {
        TrackingManager::AdsImpression(impression);
    };
    callbacks.rewardedVideoOpened = on(&AdsManager::OnVideoOpened);
    callbacks.rewardedVideoRewarded = on(&AdsManager::OnVideoRewarded);
    callbacks.rewardedVideoClosed = on(&AdsManager::OnVideoClosed);
    callbacks.rewardedVideoLoadFailed = [](const std::string&) {};  // the service reloads by itself
    callbacks.rewardedVideoShowFailed = [self](const std::string&) {
        if (self) self->OnVideoShowFailed();
    };
    callbacks.interstitialOpened = on(&AdsManager::OnInterstitialOpened);
    callbacks.interstitialClosed = on(&AdsManager::OnInterstitialClosed);
    callbacks.interstitialLoadFailed = [self](const std::string&) {
        if (self) self->OnInterstitialLoadFailed();
    };
    callbacks.interstitialShowFailed = onText(&AdsManager::OnInterstitialShowFailed);
    callbacks.bannerLoaded = on(&AdsManager::OnBannerLoaded);
    callbacks.bannerLoadFailed = onText(&AdsManager::OnBannerLoadFailed);
    // Set before Init, so a completion reported during that call still finds its handler.
    sdk->SetCallbacks(std::move(callbacks));

    sdk->SetNetworkTracking(true);
    m_adsShowing = m_ready = m_bannerReady = false;
    const engine::RuntimePlatform platform = engine::Application::platform();
    // The std::string() branch makes the whole expression a temporary, a copy of the chosen key;
    // binding it to a const reference keeps it alive until the function ends.
    const std::string& key = platform == engine::RuntimePlatform::Android        ? m_androidAppKey
                             : platform == engine::RuntimePlatform::IPhonePlayer ? m_iOSAppKey
                                                                                 : std::string();
    sdk->Init(key, engine::kRewardedVideoUnit | engine::kInterstitialUnit | engine::kBannerUnit);
}

void AdsManager::OnSdkInitialized() {
    engine::Debug::Log("=========ADS:: SdkInitializationCompletedEvent...");
    initialising_ = false;
    m_ready = true;
    LoadInterstitial();
    if (RemoteConfig::values.showAdBanner) LoadBanner();
}

// --- banner ---

void AdsManager::ShowBanner() {
    AdsManager* ads = Instance();
    if (!ads || !RemoteConfig::values.showAdBanner) return;
    // The scenes ask as they start, usually before the banner has loaded: it shows when it has.
    ads->bannerWanted_ = true;
    if (engine::AdMediationService* sdk = Sdk(); sdk && ads->m_bannerReady) sdk->ShowBanner();
}

void AdsManager::HideBanner() {
    AdsManager* ads = Instance();
    if (!ads || !RemoteConfig::values.showAdBanner) return;
    // Withdraws the request even when no banner has loaded yet, so OnBannerLoaded will not show
    // one that arrives later.
    ads->bannerWanted_ = false;
    if (engine::AdMediationService* sdk = Sdk(); sdk && ads->m_bannerReady) sdk->HideBanner();
}

void AdsManager::LoadBanner() {
    engine::AdMediationService* sdk = Sdk();
    if (!sdk || m_bannerReady || !RemoteConfig::values.showAdBanner) return;
    engine::Debug::Log("=========ADS:: BANNER LOADING...");
    sdk->LoadBanner();
}

void AdsManager::OnBannerLoaded() {
    engine::Debug::Log("=========ADS:: BANNER LOADED");
    // Must come before the call below, because ShowBanner reaches the service only when this flag
    // is set.
    m_bannerReady = true;
    if (bannerWanted_) ShowBanner();
}

void AdsManager::OnBannerLoadFailed(const std::string& description) {
    engine::Debug::Log("=========ADS:: BANNER LOAD FAIL::" + description);
    // Further failures during a pending retry do not start a second one.
    if (!bannerRetry_) bannerRetry_ = StartRoutine(RetryBannerLater());
}

engine::Routine AdsManager::RetryBannerLater() {
    co_await engine::WaitForSecondsRealtime(kBannerRetrySeconds);
    LoadBanner();
}

// --- interstitials ---

void AdsManager::ShowInterstitial(const std::string& location, std::function<void()> doAction) {
    // Recorded before any check, so the list also holds requests that were refused or made without
    // a manager.
    s_state.requested.push_back(location);
    if (AdsManager* ads = Instance()) {
        ads->RequestInterstitial(location, std::move(doAction));
        return;
    }
    if (doAction) doAction();
}

bool AdsManager::InterstitialAllowed() const {
    engine::AdMediationService* sdk = Sdk();
    if (!sdk || m_adsShowing) return false;
    // Whatever the placement: the earliest level of every placement must have been reached.
    if (!MainModel::CanShowInterstitialNextLevel() || !MainModel::CanShowInterstitialReplay() ||
        !MainModel::CanShowInterstitialBackHome())
        return false;
    if (!sdk->IsInterstitialReady()) return false;
    const int spacing = RemoteConfig::values.interstitialTimes.GetTime(MainModel::GetMapLevel());
    // The comparison is strict, and the first request measures from -1: with a spacing of 30 the
    // first interstitial is allowed once more than 29 seconds have passed since the start.
    return engine::Time::realtimeSinceStartup() - m_lastTimeShowInterstitial > static_cast<float>(spacing);
}

void AdsManager::RequestInterstitial(const std::string& location, std::function<void()> doAction) {
    if (!InterstitialAllowed()) {
        if (doAction) doAction();
        return;
    }
    // All state and the guard are in place before the service is called, so a callback that
    // arrives during that call finds the request it belongs to.
    m_doAction = std::move(doAction);
    m_adsShowing = m_resumeFromAds = true;
    showing_ = Showing::Interstitial;
    MuteForAd();
    StopRoutine(guard_);
    guard_ = StartRoutine(Guard());
    // Needs no null test: InterstitialAllowed returned true, which requires a service.
    Sdk()->ShowInterstitial(location);
    TrackingManager::ShowInterstitial(location);
}

void AdsManager::PreloadInterstitial() {
    AdsManager* ads = Instance();
    engine::AdMediationService* sdk = Sdk();
    // Before m_ready there is nothing to do, since OnSdkInitialized loads the first one itself; a
    // pending reload is left to finish its wait.
    if (!ads || !sdk || !ads->m_ready || ads->interstitialReload_ || sdk->IsInterstitialReady()) return;
    ads->LoadInterstitial();
}

void AdsManager::LoadInterstitial() {
    if (engine::AdMediationService* sdk = Sdk()) sdk->LoadInterstitial();
}

void AdsManager::OnInterstitialOpened() {
    // Once open, an ad may run far longer than the guard's 3 seconds. A late open from a released
    // request must not stop the guard of a video asked for since.
    if (showing_ == Showing::Interstitial) StopRoutine(guard_);
    TrackingManager::InterstitialShow();
}

void AdsManager::OnInterstitialClosed() {
    // Set for late closes too, so the spacing counts from the last interstitial the player really
    // saw.
    m_lastTimeShowInterstitial = engine::Time::realtimeSinceStartup();
    if (showing_ != Showing::Interstitial) {
        // A late close after the guard released the caller: no action is left to run.
        LoadNextInterstitial();
        TrackingManager::InterstitialComplete();
        return;
    }
    StopRoutine(guard_);
    LoadNextInterstitial();
    m_adsShowing = false;
    showing_ = Showing::None;
    StartResumeDelay();
    RestoreSound();
    // Moved into a local after the state is reset, so the action may ask for another ad: its
    // request is not refused by m_adsShowing, and storing a new action does not overwrite the one
    // running.
    std::function<void()> action = TakeAction();
    if (action) action();
    TrackingManager::InterstitialComplete();
}

void AdsManager::OnInterstitialShowFailed(const std::string& description) {
    engine::Debug::Log("=========ADS:: INTERSTITIAL SHOW FAILED :: " + description);
    if (showing_ != Showing::Interstitial) {
        LoadNextInterstitial();
        return;
    }
    StopRoutine(guard_);
    // No ad covered the game, so there is no return to ignore and the flag drops at once, without
    // the frame delay. The last-show time stays as it was, so a failure does not use up the
    // spacing.
    m_adsShowing = m_resumeFromAds = false;
    showing_ = Showing::None;
    StopRoutine(resumeDelay_);
    RestoreSound();
    std::function<void()> action = TakeAction();
    if (action) action();
    LoadNextInterstitial();
}

void AdsManager::OnInterstitialLoadFailed() {
    // A failure during the 5-second wait adds no second reload.
    if (!interstitialReload_) interstitialReload_ = StartRoutine(ReloadInterstitialLater());
}

engine::Routine AdsManager::ReloadInterstitialLater() {
    co_await engine::WaitForSecondsRealtime(kInterstitialReloadSeconds);
    LoadInterstitial();
}

// --- rewarded videos ---

void AdsManager::ShowVideoReward(std::function<void()> doAction) {
    if (AdsManager* ads = Instance()) {
        ads->PlayVideo(std::move(doAction));
        return;
    }
    NoVideo();
}

void AdsManager::PlayVideo(std::function<void()> doAction) {
    engine::AdMediationService* sdk = Sdk();
    // A refused request drops its action without running it; the player gets the notice instead.
    if (!sdk || !m_ready || m_adsShowing || !sdk->IsRewardedVideoAvailable()) {
        engine::Debug::Log("=========ADS:: REWARDED VIDEO NOT READY");
        NoVideo();
        return;
    }
    m_doAction = std::move(doAction);
    m_adsShowing = m_resumeFromAds = true;
    // Cleared for each request, so a grant left from an earlier video cannot pay out for this one.
    m_rewarded = false;
    showing_ = Showing::Video;
    MuteForAd();
    StopRoutine(guard_);
    guard_ = StartRoutine(Guard());
    sdk->ShowRewardedVideo("DefaultRewardedVideo");
}

void AdsManager::OnVideoOpened() {
    if (showing_ == Showing::Video) StopRoutine(guard_);
    TrackingManager::VideoRewardShow();
}

void AdsManager::OnVideoRewarded() {
    // The grant has to arrive before the close, because OnVideoClosed decides from this flag and
    // also clears showing_.
    if (showing_ == Showing::Video) m_rewarded = true;
}

void AdsManager::OnVideoClosed() {
    if (showing_ != Showing::Video) return;  // the guard released the caller already
    StopRoutine(guard_);                     // a pending interstitial reload goes on
    m_adsShowing = false;
    showing_ = Showing::None;
    StartResumeDelay();
    RestoreSound();
    // Taken before the reward test, so closing without a reward discards the action and it cannot
    // run with a later ad.
    std::function<void()> action = TakeAction();
    if (!m_rewarded) {
        videoClosedWithoutRewardEvent.Raise();
        return;
    }
    m_rewarded = false;
    if (action) action();
    TrackingManager::VideoRewardComplete();
}

void AdsManager::OnVideoShowFailed() {
    if (showing_ != Showing::Video) return;
    StopRoutine(guard_);
    m_adsShowing = m_resumeFromAds = false;
    showing_ = Showing::None;
    StopRoutine(resumeDelay_);
    RestoreSound();
    // The result is ignored on purpose: this empties m_doAction without running it, as no reward
    // was earned.
    TakeAction();
    NoVideo();
}

// --- the guard, the resume delay, sound ---

engine::Routine AdsManager::Guard() {
    co_await engine::WaitForSecondsRealtime(kShowGuardSeconds);
    OnGuard();
}

void AdsManager::OnGuard() {
    // Resetting showing_ marks the request as released, so its late callbacks are recognised. The
    // old value decides the outcome: an interstitial's action still runs, while a video's is
    // dropped in favour of the notice.
    const Showing was = std::exchange(showing_, Showing::None);
    engine::Debug::Log("=========ADS:: AD DID NOT OPEN; THE GAME GOES ON");
    m_adsShowing = false;
    // The ad may still come up late; its return should not count as the player's.
    StartResumeDelay();
    RestoreSound();
    std::function<void()> action = TakeAction();
    if (was == Showing::Interstitial) {
        LoadNextInterstitial();
        if (action) action();
    } else if (was == Showing::Video) {
        NoVideo();
    }
}

// Exchanging with null empties the member in the same step, so a second taker gets an empty
// function and no action runs twice.
std::function<void()> AdsManager::TakeAction() { return std::exchange(m_doAction, nullptr); }

void AdsManager::LoadNextInterstitial() {
    // Without this the waiting reload would fire later and ask for a second load.
    StopRoutine(interstitialReload_);
    LoadInterstitial();
}

void AdsManager::StartResumeDelay() {
    m_resumeFromAds = true;
    // A newer ad restarts the count; the older routine would otherwise clear the flag too early.
    StopRoutine(resumeDelay_);
    resumeDelay_ = StartRoutine(ResumeDelay());
}

engine::Routine AdsManager::ResumeDelay() {
    // Counted by frame number: a routine started in an Update resumes in that frame's routine pass.
    const long until = engine::Time::frameCount() + kResumeDelayFrames;
    co_await engine::WaitUntil([until] { return engine::Time::frameCount() >= until; });
    m_resumeFromAds = false;
}

// Changes sound on iOS and nowhere else. The close, show-failure and guard paths of a current
// request each call RestoreSound, and a new way to end an ad must do so too.
void AdsManager::MuteForAd() {
    if (!OnIos()) return;
    SoundManager::MuteMusic(true, false);
    SoundManager::MuteSound(true, false);
}

void AdsManager::RestoreSound() {
    if (!OnIos()) return;
    SoundManager::MuteMusic(false, false);
    SoundManager::MuteSound(false, false);
}

// --- pause and resume ---

void AdsManager::OnApplicationPause(bool paused) {
    // The manager is made with the loading scene's services, so they exist by now.
    if (engine::AdMediationService* sdk = Sdk()) sdk->SetPaused(paused);
    // Coming back from an ad also raises a resume, which must not bring up another ad.
    if (paused || m_resumeFromAds) return;
    // Without an app-open manager its setting keeps its default (app-open ads, so nothing shows).
    AppOpenAdManager* appOpen = AppOpenAdManager::instance();
    if (!appOpen || appOpen->ConfigResumeApp) {
        AppOpenAdManager::ShowAdIfAvailable();
    } else {
        // Passes no action, since nothing waits for this ad, and the usual level and spacing rules
        // still apply.
        ShowInterstitial("resume");
    }
}

}  // namespace hexpop

#pragma once
// What the game needs of an ad network: a mediation service (rewarded videos, interstitials, a
// bottom banner, impression data) and an app-open ad service (one full-screen ad on start and on
// return, from a ladder of ad units). app/ chooses the services; without one there are no ads.
//
// Threading: a service does its work wherever it likes, but every callback runs on the main
// thread, from Update() (the game calls it once per frame) or from the frames of a full-screen ad
// the service put up. A callback never runs from inside the call that caused it, so the caller
// has finished updating its own state before the answer arrives.

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// One paid impression, as the network reports it (revenue in `currency`, `precision` says how
/// exact the figure is: "exact", "estimated", "publisher_defined", "house" …).
struct AdImpression {
    std::string network;
    std::string adUnit;
    std::string format;  ///< "REWARDED", "INTERSTITIAL", "BANNER", "APP_OPEN"
    std::string placement;
    double revenue = 0;
    std::string currency = "USD";
    std::string precision;
};

/// The ad units a mediation service is initialised for.
enum AdUnitMask : unsigned { kRewardedVideoUnit = 1, kInterstitialUnit = 2, kBannerUnit = 4 };

/// The callbacks of a mediation service; any may be left empty. A failure carries the network's
/// description of what went wrong.
struct AdMediationCallbacks {
    std::function<void()> initializationCompleted;
    std::function<void(const AdImpression&)> impression;

    std::function<void()> rewardedVideoOpened;
    std::function<void()> rewardedVideoRewarded;  ///< the player has earned the reward
    std::function<void()> rewardedVideoClosed;
    std::function<void(const std::string& description)> rewardedVideoLoadFailed;
    std::function<void(const std::string& description)> rewardedVideoShowFailed;

    std::function<void()> interstitialLoaded;
    std::function<void()> interstitialOpened;
    std::function<void()> interstitialClosed;
    std::function<void(const std::string& description)> interstitialLoadFailed;
    std::function<void(const std::string& description)> interstitialShowFailed;

    std::function<void()> bannerLoaded;
    std::function<void(const std::string& description)> bannerLoadFailed;
};

class AdMediationService {
  public:
    virtual ~AdMediationService() = default;
    /// Replaces the callbacks (before Init).
    virtual void SetCallbacks(AdMediationCallbacks callbacks) = 0;
    /// Lets the service follow the network state (it stops loading while offline).
    virtual void SetNetworkTracking(bool track) = 0;
    /// Starts the service for `units`; initializationCompleted follows. Rewarded videos then load
    /// (and reload after each show) by themselves.
    virtual void Init(const std::string& appKey, unsigned units) = 0;
    /// The application went to the background (true) or came back.
    virtual void SetPaused(bool paused) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    /// Shows a loaded rewarded video: opened, then rewarded (when the player earned it), then
    /// closed; or show-failed.
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    /// Shows the loaded interstitial: opened, then closed; or show-failed.
    virtual void ShowInterstitial(const std::string& placement) = 0;

    /// Loads a standard banner for the bottom of the screen: bannerLoaded or bannerLoadFailed.
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    /// Runs timers and delivers the callbacks that are due; main thread, once per frame.
    virtual void Update(float realSeconds) = 0;
};

/// The callbacks of one app-open ad's show.
struct AppOpenShowCallbacks {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(const std::string& message)> failed;
};

class AppOpenAdService {
  public:
    virtual ~AppOpenAdService() = default;
    /// Starts the service; `done` follows on the main thread.
    virtual void Init(std::function<void()> done) = 0;
    /// Requests an ad of `adUnitId`: `done(true, "")` when one is loaded and held, or
    /// `done(false, message)`. A new load replaces an ad held before.
    virtual void Load(const std::string& adUnitId,
                      std::function<void(bool loaded, const std::string& message)> done) = 0;
    /// Shows the held ad (the service then holds none).
    virtual void Show(AppOpenShowCallbacks callbacks) = 0;
    /// Forgets the held ad without showing it.
    virtual void Discard() = 0;
    /// Runs timers and delivers the callbacks that are due; main thread, once per frame.
    virtual void Update(float realSeconds) = 0;
};

namespace AdServices {
/// Replaces the services the game talks to (null: none, so no ad ever loads).
void SetMediation(std::shared_ptr<AdMediationService> service);
void SetAppOpen(std::shared_ptr<AppOpenAdService> service);
AdMediationService* Mediation();
AppOpenAdService* AppOpen();
}  // namespace AdServices

}  // namespace engine

#pragma once
// Ad services for tests and headless runs whose answers a test writes beforehand. Each request is
// answered from Update() (never from inside the call that made it) after `answerSeconds`, and
// every call is written down in `calls` ("Init:<key>:<units>", "LoadInterstitial",
// "ShowInterstitial:<placement>", "ShowRewardedVideo:<placement>", "LoadBanner", "ShowBanner",
// "HideBanner", "SetPaused:1" …; the app-open service: "Init", "Load:<unit>", "Show", "Discard").

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/ad_service.h"

namespace engine {

/// How a show request is answered.
enum class ScriptedShow {
    Completed,    ///< opened, (rewarded,) closed
    ClosedEarly,  ///< opened, closed without the reward (an interstitial simply closes)
    ShowFails,    ///< show-failed with `showFailure`
    NeverOpens,   ///< no answer at all
};

class ScriptedMediationService final : public AdMediationService {
  public:
    // --- the script ---
    bool initCompletes = true;
    bool rewardedAvailable = true;
    /// Answers to the next shows, in order; once empty, every show is Completed.
    std::deque<ScriptedShow> videoShows, interstitialShows;
    /// Failures of the next loads, in order (each fails with its text); once empty, loads succeed.
    std::deque<std::string> interstitialLoadFailures, bannerLoadFailures;
    std::string showFailure = "scripted show failure";
    float answerSeconds = 0;  ///< delay of every answer after the request (0: the next Update)
    float showSeconds = 1;    ///< an ad on screen, from opened to closed

    // --- what happened ---
    std::vector<std::string> calls;
    bool paused = false;
    bool bannerVisible = false;
    /// The calls that start with `prefix`.
    int Count(const std::string& prefix) const;

    void SetCallbacks(AdMediationCallbacks callbacks) override { callbacks_ = std::move(callbacks); }
    void SetNetworkTracking(bool track) override;
    void Init(const std::string& appKey, unsigned units) override;
    void SetPaused(bool paused) override;
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
    void ShowRewardedVideo(const std::string& placement) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialReady_; }
    void ShowInterstitial(const std::string& placement) override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void Update(float realSeconds) override;

  private:
    void After(float seconds, std::function<void()> answer);
    void Impression(const std::string& format, const std::string& placement);

    struct Due {
        double at;
        std::function<void()> answer;
    };
    AdMediationCallbacks callbacks_;
    std::vector<Due> due_;
    double now_ = 0;
    bool interstitialReady_ = false;
};

class ScriptedAppOpenService final : public AppOpenAdService {
  public:
    // --- the script ---
    bool initCompletes = true;
    /// Loads of these units fail with `loadFailure`.
    std::set<std::string> failingUnits;
    std::string loadFailure = "no fill";
    /// Answers to the next shows, in order (Completed or ShowFails); once empty, Completed.
    std::deque<ScriptedShow> shows;
    std::string showFailure = "scripted show failure";
    float answerSeconds = 0;
    float showSeconds = 1;

    // --- what happened ---
    std::vector<std::string> calls;
    int Count(const std::string& prefix) const;
    bool holding() const { return holding_; }

    void Init(std::function<void()> done) override;
    void Load(const std::string& adUnitId, std::function<void(bool, const std::string&)> done) override;
    void Show(AppOpenShowCallbacks callbacks) override;
    void Discard() override;
    void Update(float realSeconds) override;

  private:
    void After(float seconds, std::function<void()> answer);

    struct Due {
        double at;
        std::function<void()> answer;
    };
    std::vector<Due> due_;
    double now_ = 0;
    bool holding_ = false;
};

}  // namespace engine

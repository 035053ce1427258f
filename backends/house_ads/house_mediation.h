#pragma once
// The house network's mediation service: rewarded videos, interstitial cards and the banner,
// with a real network's timing and failures (house_ad_settings.h). Loads answer from Update();
// a shown ad answers from its own frames.

#include <memory>
#include <random>
#include <string>

#include "backends/house_ads/house_ad_content.h"
#include "backends/house_ads/house_ad_settings.h"
#include "backends/house_ads/house_clock.h"
#include "platform/ad_service.h"

namespace hexpop::houseads {

class HouseAdLayer;

class HouseMediation final : public engine::AdMediationService {
  public:
    HouseMediation(HouseAdSettings settings, HouseAdContentSource content);
    ~HouseMediation() override;

    void SetCallbacks(engine::AdMediationCallbacks callbacks) override { callbacks_ = std::move(callbacks); }
    void SetNetworkTracking(bool track) override { tracking_ = track; }
    void Init(const std::string& appKey, unsigned units) override;
    void SetPaused(bool paused) override { paused_ = paused; }

    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(const std::string& placement) override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial(const std::string& placement) override;

    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;

    void Update(float realSeconds) override;

    /// The ad on screen (null: none), for tests and the window's title.
    const HouseAdLayer* showing() const { return layer_.get(); }
    const HouseAdSettings& settings() const { return settings_; }

  private:
    enum class Slot { Empty, Loading, Loaded };
    struct Unit {
        Slot slot = Slot::Empty;
        HouseClock::Id timer = 0;
    };
    /// Loads into `unit`: `loaded` or `failed(description)` follows from a later Update.
    void Load(Unit& unit, std::function<void()> loaded, std::function<void(const std::string&)> failed);
    void LoadVideo();
    bool Fills();
    void Impression(const std::string& format, const std::string& placement);
    void PutUp(struct HouseAdShow show);
    void ShowEnded();
    /// Runs `fn` from the next Update unless the service is gone by then.
    void Later(std::function<void()> fn) { clock_.After(0, std::move(fn)); }

    HouseAdSettings settings_;
    HouseAdContentSource content_;
    engine::AdMediationCallbacks callbacks_;
    HouseClock clock_;
    std::mt19937_64 draws_;
    bool tracking_ = false, paused_ = false, started_ = false, ready_ = false;
    unsigned units_ = 0;
    Unit video_, interstitial_, banner_;
    bool bannerShown_ = false;
    std::size_t nextShowcase_ = 0, nextTip_ = 0;
    std::shared_ptr<HouseAdLayer> layer_;
};

}  // namespace hexpop::houseads

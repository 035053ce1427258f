#pragma once
// The house network's app-open ads: a splash card of the game on start and on return, with the
// same settings (fill, latency, failures) as the mediation service.

#include <memory>
#include <random>
#include <string>

#include "backends/house_ads/house_ad_content.h"
#include "backends/house_ads/house_ad_settings.h"
#include "backends/house_ads/house_clock.h"
#include "platform/ad_service.h"

namespace hexpop::houseads {

class HouseAdLayer;

class HouseAppOpen final : public engine::AppOpenAdService {
  public:
    HouseAppOpen(HouseAdSettings settings, HouseAdContentSource content);
    ~HouseAppOpen() override;

    void Init(std::function<void()> done) override;
    void Load(const std::string& adUnitId,
              std::function<void(bool loaded, const std::string& message)> done) override;
    void Show(engine::AppOpenShowCallbacks callbacks) override;
    void Discard() override { held_ = false; }
    void Update(float realSeconds) override { clock_.Advance(realSeconds); }

    const HouseAdLayer* showing() const { return layer_.get(); }

  private:
    HouseAdSettings settings_;
    HouseAdContentSource content_;
    HouseClock clock_;
    std::mt19937_64 draws_;
    HouseClock::Id loading_ = 0;
    bool held_ = false;
    std::size_t nextTip_ = 0;
    std::shared_ptr<HouseAdLayer> layer_;
};

}  // namespace hexpop::houseads

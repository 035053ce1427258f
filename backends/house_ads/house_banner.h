#pragma once
// The house banner, drawn over every frame without pausing anything; its line changes every few
// seconds of real time. In a window wider than the canvas it sits at the bottom of the left
// letterbox bar, where it covers nothing; otherwise it is a strip along the canvas's bottom edge,
// under the launcher's bars and the menu's bottom row (they end 40 units above the edge).

#include <memory>
#include <string>
#include <vector>

#include "backends/house_ads/house_ad_content.h"
#include "platform/engine/engine.h"

namespace hexpop::houseads {

/// The strip, in canvas units (origin at the centre, y up): the bottom 40 units, edge to edge.
inline constexpr engine::Vec2 kBannerAt{0, -940};
inline constexpr engine::Vec2 kBannerSize{1080, 40};
inline constexpr float kBannerLineSeconds = 12;
/// A letterbox bar at least this wide (pixels) holds the banner.
inline constexpr int kBannerMinBarPixels = 240;

class HouseBanner final : public engine::EngineSystem {
  public:
    void Show(std::vector<HouseTip> lines);
    void Hide() { shown_ = false; }
    bool shown() const { return shown_; }
    /// The line on the strip now.
    const std::string& line() const { return current().line; }

    void Tick(engine::FramePhase phase) override;
    void Collect(engine::RenderList& list) override;
    int drawOrder() const override { return 1000; }  // over every canvas

  private:
    void CollectInBar(engine::RenderList& list, int barWidth, int windowHeight) const;
    const HouseTip& current() const;

    bool shown_ = false;
    std::vector<HouseTip> lines_;
    std::size_t current_ = 0;
    float onLine_ = 0;
};

}  // namespace hexpop::houseads

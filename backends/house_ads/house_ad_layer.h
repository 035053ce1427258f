#pragma once
// One full-screen house ad on the engine's overlay: a rewarded video (a showcase with a
// countdown; its close button skips without the reward until the countdown ends), an
// interstitial card (closable after a few seconds) or the app-open splash. The callbacks run
// from the layer's own frames.

#include <functional>
#include <string>

#include "backends/house_ads/house_ad_content.h"
#include "platform/engine/overlay.h"

namespace hexpop::houseads {

/// The close button of every house ad, in canvas units (1080 × 1920, origin at the centre, y up):
/// flow scripts tap it with "tap 450 850".
inline constexpr engine::Vec2 kCloseAt{450, 850};
inline constexpr engine::Vec2 kCloseSize{120, 120};

enum class HouseAdKind { RewardedVideo, Interstitial, AppOpen };

struct HouseAdShow {
    HouseAdKind kind = HouseAdKind::Interstitial;
    float closableAfter = 0;  ///< seconds before the close button works
    float rewardAfter = -1;   ///< seconds to the reward; below 0: no reward
    float crashAfter = -1;    ///< seconds to vanishing without a word; below 0: never
    bool reportOpened = true;
    HouseShowcase showcase;  ///< the video's
    std::string tip;         ///< the card's and the splash's line
    engine::SpritePtr tipPicture;
    std::function<void()> opened, rewarded, closed, crashed;
};

class HouseAdLayer final : public engine::Overlay {
  public:
    explicit HouseAdLayer(HouseAdShow show);

    void Frame(float realSeconds, const engine::FrameInput& input) override;
    void Draw(engine::RenderList& list) const override;

    float elapsed() const { return elapsed_; }
    bool closable() const { return elapsed_ >= show_.closableAfter; }
    bool rewardGranted() const { return rewarded_; }
    HouseAdKind kind() const { return show_.kind; }

  private:
    void TryClose();
    /// The animation clock: the elapsed time in steps of 1/12 s, so the picture changes only
    /// twelve times a second and an unchanged frame costs the renderer nothing.
    float Beat() const;
    void DrawVideo(class CanvasPen& pen) const;
    void DrawCard(CanvasPen& pen) const;
    void DrawSplash(CanvasPen& pen) const;
    void DrawClose(CanvasPen& pen) const;

    HouseAdShow show_;
    float elapsed_ = 0;
    bool started_ = false, rewarded_ = false, pressedOnClose_ = false, wasDown_ = false, gone_ = false;
};

}  // namespace hexpop::houseads

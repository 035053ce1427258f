#pragma once
// PopupBoosterOffer: the menu's booster offer (PopupType::BoosterAds in the menu scene), opened by
// the level-start popup after a lost attempt. A video wins one of the four boosters, drawn at
// random among those the level has unlocked, armed for the next attempt; "No thanks" starts the
// level without one.

#include <array>
#include <string>

#include "hubs/booster.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace hexpop {

class PopupManager;

class PopupBoosterOffer : public engine::Cloneable<PopupBoosterOffer> {
  public:
    /// The boosters a video may win, by index (also the index of their level button).
    static constexpr std::array<Booster, kBoosterCount> randItems{Booster::Bomb, Booster::Rainbow,
                                                                  Booster::Lightning, Booster::Beam};

    engine::Button* m_btnWatchAds = nullptr;
    engine::Button* m_btnNoThank = nullptr;
    /// The four boosters by index; those the level cannot win are faded.
    std::array<engine::Image*, kBoosterCount> m_icons{};

    /// A random booster for `level`: rainbow not up to level 18, lightning not up to 28, beam not
    /// up to 8 (drawn again until none of those rules excludes it).
    static Booster DrawBooster(int level);

    void WatchAdsOnClick();
    void NoThanhkOnClick();
    /// No video could be shown, or the player came back without finishing one: the buttons work again.
    void OnNoVideoAds(const std::string& message);

    /// Builds the popup under the host and registers it as BoosterAds.
    static PopupBoosterOffer* Build(PopupManager& host);

  protected:
    void OnEnable() override;
    void OnDisable() override { hub_.Clear(); }

  private:
    void SetButtons(bool usable);

    engine::Subscriptions hub_;
    bool watching_ = false;
};

}  // namespace hexpop

#pragma once
// IngamePopupAdsCoin: coins for a video in the level (PopupType::CoinAds), opened when a continue
// or a booster purchase lacks coins. Claim shows a rewarded video; once watched, 100 coins are
// paid (and saved) and burst onto the coin badge, and the popup closes 2 s after the last coin.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "popups/coin_burst.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class IngamePopupAdsCoin : public engine::Cloneable<IngamePopupAdsCoin> {
  public:
    static constexpr int kVideoCoins = 100;

    CoinBurst coins;  ///< the coin picture, the scatter area, the badge's coin and figure
    engine::Button* m_btnClaimReward = nullptr;
    engine::Button* m_btnClose = nullptr;

    /// The claim button.
    void OnWatchAds();
    void CloseOnclick();
    /// doCoinAdsEvent: pays the video's coins.
    void OnDoCoinAds(int coin);
    /// bonusCoinEvent: bursts the coins this popup paid (other payers' coins are not its own).
    void OnBonusCoin(int coin);
    /// No video could be shown, or the player came back without finishing one: the buttons work again.
    void OnNoVideoAds(const std::string& message);

    /// Builds the popup under the popup canvas, inactive; `coinBadge`/`coinText`: the host's badge.
    static engine::GameObject* Build(engine::Transform* canvas, engine::GameObject* coinBadge,
                                     engine::Text* coinText);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Burst();
    void SetButtons(bool usable);

    engine::Subscriptions hub_;
    bool watching_ = false;  ///< a video was asked for and has not answered
    bool paying_ = false;    ///< the next bonus-coin event is this popup's
};

}  // namespace hexpop

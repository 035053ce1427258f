#pragma once
// PopupGiftProgress: the gift of the level's gift-progress bar (PopupType::GiftProgress), opened
// when a win fills the bar. The first claims (the remote free count) are free; later ones offer
// the coins tripled for a video beside the plain claim. The claim empties the bar, counts itself
// and pays in one save (model/gift_progress.*); ten coins then fly to the badge and the popup
// closes. Opened from the bar's button with no gift owed, it only says how far the gift is.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"
#include "popups/coin_burst.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class PopupGiftProgress : public engine::Cloneable<PopupGiftProgress> {
  public:
    int bonusCoin = 15;    ///< the gift (tripled while a video is asked for)
    int currentLevel = 0;  ///< the map level, read as the popup opens
    int m_giftCounter = 0;
    engine::Button* m_btnClaimFree = nullptr;
    engine::Button* m_btnClaimReward = nullptr;
    engine::Button* m_btnWatchAdsX3 = nullptr;
    engine::Button* m_btnClose = nullptr;
    engine::Text* m_textGiftCoin = nullptr;  ///< the gift's amount
    engine::Text* m_textInfo = nullptr;      ///< how many levels the gift is away (no gift owed)
    engine::GameObject* m_gift = nullptr;
    engine::Button* m_giftIcon = nullptr;  ///< the gift's picture, tappable once
    engine::Text* m_bonusCoin = nullptr;   ///< the payout shown while the coins fly
    CoinBurst coins;

    void ClaimRewardOnClick();
    void WatchAdsX3RewardOnClick();
    void CloseOnclick();
    void ClickOnGiftIcon();
    void OnNoVideoAds(const std::string& message);
    void OnBonusCoin(int coin);

    static engine::GameObject* Build(engine::Transform* canvas, engine::GameObject* coinBadge,
                                     engine::Text* coinText);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowButtons();
    engine::Routine Burst(int coin);

    engine::Subscriptions hub_;
    bool paying_ = false, watching_ = false;
};

}  // namespace hexpop

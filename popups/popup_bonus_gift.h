#pragma once
// PopupBonusGift: the three-star streak gift (PopupType::BonusGift3Stars). Four chests hide one
// booster and three coin heaps; the first chest the player taps is free, each further one costs
// a rewarded video. An opened chest pays through the reward popup when its lid is up; a chest
// drawn but still opening when the popup goes pays at once, without the reward popup. Taps and
// the close button wait 5 s after each chest, so two can never open at once.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/bonus_gift.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace hexpop {

class PopupBonusGiftItem;
class PopupManager;

class PopupBonusGift : public engine::Cloneable<PopupBonusGift> {
  public:
    /// Plays a rewarded video and runs its argument once the reward is granted.
    using VideoPlayer = std::function<void(std::function<void()>)>;
    static constexpr float kBlockSeconds = 5;

    std::vector<PopupBonusGiftItem*> m_objectItems;  ///< the four chests
    std::vector<int> m_giftItems;                    ///< the gifts not yet opened
    engine::Button* m_btnClose = nullptr;
    engine::Text* m_hint = nullptr;
    bool m_canOpen = true;     ///< false for 5 s after a chest is tapped
    bool m_canGetAds = false;  ///< the free chest is used: further chests need a video
    PopupBonusGiftItem* clickedItem = nullptr;
    int giftType = -1;
    int watchAdsCount = 0;
    VideoPlayer m_playVideo;  ///< AdsManager::ShowVideoReward (tests stand in for the ad network)

    void ItemOnclick(PopupBonusGiftItem* item);
    void CloseOnclick();
    /// onBonusGiftOpenEvent: opens the tapped chest with `gift`.
    void GetReward(int gift);
    /// noticeEvent, or a video closed early: the chest that waited for it can be tapped again.
    void OnNoVideoAds(const std::string& message);

    /// Builds the popup under the host and registers it as PopupType::BonusGift3Stars.
    static PopupBonusGift* Build(PopupManager& host);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Unblock();
    void Block();
    void PayPending();

    engine::Subscriptions hub_;
    engine::RoutineHandle unblock_;
    bool watching_ = false;                     ///< a video was asked for and has not answered
    std::optional<BonusGift::Reward> pending_;  ///< drawn, not yet handed to the reward popup
};

}  // namespace hexpop

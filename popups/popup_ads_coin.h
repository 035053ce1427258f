#pragma once
// PopupAdsCoin: the menu's free coins for a video (PopupType::CoinAds), opened from the menu's
// coin-video button. The bar counts today's videos up to five; each of those pays 20 coins and a
// random booster, every later one the super reward of 100 coins. The count is stored the moment
// the video is watched; the bar then grows and the rewards follow through the reward popup. A
// popup left while the bar grows pays what it had drawn at once, without the reward popup.

#include <functional>
#include <string>
#include <vector>

#include "model/coin_videos.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace hexpop {

class PopupManager;

class PopupAdsCoin : public engine::Cloneable<PopupAdsCoin> {
  public:
    /// Plays a rewarded video and runs its argument once the reward is granted.
    using VideoPlayer = std::function<void(std::function<void()>)>;
    static constexpr float kGrowSeconds = 0.8f, kButtonsBackSeconds = 1;

    engine::Slider* m_coinAdsProgress = nullptr;  ///< 0 … 5
    engine::Image* fill = nullptr;
    engine::Image* glowProgress = nullptr;
    engine::Text* m_progressText = nullptr;  ///< "2/5"
    engine::Text* m_text = nullptr;
    engine::GameObject* m_rewardCoinItem = nullptr;  ///< twenty coins and a bonus
    engine::GameObject* m_rewardCoins = nullptr;     ///< the super reward
    engine::Button* m_btnClaimReward = nullptr;      ///< watch
    engine::Button* m_btnClose = nullptr;
    VideoPlayer m_playVideo;  ///< AdsManager::ShowVideoReward (tests stand in for the ad network)

    void OnWatchAds();
    void CloseOnclick();
    /// doCoinAdsEvent: the video was watched.
    void OnDoCoinAds(int coin);
    /// noticeEvent, or a video closed early: the buttons come back.
    void OnNoVideoAds(const std::string& message);

    static constexpr const char* kTextCounted = "Get 20 coins and a random bonus for the first 5 times";
    static constexpr const char* kTextSuper = "Super Reward UNLOCKED?!!";

    /// Builds the popup under the host and registers it as PopupType::CoinAds.
    static PopupAdsCoin* Build(PopupManager& host);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowPanel();
    void SetButtons(bool usable);
    engine::Routine PayAfterTheBar();
    engine::Routine ButtonsBack();
    void PayPending(bool throughPopup);

    engine::Subscriptions hub_;
    bool watching_ = false;
    std::vector<CoinVideos::Payout> pending_;  ///< drawn, not yet handed to the reward popup
};

}  // namespace hexpop

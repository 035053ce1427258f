#pragma once
// PopupPiggy: the menu's piggy bank (PopupType::Piggy), opened from the piggy button. It shows
// the bank and its fill bar; a full bank glows and can be broken for a rewarded video, which pays
// the bank's capacity in coins. The coins are paid and the bank emptied (both saved) the moment
// the video is watched; the bank then bursts and ten coins fly to the coin counter, and the popup
// closes itself. Closing it during that animation only cuts the animation short.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"
#include "popups/coin_burst.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace hexpop {

class PiggyBankView;
class PopupManager;

class PopupPiggy : public engine::Cloneable<PopupPiggy> {
  public:
    int maxBalance = 0;       ///< the capacity, read as the popup opens
    bool piggyReady = false;  ///< the bank can be broken now
    PiggyBankView* m_piggy = nullptr;
    engine::Slider* m_piggyProgress = nullptr;
    engine::Image* m_fill = nullptr;
    engine::Image* glowBlink = nullptr;  ///< the glow over a full bar
    engine::Button* m_btnWatch = nullptr;
    engine::GameObject* m_btnTextWatch = nullptr;  ///< the watch button's payout label (full bank)
    engine::Text* m_textWatch = nullptr;
    engine::GameObject* m_btnTextCoin = nullptr;  ///< the balance label (bank not full)
    engine::Text* m_textCoin = nullptr;
    engine::Button* m_btnClose = nullptr;
    CoinBurst coins;  ///< the coin picture, the scatter area, the counter's coin and figure

    void ClaimOnclick();
    void CloseOnclick();
    /// onGetPiggyEvent: the video was watched and the bank paid; it bursts.
    void StartBreakPig();
    /// noticeEvent: no video could be shown (or none finished): the bank can be broken again.
    void OnNoVideoAds(const std::string& message);

    /// "balance/capacity", both as coin figures.
    static std::string BalanceText(int balance, int capacity);

    /// Builds the popup under the host and registers it as PopupType::Piggy.
    static PopupPiggy* Build(PopupManager& host);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowState();
    engine::Routine Burst();

    engine::Subscriptions hub_;
    engine::Subscription brokenEnd_;
    bool watching_ = false;  ///< a video was asked for and has not answered
    int paid_ = 0;           ///< coins the last break paid, for the burst
};

}  // namespace hexpop

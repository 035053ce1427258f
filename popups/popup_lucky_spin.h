#pragma once
// PopupLuckySpin: the prize wheel (PopupType::LuckySpin). A spin uses a ticket, or a video when
// there is none; where the wheel stops is drawn before it turns (model/lucky_spin.*), and it
// decelerates onto that segment, whose reward the reward popup pays. Every spin fills the day's
// progress bar, whose chests at 2, 6 and 10 spins open the spin gift (PopupLuckySpinGift).

#include <array>
#include <functional>
#include <vector>

#include "model/lucky_spin.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class PopupManager;

class PopupLuckySpin : public engine::Cloneable<PopupLuckySpin> {
  public:
    /// Plays a rewarded video and runs its argument once the reward is granted.
    using VideoPlayer = std::function<void(std::function<void()>)>;

    engine::Transform* m_spin = nullptr;         ///< the turning wheel
    engine::Transform* m_arrow = nullptr;        ///< the pointer over its top
    std::vector<engine::GameObject*> m_rewards;  ///< a picture per segment, named by its reward index
    engine::Button* m_buttonSpin = nullptr;      ///< spin with a ticket
    engine::Button* m_buttonSpinAds = nullptr;   ///< spin for a video
    engine::Text* m_ticketsText = nullptr;       ///< the tickets held, on the spin button
    engine::Button* m_backButton = nullptr;
    engine::Button* m_buttonSpinIcon = nullptr;  ///< the menu's wheel button (set by the menu)
    engine::Button* m_userCoin = nullptr;        ///< the coin counter's tap target
    engine::Text* m_timerText = nullptr;         ///< the free-spin countdown (the menu writes it)
    engine::Slider* spinProgress = nullptr;
    engine::Image* glowProgress = nullptr;  ///< the bar's glow while it fills
    engine::Text* m_progressText = nullptr;
    std::array<engine::Button*, 3> spinGift{};          ///< the chests at 2, 6 and 10 spins
    std::array<engine::GameObject*, 3> spinGiftGlow{};  ///< the light behind a chest ready to open
    std::array<bool, 3> spinGiftCheck{};                ///< copies of the opened flags
    VideoPlayer m_playVideo;  ///< AdsManager::ShowVideoReward (tests stand in for the ad network)

    int spinFreeCount = 0, spinAdsCount = 0, spinAllCount = 0;  ///< spins of this opening
    bool m_freeSpin = false;                                    ///< the last spin used a ticket
    bool m_spining = false;
    LuckySpin::Spin m_result;  ///< the running (or last) spin, drawn before the wheel turns

    void SpinOnclick();
    void SpinAdsOnclick();
    void CloseOnclick();
    void OpenOnclick();
    void SpinGiftOnClick(int maxCount);

    /// updateSpinEvent: the tickets and the progress as the model holds them.
    void OnUpdateSpin();
    /// doLuckySpinEvent: spins (ignored while a spin runs).
    void OnSpin();
    /// noticeEvent: a video that could not be shown takes its spin count back.
    void OnNoVideoAds(const std::string& message);
    /// The chests' states for `count` spins today.
    void SetAnimSpinGift(int count);

    /// Builds the popup under the host and registers it as PopupType::LuckySpin.
    static PopupLuckySpin* Build(PopupManager& host);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void SpinComplete();
    /// Pays the spin and counts it on today's progress (saved); the bar then catches up.
    void PaySpin(bool animate);
    void SetButtons(bool usable);
    void StopSound();

    engine::Subscriptions hub_;
    engine::TweenRef turn_, bar_;
    std::array<engine::TweenRef, 3> idle_;
    engine::Ref<engine::GameObject> m_soundSpin;
    bool watching_ = false;  ///< a video spin asked for and not yet answered
    int lastSegment_ = 0;    ///< under the pointer at the last frame (its tick)
};

}  // namespace hexpop

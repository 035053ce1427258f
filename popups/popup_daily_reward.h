#pragma once
// PopupDailyReward: the seven-day calendar (PopupType::DailyReward). Once per local calendar day
// the player claims the next day of the cycle, plainly or doubled for a video; after a claim a
// further video claims the following day at once. The rules and the stored state are
// model/daily_reward.*; rewards go through the reward popup, which credits them.

#include <array>
#include <functional>

#include "model/daily_reward.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace hexpop {

class PopupManager;

class PopupDailyReward : public engine::Cloneable<PopupDailyReward> {
  public:
    /// Plays a rewarded video and runs its argument once the reward is granted.
    using VideoPlayer = std::function<void(std::function<void()>)>;

    std::array<engine::GameObject*, DailyReward::kDays> m_days{};  ///< the day tiles, day 1 first
    engine::Button* m_btnClaim = nullptr;
    engine::Button* m_btnClaimX2 = nullptr;
    engine::Button* m_btnClaimNextDay = nullptr;
    engine::Button* m_btnClose = nullptr;
    VideoPlayer m_playVideo;  ///< AdsManager::ShowVideoReward (tests stand in for the ad network)

    int m_count = -1;  ///< the day shown as today
    double m_time = 0;

    bool HasReward() const { return DailyReward::HasReward(m_time); }
    /// Pays today's rewards times `ratio` through the reward popup.
    void ClaimReward(int ratio);

    void ClaimOnclick();
    void ClaimX2Onclick();
    void ClaimNextDayOnClick();
    void CloseOnclick();
    /// dailyRewardClaimX2Event: the doubled claim, once its video has been watched.
    void OnClaimX2();

    /// Builds the popup under the host and registers it as PopupType::DailyReward.
    static PopupDailyReward* Build(PopupManager& host);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    /// Reads the calendar and shows it.
    void Load();
    void LayOut();
    /// Stores `day` as claimed (with the claim time when `stamp`), pays it and closes.
    void Claim(int day, int ratio, bool stamp);

    engine::Subscription claimX2_;
};

}  // namespace hexpop

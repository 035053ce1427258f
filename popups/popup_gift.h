#pragma once
// PopupGift: the menu's reward popup (PopupType::Gift). MainController::ShowRewardPopup(index,
// value) opens it and hands it a reward; it pays the reward at once (credited and saved through
// MainController, before anything animates) and then shows the pending rewards one kind after
// another — coins scatter and fly to the coin counter, a booster icon pops and flies to a stock
// display, a spin ticket pops — and closes itself after the last. Closing it early, by the close
// button, Esc or leaving the scene, only cuts the animations short: everything is paid already.

#include <array>
#include <map>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/tween.h"
#include "popups/reward_table.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class PopupManager;

class PopupGift : public engine::Cloneable<PopupGift> {
  public:
    std::array<engine::GameObject*, kRewards.size()>
        rewards{};                                          ///< a display per reward index: "icon", "text"
    engine::GameObject* m_coinReward = nullptr;             ///< the coin picture copied for each flying coin
    engine::RectTransform* m_coinCompleteHolder = nullptr;  ///< the area the coins scatter over
    engine::Transform* m_coinFinishPos = nullptr;           ///< where coins fly to: the coin counter's coin
    engine::Text* m_coinFinishText = nullptr;               ///< the coin counter's figure
    engine::GameObject* m_itemReward = nullptr;             ///< the stock display of boosters and spins
    engine::Transform* m_itemFinishPos = nullptr;           ///< where booster icons and tickets fly to
    engine::Image* m_itemFinishIcon = nullptr;
    engine::Text* m_itemFinishText = nullptr;
    engine::Transform* m_rays = nullptr;  ///< the light turning behind the reward
    engine::Button* m_btnClose = nullptr;

    std::vector<int> m_curentRewardsIndex;   ///< reward indices waiting to be shown, each once
    std::map<int, int> m_dictCurentRewards;  ///< reward index → amount waiting to be shown (paid already)
    int index = -1;                          ///< the reward index being shown, -1 between rewards
    int m_currentCoins = 0;                  ///< the coin figure the counter shows
    std::vector<engine::Ref<engine::GameObject>> m_coins;  ///< coin copies in flight

    /// popupRewardsEvent: pays `value` of reward `reward` (0: the table's amount) and shows it
    /// after the rewards already waiting. A reward index outside the table pays nothing.
    void DisplayGiftPopup(int reward, int value);
    /// The close button.
    void CloseOnclick();
    /// A showing pass is running (rewards are on screen or waiting).
    bool Showing() const { return pass_.running(); }

    /// Builds the popup under the host and registers it as PopupType::Gift.
    static PopupGift* Build(PopupManager& host);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine ShowPending();
    engine::Routine ShowCoins(int amount);
    /// A booster or spin ticket: its icon pops and flies to the stock display, which counts it in.
    engine::Routine ShowStock(const RewardRow& row, int amount);
    engine::Routine CollectCoins(std::vector<engine::Ref<engine::GameObject>> coins);
    /// Counts the coin counter up to `target` (at once when it shows it already).
    void CountCoins(int target);
    /// The coin figure once every coin reward shown so far has landed.
    int CoinsShownSoFar() const;
    /// The booster's or the spins' count before the reward being shown was paid.
    int StockBefore(const RewardRow& row, int amount) const;
    /// A copy of a reward's icon over the panel, for the flight.
    engine::GameObject* FlyingCopy(engine::GameObject* panel);
    void HideDisplays();

    engine::RoutineHandle pass_;
    engine::Subscription rewards_;
    engine::TweenRef m_coinTween;
    engine::TweenRef raysTween_;
    std::vector<engine::Ref<engine::GameObject>> flying_;  ///< booster and ticket copies in flight
};

}  // namespace hexpop

#pragma once
// PopupLuckySpinGift: the spin-progress chest (PopupType::LuckySpinGift), opened over the wheel.
// Its prize is drawn the moment it opens (one of 14, the chest deciding which); tapping the chest
// open rolls the slot strip (popups/slot_roll.*) onto that prize, which the reward popup pays.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace hexpop {

class PopupManager;

class PopupLuckySpinGift : public engine::Cloneable<PopupLuckySpinGift> {
  public:
    engine::GameObject* contentSlots = nullptr;  ///< the slot window, hidden until the roll
    std::vector<engine::Ref<engine::GameObject>> contentSlotsItems;  ///< prize k's picture is item k
    engine::Button* btnClaim = nullptr;
    engine::Image* spinGiftReward = nullptr;  ///< the chest
    int randGift = -1;                        ///< the prize drawn (-1: none)
    int limitReward = 0;                      ///< the lowest prize the chest can give
    float slotStep = 0.15f;                   ///< the roll shows a new item every slotStep / 2

    /// openGiftSpinProgressEvent: draws the prize of the chest at `giftIndex` spins (2, 6, 10).
    void CheckGiftOpened(int giftIndex);
    void ClaimOnclick();
    /// A prize drawn and not yet paid.
    bool PrizeWaiting() const { return waiting_; }

    /// Builds the popup under the host and registers it as PopupType::LuckySpinGift.
    static PopupLuckySpinGift* Build(PopupManager& host);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Open();
    /// Pays the prize once: through the reward popup, or at once when there is no popup to show it.
    void Pay(bool show);

    engine::Subscription opened_;
    engine::RoutineHandle roll_;
    bool waiting_ = false;
};

}  // namespace hexpop

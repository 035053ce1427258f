#pragma once
// PopupGiftDrop: the present that descended into the level (PopupType::GiftDrop), opened by
// tapping it. Its prize (one of 14, model/gift_drop.*) is drawn as the popup opens; opening the
// present, free on the level that introduces it and for a video after, rolls the slot strip
// (popups/slot_roll.*) onto it and the level's reward presenter pays it. A present once opened is
// gone for the rest of the level; closing the popup before that leaves it where it hangs.

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace hexpop {

class PopupGiftDrop : public engine::Cloneable<PopupGiftDrop> {
  public:
    static constexpr const char* kOpen = "open";
    static constexpr const char* kIdle = "idle_2";
    static constexpr float kOpenSeconds = 0.8f, kIdleSeconds = 1.2f;

    engine::SkeletonAnimation* spinGiftReward = nullptr;  ///< the present on the popup
    engine::Image* m_present = nullptr;                   ///< its picture
    engine::GameObject* contentSlots = nullptr;           ///< the slot window, hidden until the roll
    std::vector<engine::Ref<engine::GameObject>> contentSlotsItems;  ///< prize k's picture is item k
    engine::Button* btnGiftDrop = nullptr;   ///< the present hanging in the level (the HUD's)
    engine::Button* btnClaimFree = nullptr;  ///< open it for free (its introducing level)
    engine::Button* btnClaim = nullptr;      ///< open it for a video
    engine::Button* btnBack = nullptr;
    int limitReward = 0;  ///< the lowest prize that can be drawn
    int randGift = -1;    ///< the prize drawn as the popup opened
    float slotStep = 0.15f;

    /// The level's present: opens the popup.
    void GiftDropOnclick();
    void ClaimFreeOnclick();
    void ClaimAdsOnclick();
    void CloseOnclick();
    /// onGiftDropClaimEvent (the video watched) and the free claim: the present opens and rolls.
    void StartOpenGiftDrop();
    void OnNoVideoAds(const std::string& message);
    /// The present is opening or rolling: its prize is the player's.
    bool Opening() const { return waiting_; }

    /// Builds the popup under the popup canvas, inactive; `present` is the HUD's gift-drop button,
    /// whose tap opens it.
    static engine::GameObject* Build(engine::Transform* canvas, engine::Button* present);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Open();
    /// Pays the prize once: through the reward presenter, or at once when there is no popup to
    /// show it; the present in the level goes.
    void Pay(bool show);
    void ShowClaim();

    engine::Subscriptions hub_;
    engine::RoutineHandle roll_;
    bool watching_ = false, waiting_ = false;
};

}  // namespace hexpop

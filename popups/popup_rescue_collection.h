#pragma once
// PopupRescueCollection: the album of the friends freed from captive bubbles
// (PopupType::RescueCollection), opened from the menu's friends button. A friend the player has
// freed stands in a lit cell and plays one of its animations when tapped; one still captive is a
// dark cell with a lock. A friend joins the album when a level in which it was freed is won.

#include <array>
#include <string>

#include "platform/engine/component.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace hexpop {

class PopupManager;
class RescueGirlObject;

class PopupRescueCollection : public engine::Cloneable<PopupRescueCollection> {
  public:
    static constexpr int kKinds = 4;
    /// The captive kinds (BallType RescueGirl1 … RescueGirl4), one cell each, in this order.
    static constexpr std::array<int, kKinds> _rescueColleciton{12, 13, 14, 15};
    static constexpr std::array<const char*, 5> anim{"idle", "attack", "help", "hit", "thanks"};

    std::array<engine::GameObject*, kKinds> m_charactersCell{};  ///< the friend, shown once freed
    std::array<engine::GameObject*, kKinds> m_locks{};
    std::array<RescueGirlObject*, kKinds> m_characterRescue{};
    std::array<engine::Image*, kKinds> m_cellBackgrounds{};
    engine::Button* m_btnClose = nullptr;

    /// A tap on cell `index`: a freed friend plays one animation drawn from `anim`.
    void CharacterOnClick(int index);
    void CloseOnclick();

    /// Builds the popup under the host and registers it as PopupType::RescueCollection.
    static PopupRescueCollection* Build(PopupManager& host);

  protected:
    void OnEnable() override;
};

}  // namespace hexpop

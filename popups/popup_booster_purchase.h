#pragma once
// PopupSpecialMovesCoin: the booster purchase popup — three charges of a booster for coins. The
// popup host fills the panel and keeps the offer (SpecialPopup, IngamePopupManager::BuySpecialMovesPanel).

#include "platform/engine/component.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace hexpop {

struct SpecialPopup;

class PopupSpecialMovesCoin : public engine::Cloneable<PopupSpecialMovesCoin> {
  public:
    /// The close button: nothing is bought.
    void CloseOnclick();

    /// Builds the popup under the popup canvas and fills `panel` with its elements.
    static engine::GameObject* Build(engine::Transform* canvas, SpecialPopup& panel);
};

}  // namespace hexpop

#pragma once
// PopupMovesAds: the add-moves offer — three more moves for a rewarded video, opened by the HUD's
// add-moves button once per attempt.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace hexpop {

class PopupMovesAds : public engine::Cloneable<PopupMovesAds> {
  public:
    engine::Button* AdsAddMovesBtn = nullptr;  ///< the HUD's add-moves button
    engine::Button* WatchAdsBtn = nullptr;
    engine::Button* m_btnClose = nullptr;

    /// The HUD's add-moves button.
    void BtnAddMovesOnClick();
    void OnWatchAdsAddMovesOnClick();
    void CloseOnclick();
    /// No video could be shown: the HUD button and the watch button come back.
    void OnNoVideoAds(const std::string& message);

    /// Builds the popup under the popup canvas and binds `hudButton` to it; returns its object.
    static engine::GameObject* Build(engine::Transform* canvas, engine::Button* hudButton);

  protected:
    void OnEnable() override;
    void OnDisable() override { notice_.Reset(); }

  private:
    engine::Subscription notice_;
};

}  // namespace hexpop

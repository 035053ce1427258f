#pragma once
// PopupMovesCoin: the continue offer when the moves run out — five more moves for coins (free the
// first time ever), with a bomb and a beam on the later offers, or three for a video; declining
// ends the level.

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"
#include "platform/engine/tween.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class PopupMovesCoin : public engine::Cloneable<PopupMovesCoin> {
  public:
    engine::Text* m_title = nullptr;
    engine::Text* m_description = nullptr;
    engine::Text* m_coinAmount = nullptr;
    engine::Text* m_userCoinText = nullptr;
    engine::Button* m_btnFree = nullptr;
    engine::Button* m_btnBuy = nullptr;
    engine::Button* m_btnClose = nullptr;
    engine::Button* m_btnWatch = nullptr;
    engine::GameObject* m_bomb = nullptr;
    engine::GameObject* m_beam = nullptr;
    engine::GameObject* m_outOfMoves = nullptr;
    engine::GameObject* m_areYouSure = nullptr;
    engine::GameObject* m_sidePanel = nullptr;
    float shownCoins = 0;

    /// The free and the buy button: take the price, add the moves and the extra charges.
    void OnAddMoves();
    void OnWatchAdsAddMovesOnClick();
    /// No video (the notice) or one closed before its reward: the watch button works again.
    void OnNoVideoAds(const std::string& message);
    /// The close button; with `doCount` the level ends.
    void CloseOnclick(bool doCount);
    void EndLevel();
    engine::Routine DelayBtnFree(float delay);

    /// Builds the popup under the popup canvas; returns its object (inactive).
    static engine::GameObject* Build(engine::Transform* canvas);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ResetView();
    engine::Subscriptions subscriptions_;
    engine::TweenRef coinTween_;
};

}  // namespace hexpop

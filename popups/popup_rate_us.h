#pragma once
// PopupRateus: the game's own rating request (PopupType::RateUs). The player drags the slider
// (or taps a star) to rate; half a second after the rating last changed, below three stars the
// popup closes, otherwise a thank-you view offers the game's page in the browser.

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
}  // namespace engine

namespace hexpop {

class PopupManager;

class PopupRateus : public engine::Cloneable<PopupRateus> {
  public:
    static constexpr float kDecideSeconds = 0.5f;

    engine::GameObject* m_contentRating = nullptr;
    engine::GameObject* m_contentRated = nullptr;
    std::array<engine::Image*, 5> m_stars{};
    engine::Slider* m_starReview = nullptr;  ///< 0 … 5
    engine::Button* m_btnOk = nullptr;
    engine::Button* m_btnClose = nullptr;

    /// Every change of the slider.
    void ActiveStar(float value);
    void OkOnclick();
    void CloseOnclick();

    /// Builds the popup under the host and registers it as PopupType::RateUs.
    static PopupRateus* Build(PopupManager& host);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    engine::Routine Decide();

    engine::Subscription changed_;  ///< the slider's changes
    engine::RoutineHandle decide_;
    bool dragging_ = false;
    bool decided_ = false;
};

}  // namespace hexpop

#pragma once
// NewFeaturePopup: the menu's notice of a feature that has just become available
// (PopupType::NewFeature). The host asks for feature 0 once it is open; for the piggy bank (the
// only feature with a picture) the icon flies to the piggy button, which then appears, and the
// notice fades. It closes itself 2.7 s after it began.

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace hexpop {

class PopupManager;

class NewFeaturePopup : public engine::Cloneable<NewFeaturePopup> {
  public:
    static constexpr int kPiggy = 0;
    static constexpr float kSeconds = 2.7f;  ///< from the start to the close request

    std::array<engine::GameObject*, 1> m_features{};  ///< one per feature, each with an "icon"
    engine::Image* m_mask = nullptr;                  ///< the dim behind the notice
    engine::Transform* m_piggyPos = nullptr;          ///< the piggy button (null: found by name)

    /// The menu's piggy button: the icon flies there and the button is shown at the end. Without
    /// one, the object named "piggy" in the scene is used when the notice opens.
    void SetPiggyTarget(engine::Transform* piggy) { m_piggyPos = piggy; }
    /// onShowNewFeature: shows feature `index` (an unknown one only waits and closes).
    void ShowNewFeature(int index);

    /// Builds the popup under the host and registers it as NewFeature.
    static NewFeaturePopup* Build(PopupManager& host);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Present(int index);
    engine::Transform* PiggyTarget();
    void Restore();

    engine::Subscription feature_;
};

}  // namespace hexpop

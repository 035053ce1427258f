#pragma once
// The menu's two notices: the short one that slides in from the top ("No Video ads are
// available at the moment") and the blocking one shown while the device has no network.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class SlidingNotice : public engine::Cloneable<SlidingNotice> {
  public:
    engine::Text* m_text = nullptr;  ///< the child "text"
    engine::Vec2 m_startPos;         ///< the rest position, above the screen

    /// Puts `message` in, restarts from the rest position: down, a wait, back up, hidden.
    void Show(const std::string& message);

    /// Built hidden at its rest position under `parent`.
    static SlidingNotice* Build(engine::Transform* parent);
};

/// The full-screen no-internet notice (hidden), under `parent`.
engine::GameObject* BuildNoInternetPopup(engine::Transform* parent);

}  // namespace hexpop

#pragma once
// The frame every popup of both scenes shares: a full-screen dim that blocks taps, and the child
// "content" (the panel that the host scales open and closed) with a header and a title; and the
// open and close animation both hosts play on "content".

#include <functional>
#include <string>

#include "platform/engine/math.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

struct PopupFrame {
    engine::GameObject* root = nullptr;    ///< the popup object (inactive until opened)
    engine::Transform* content = nullptr;  ///< "content": the panel
    engine::Text* title = nullptr;
    engine::Button* close = nullptr;  ///< the round close button at the panel's corner
};

/// Builds the frame under `parent` (the popup canvas), inactive.
PopupFrame MakePopupFrame(const std::string& name, engine::Transform* parent, engine::Vec2 panelSize,
                          const std::string& title, bool closeButton = true);

/// Seconds a popup takes to scale open or closed.
inline constexpr float kPopupAnimationSeconds = 0.25f;
/// Scales `content` from 0 to 1 (out-back), replacing any animation it was running.
void AnimatePopupOpen(engine::Transform& content);
/// Scales `content` from 1 to 0 (in-back), replacing any animation it was running; `closed` runs
/// when it has ended (not when the animation is killed).
void AnimatePopupClose(engine::Transform& content, std::function<void()> closed);

}  // namespace hexpop

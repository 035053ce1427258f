#pragma once
// The frame every in-level popup shares: a full-screen dim that blocks taps, and the child
// "content" (the panel that the host scales open and closed) with a header and a title.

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
    engine::GameObject* root = nullptr;     ///< the popup object (inactive until opened)
    engine::Transform* content = nullptr;   ///< "content": the panel
    engine::Text* title = nullptr;
    engine::Button* close = nullptr;        ///< the round close button at the panel's corner
};

/// Builds the frame under `parent` (the popup canvas), inactive.
PopupFrame MakePopupFrame(const std::string& name, engine::Transform* parent, engine::Vec2 panelSize,
                          const std::string& title, bool closeButton = true);

}  // namespace hexpop

#pragma once
// The menu's feature buttons: an icon on a round face, a name under it, and optionally a red
// badge in the corner and a countdown line below.

#include <string>

#include "platform/engine/math.h"
#include "platform/engine/sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace hexpop::MenuButtons {

struct FeatureButton {
    engine::Button* button = nullptr;
    engine::Image* icon = nullptr;  ///< the child "icon"
    engine::Text* label = nullptr;
    engine::GameObject* badge = nullptr;         ///< null unless asked for
    engine::Text* countdown = nullptr;           ///< null unless asked for
    engine::GameObject* countdownBox = nullptr;  ///< the countdown's pill; starts hidden
};

struct FeatureStyle {
    bool badge = false;
    bool countdown = false;
    engine::Vec2 size;
};

/// A feature button named `name` at `at`, with the picture `icon` and the name `label`.
FeatureButton Make(const std::string& name, engine::Transform* parent, engine::Vec2 at,
                   const engine::SpritePtr& icon, const std::string& label, FeatureStyle style);

}  // namespace hexpop::MenuButtons

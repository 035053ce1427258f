#pragma once
// Small builders for the level scene's UI: canvases, panels, texts and buttons on the 1080 × 1920
// reference canvas. Positions are canvas units from the parent's centre (y up).

#include <functional>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace hexpop::ui {

/// A root object with a Canvas drawn at `sortingOrder`.
engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder);
/// An empty UI node of `size` centred at `at` in its parent.
engine::RectTransform* Node(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                            engine::Vec2 at = {});
/// A node that fills its parent.
engine::RectTransform* FullNode(const std::string& name, engine::Transform* parent);
/// A tinted image; with a panel or button sprite it is drawn 9-sliced.
engine::Image* MakeImage(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                         engine::Vec2 at, engine::Color color, engine::SpritePtr sprite = nullptr);
/// A rounded panel (art::Ui().panel, sliced).
engine::Image* MakePanel(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                         engine::Vec2 at, engine::Color color);
/// Bold texts this large (canvas units) are headings, titles, button labels or big numbers: they
/// are drawn in the display face.
inline constexpr float kDisplayFontSize = 48;
/// A text with an outline of `outline` (alpha 0: none).
engine::Text* MakeText(const std::string& name, engine::Transform* parent, const std::string& text,
                       engine::Vec2 size, engine::Vec2 at, float fontSize, bool bold,
                       engine::Color color = engine::Color::White(),
                       engine::Color outline = engine::Color::Clear());
/// A button: a rounded face of `color` with a bold label child "text".
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, const std::string& label,
                           engine::Vec2 size, engine::Vec2 at, engine::Color color, float fontSize = 56);
/// The label of a button made by MakeButton (null when it has none).
engine::Text* ButtonLabel(engine::Button* button);
/// Subscribes `handler` to the button's onClick for the button's lifetime.
void OnClick(engine::Button* button, std::function<void()> handler);
/// Shows or hides an object (null is ignored).
void Show(engine::GameObject* object, bool active);

/// Thousands grouping with "," ("#,#": 0 prints nothing).
std::string GroupedNumber(int value);
/// Coin figures on screen (thousands grouping; "." for Vietnamese devices, "," otherwise).
std::string CoinToString(int coin);

}  // namespace hexpop::ui

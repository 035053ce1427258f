#pragma once
// Pieces the loading screen and the menu share: the camera that clears around the canvas, the
// backdrop, the game's name and the breathing bubble motif.

#include <string>

#include "platform/engine/math.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace hexpop::MenuParts {

/// A camera that only clears: the window's bars beside the canvas take the backdrop's colour.
void MakeClearCamera();
/// A canvas at the back with the backdrop stretched over it; returns the canvas.
engine::GameObject* MakeBackdrop();
/// The bubble flower at `at`, breathing slowly.
engine::Image* MakeMotif(engine::Transform* parent, engine::Vec2 at, engine::Vec2 size);
/// "Hexpop" in the title style.
engine::Text* MakeTitle(engine::Transform* parent, engine::Vec2 at, float fontSize);

}  // namespace hexpop::MenuParts

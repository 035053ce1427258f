#pragma once
// Tween shortcuts for renderers and UI widgets. Each targets the component's object (so
// DOTween::Kill(object) and destroying the object stop it) and does nothing once the component
// itself is gone.

#include "platform/engine/math.h"
#include "platform/engine/tween.h"

namespace engine {

class SpriteRenderer;
class TextMesh;
class Image;
class Text;
class CanvasGroup;
class Slider;
class RectTransform;

/// Alpha of the colour (or the group) to `alpha`.
TweenRef DOFade(SpriteRenderer& r, float alpha, float duration);
TweenRef DOFade(TextMesh& t, float alpha, float duration);
TweenRef DOFade(Image& image, float alpha, float duration);
TweenRef DOFade(Text& text, float alpha, float duration);
TweenRef DOFade(CanvasGroup& group, float alpha, float duration);
/// Whole colour, alpha included.
TweenRef DOColor(SpriteRenderer& r, Color end, float duration);
TweenRef DOColor(TextMesh& t, Color end, float duration);
TweenRef DOColor(Image& image, Color end, float duration);
TweenRef DOColor(Text& text, Color end, float duration);
/// Slider value through set_value (clamped, onValueChanged on every change).
TweenRef DOValue(Slider& slider, float end, float duration);
TweenRef DOFillAmount(Image& image, float end, float duration);
TweenRef DOAnchorPos(RectTransform& rt, Vec2 end, float duration);
TweenRef DOSizeDelta(RectTransform& rt, Vec2 end, float duration);

}  // namespace engine

/*
 * Each shortcut hands Bind a getter and a setter lambda for one property, and Bind wraps them
 * around a weak reference and starts the tween with DOTween::To. From then on the tween touches
 * the component through those two functions, looking it up afresh on each read and write. Alpha
 * and whole-colour tweens share one template each, which works for types with a color member; the
 * other properties call Bind directly.
 */
#include "platform/engine/ui/ui_tweens.h"

#include <functional>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/text_mesh.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"

namespace engine {

namespace {
/// A tween of one value of `component`, read and written through a weak reference.
template <typename V, typename T, typename Get, typename Set>
TweenRef Bind(T& component, V end, float duration, Get get, Set set) {
    Ref<T> ref(&component);
    // The getter has to return something even after the component is gone, so it falls back to a
    // value-initialised V, which is 0 for a float.
    std::function<V()> getter = [ref, get] {
        T* c = ref.get();
        return c ? get(*c) : V{};
    };
    std::function<void(V)> setter = [ref, set](V v) {
        if (T* c = ref.get()) set(*c, v);
    };
    TweenRef tween = DOTween::To(std::move(getter), std::move(setter), end, duration);
    tween.SetTarget(&component.gameObject());
    return tween;
}

// Writes the alpha channel alone, so changes made to the other channels while the fade runs are
// kept. T needs an accessible color member.
template <typename T>
TweenRef FadeColor(T& c, float alpha, float duration) {
    return Bind<float>(
        c, alpha, duration, [](T& x) { return x.color.a; }, [](T& x, float a) { x.color.a = a; });
}

// Writes the whole colour on each update, so a DOFade running on the same component has its alpha
// overwritten whenever this tween writes after it.
template <typename T>
TweenRef TweenColor(T& c, Color end, float duration) {
    return Bind<Color>(
        c, end, duration, [](T& x) { return x.color; }, [](T& x, Color v) { x.color = v; });
}
}  // namespace

TweenRef DOFade(SpriteRenderer& r, float alpha, float duration) { return FadeColor(r, alpha, duration); }
TweenRef DOFade(TextMesh& t, float alpha, float duration) { return FadeColor(t, alpha, duration); }
TweenRef DOFade(Image& image, float alpha, float duration) { return FadeColor(image, alpha, duration); }
TweenRef DOFade(Text& text, float alpha, float duration) { return FadeColor(text, alpha, duration); }
// A group has its alpha as a plain field and not inside a color, so FadeColor does not fit here.
TweenRef DOFade(CanvasGroup& group, float alpha, float duration) {
    return Bind<float>(
        group, alpha, duration, [](CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, float a) { g.alpha = a; });
}

TweenRef DOColor(SpriteRenderer& r, Color end, float duration) { return TweenColor(r, end, duration); }
TweenRef DOColor(TextMesh& t, Color end, float duration) { return TweenColor(t, end, duration); }
TweenRef DOColor(Image& image, Color end, float duration) { return TweenColor(image, end, duration); }
TweenRef DOColor(Text& text, Color end, float duration) { return TweenColor(text, end, duration); }

TweenRef DOValue(Slider& slider, float end, float duration) {
    return Bind<float>(
        slider, end, duration, [](Slider& s) { return s.value(); },
        [](Slider& s, float v) { s.set_value(v); });
}

TweenRef DOFillAmount(Image& image, float end, float duration) {
    return Bind<float>(
        image, end, duration, [](Image& i) { return i.fillAmount; },
        [](Image& i, float v) { i.fillAmount = v; });
}

// The Vec2 is widened to a Vec3 for the tween, and xy() drops the third component again on each
// write.
TweenRef DOAnchorPos(RectTransform& rt, Vec2 end, float duration) {
    return Bind<Vec3>(
        rt, Vec3{end}, duration, [](RectTransform& r) { return Vec3{r.anchoredPosition()}; },
        [](RectTransform& r, Vec3 v) { r.set_anchoredPosition(v.xy()); });
}

TweenRef DOSizeDelta(RectTransform& rt, Vec2 end, float duration) {
    return Bind<Vec3>(
        rt, Vec3{end}, duration, [](RectTransform& r) { return Vec3{r.sizeDelta}; },
        [](RectTransform& r, Vec3 v) { r.sizeDelta = v.xy(); });
}

}  // namespace engine

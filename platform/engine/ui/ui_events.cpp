#include "platform/engine/ui/ui_events.h"

#include <algorithm>

#include "platform/engine/device.h"
#include "platform/engine/input.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"

namespace engine {

namespace {
/// The button a hit belongs to: on the hit object or its nearest ancestor.
Button* ButtonOf(Graphic* hit) { return hit ? hit->gameObject().GetComponentInParent<Button>() : nullptr; }
}  // namespace

UiEvents& UiEvents::Get() { return Engine::Current().System<UiEvents>(); }

bool UiEvents::IsPointerOverUI() { return Get().hoveredObject() != nullptr; }

void UiEvents::AddCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UiEvents::RemoveCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }

Vec2 UiEvents::ScreenToCanvas(Vec2 screen) {
    // At least 1, so a zero-sized screen cannot cause a division by zero.
    float w = static_cast<float>(std::max(1, Screen::width()));
    float h = static_cast<float>(std::max(1, Screen::height()));
    // On a screen 540 wide, x = 270 gives 270 * 1080 / 540 - 540 = 0, the centre.
    return {screen.x * kCanvasWidth / w - kCanvasWidth / 2, screen.y * kCanvasHeight / h - kCanvasHeight / 2};
}

Graphic* UiEvents::Raycast(Vec2 screen) const {
    if (canvases_.empty()) return nullptr;
    const Vec2 point = ScreenToCanvas(screen);
    Canvas::SortedCanvases(sorted_);
    Graphic* top = nullptr;  // the last hit in draw order is the one on top
    for (Canvas* canvas : sorted_) {
        VisitGraphics(*canvas, [&](const GraphicVisit& v) {
            if (!v.graphic.raycastTarget || !v.groups.blocksRaycasts) return;
            // The point is taken into the graphic's local space, so rotated and scaled rects are
            // tested exactly.
            Vec3 local = v.toCanvas.Inverse().Apply({point.x, point.y});
            if (v.rect.Contains(local.xy())) top = &v.graphic;
        });
    }
    return top;
}

void UiEvents::Tick(FramePhase phase) {
    if (phase != FramePhase::AfterInput) return;
    const InputState& input = Engine::Current().input();
    // Judge a release at the button's full size: a tap near its edge must not miss because the
    // button shrank while held.
    if (input.buttonUp(0)) RestorePressedScale();
    // A frame without a press or release needs no hit test: walking every graphic of every canvas
    // each frame was most of the cost of a menu at rest. The hover is then found when asked.
    if (!input.buttonDown(0) && !input.buttonUp(0)) return;
    Graphic* hit = Raycast(input.mousePosition());
    hovered_ = hit ? &hit->gameObject() : nullptr;
    hoverFrame_ = Engine::Current().time().frameCount;
    if (input.buttonDown(0)) Press(hit);
    if (input.buttonUp(0)) Release(hit);
}

GameObject* UiEvents::hoveredObject() const {
    const long frame = Engine::Current().time().frameCount;
    if (hoverFrame_ != frame) {
        Graphic* hit = Raycast(Engine::Current().input().mousePosition());
        hovered_ = hit ? &hit->gameObject() : nullptr;
        hoverFrame_ = frame;
    }
    return hovered_.get();
}

void UiEvents::Press(Graphic* hit) {
    // Runs before the scale is saved below; otherwise a button still held would have its shrunken
    // scale saved as the full one.
    RestorePressedScale();
    pressed_ = nullptr;
    // A graphic with no button above it gives null, so it blocks buttons drawn beneath it.
    Button* button = ButtonOf(hit);
    if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) return;
    pressed_ = button;
    pressedRestoreScale_ = button->transform().localScale();
    button->transform().set_localScale(pressedRestoreScale_ * button->pressedScale);
}

void UiEvents::Release(Graphic* hit) {
    Button* button = pressed_.get();
    // Cleared before Click(), so click handlers see no button held.
    pressed_ = nullptr;
    // Compares buttons, not graphics: pressing the label and releasing on the background of one
    // button still clicks.
    if (button && ButtonOf(hit) == button) button->Click();
}

void UiEvents::CancelPress() {
    RestorePressedScale();
    pressed_ = nullptr;
}

void UiEvents::RestorePressedScale() {
    if (Button* b = pressed_.get()) b->transform().set_localScale(pressedRestoreScale_);
}

}  // namespace engine

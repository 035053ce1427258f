#pragma once
// Pointer → UI: on a press or release (after input) finds the topmost raycast-target Graphic
// under the pointer and turns a press and release over the same Button into its onClick.
//
// Hits follow draw order: canvases by sortingOrder, then hierarchy order (later siblings on top).
// A CanvasGroup with blocksRaycasts false lets the pointer through its subtree.

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace engine {

class Button;
class Canvas;
class Graphic;

class UiEvents : public EngineSystem {
  public:
    void Tick(FramePhase phase) override;

    /// True when the pointer was over a UI graphic that takes hits at this frame's UI pass.
    static bool IsPointerOverUI();
    /// The current engine's UI event system.
    static UiEvents& Get();

    /// The object whose Graphic the pointer is over this frame (null: none): as the UI pass saw it
    /// on a press or release, else found on the first question of the frame.
    GameObject* hoveredObject() const;
    /// The button held down now (null: none).
    Button* pressedButton() const { return pressed_.get(); }
    /// The held button lets go without a click on release (a scroll view took the press as a drag).
    void CancelPress();
    /// Topmost raycast-target Graphic at a screen point (pixels, origin bottom left).
    Graphic* Raycast(Vec2 screen) const;

    /// Screen pixels (origin bottom left) → canvas units (origin at the centre, y up).
    static Vec2 ScreenToCanvas(Vec2 screen);

    // Canvases register themselves while enabled.
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    const std::vector<Canvas*>& canvases() const { return canvases_; }

  private:
    void Press(Graphic* hit);
    void Release(Graphic* hit);
    void RestorePressedScale();

    std::vector<Canvas*> canvases_;
    mutable std::vector<Canvas*> sorted_;
    mutable Ref<GameObject> hovered_;
    mutable long hoverFrame_ = -1;
    Ref<Button> pressed_;
    Vec3 pressedRestoreScale_{1, 1, 1};
};

}  // namespace engine

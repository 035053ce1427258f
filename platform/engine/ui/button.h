#pragma once
// A pressable UI element: onClick fires when the pointer is pressed and released over it while it
// is interactable (and no CanvasGroup above forbids it). It presses down slightly while held.

#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace engine {

class Button : public Cloneable<Button> {
  public:
    bool interactable = true;
    Event<> onClick;
    float pressedScale = 0.92f;

    Button() = default;
    Button(const Button& o) : Cloneable(o), interactable(o.interactable), pressedScale(o.pressedScale) {}
    /// Interactable here and in every CanvasGroup above.
    bool IsInteractable() const;
    /// As if tapped (tests and key shortcuts).
    void Click();
};

}  // namespace engine

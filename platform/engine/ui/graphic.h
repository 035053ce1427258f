#pragma once
// Base of UI elements that draw: a colour and whether pointer hits stop at it.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {

class Graphic : public Component {
  public:
    using TaggedAs = Graphic;
    static constexpr EngineKind kEngineKind = EngineKind::Graphic;
    Graphic() : Component(kEngineKind) {}

    Color color = Color::White();
    bool raycastTarget = true;
    /// Colour with every CanvasGroup alpha above multiplied in.
    Color effectiveColor() const;
};

}  // namespace engine

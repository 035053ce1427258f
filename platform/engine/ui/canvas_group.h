#pragma once
// Fades and locks a UI subtree: alpha multiplies every graphic below; interactable false or
// blocksRaycasts false stops buttons below.

#include "platform/engine/component.h"

namespace engine {

class CanvasGroup : public Cloneable<CanvasGroup> {
  public:
    using TaggedAs = CanvasGroup;
    static constexpr EngineKind kEngineKind = EngineKind::CanvasGroup;
    CanvasGroup() : Cloneable(kEngineKind) {}

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine

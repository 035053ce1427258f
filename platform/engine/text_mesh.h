#pragma once
// Text in the world (score texts over bubbles, "+2" / "-2" labels): drawn among the sprites,
// sorted like them by sortingOrder, then z, then creation. The object's position is the point of
// the text block named by `alignment` (MiddleCenter: the block's centre); the transform's scale
// scales the text, its rotation is ignored.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/render_list.h"

namespace engine {

class TextMesh : public Cloneable<TextMesh> {
  public:
    using TaggedAs = TextMesh;
    static constexpr EngineKind kEngineKind = EngineKind::TextMesh;
    TextMesh() : Cloneable(kEngineKind) {}

    std::string text;            ///< UTF-8; '\n' breaks lines
    float characterSize = 0.4f;  ///< glyph height in world units, at scale 1
    Color color = Color::White();
    int sortingOrder = 0;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool bold = false;
    bool display = false;                 ///< a heading or a big number (DrawText::display)
    Color outlineColor = Color::Clear();  ///< alpha 0: no outline
    float outlineWidth = 0;               ///< world units
};

}  // namespace engine

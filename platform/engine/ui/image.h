#pragma once
// A UI image: a sprite (or a plain colour) stretched over the rect; Filled images show a part.

#include "platform/engine/sprite.h"
#include "platform/engine/ui/graphic.h"

namespace engine {

class Image : public Cloneable<Image, Graphic> {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;  ///< Radial360 is drawn as Horizontal for now
    float fillAmount = 1;
    bool preserveAspect = false;
    float sliceBorder = 0;  ///< for Sliced: border in sprite pixels kept unscaled
};

}  // namespace engine

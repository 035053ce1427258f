#pragma once
// A screen-space UI root. UI objects below it are drawn over the world, in hierarchy order,
// canvases by sortingOrder. Canvas units are reference pixels of 1080 × 1920.

#include "platform/engine/component.h"

namespace engine {

class Canvas : public Cloneable<Canvas> {
public:
    int sortingOrder = 0;
};

}  // namespace engine

#pragma once
// A UI text in DejaVu Sans (bold for emphasis; headings and big numbers in the display face), laid
// out in its rect.

#include <string>

#include "platform/engine/render_list.h"
#include "platform/engine/ui/graphic.h"

namespace engine {

class Text : public Cloneable<Text, Graphic> {
  public:
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 48;  ///< canvas units
    bool bold = false;
    bool display = false;  ///< a heading or a big number (DrawText::display)
    TextAlign alignment = TextAlign::MiddleCenter;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0;
    bool wrap = false;
};

}  // namespace engine

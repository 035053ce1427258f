#pragma once
// What one frame draws, flattened by the engine into viewport pixels (origin top left, y down) in
// back-to-front order. A backend only has to draw textured quads and text boxes in list order.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/sprite.h"

namespace engine {

enum class BlendMode : std::uint8_t { Alpha, Additive };

struct DrawQuad {
    std::shared_ptr<Texture> texture;  ///< null: a plain coloured quad
    Rect source;                       ///< texture pixels
    Vec2 corners[4];                   ///< viewport pixels: top left, top right, bottom right, bottom left
    Color tint = Color::White();
    BlendMode blend = BlendMode::Alpha;
};

enum class TextAlign : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct DrawText {
    std::string text;  ///< UTF-8; '\n' breaks lines
    Rect box;          ///< viewport pixels
    float pixelSize = 32;
    bool bold = false;
    /// A heading or a big number: drawn in the display face, or bold where that face is missing
    /// or lacks one of the text's glyphs.
    bool display = false;
    Color color = Color::White();
    TextAlign align = TextAlign::MiddleCenter;
    Color outline = Color::Clear();  ///< alpha 0: no outline
    float outlineWidth = 0;
    bool wrap = false;
    float scale = 1;  ///< extra uniform scale about the box centre (text punch animations)
};

/// Limits the commands that follow to a rectangle (a scroll view's mask); empty rect: no clip.
struct SetClip {
    Rect rect;
};

using DrawCommand = std::variant<DrawQuad, DrawText, SetClip>;

struct RenderList {
    int viewportWidth = 1080, viewportHeight = 1920;
    Color clearColor{0.1f, 0.1f, 0.15f, 1};
    std::vector<DrawCommand> commands;
    /// Drawn in the letterbox bars beside the viewport: pixels of the whole drawable (origin top
    /// left of the window, DeviceInfo::windowWidth × windowHeight), clipped to the bars.
    std::vector<DrawCommand> letterbox;
    void Clear() {
        commands.clear();
        letterbox.clear();
    }
};

}  // namespace engine

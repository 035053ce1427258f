#pragma once
// Drawing in canvas units (1080 × 1920, origin at the centre, y up — where the game's UI places
// things) into a render list's viewport pixels.

#include <string>

#include "platform/engine/render_list.h"
#include "platform/engine/sprite.h"

namespace hexpop::houseads {

class CanvasPen {
  public:
    explicit CanvasPen(engine::RenderList& list);

    /// A plain coloured rectangle centred at `at`.
    void Fill(engine::Vec2 at, engine::Vec2 size, engine::Color color);
    /// `sprite` stretched over the rectangle centred at `at` (nothing for a null sprite).
    void Picture(const engine::SpritePtr& sprite, engine::Vec2 at, engine::Vec2 size,
                 engine::Color tint = engine::Color::White());
    /// A 9-slice panel: `borderPixels` of each texture edge keep `borderCanvas` units.
    void Panel(const engine::SpritePtr& sprite, engine::Vec2 at, engine::Vec2 size, float borderPixels,
               float borderCanvas, engine::Color tint);
    struct TextStyle {
        float size = 48;  ///< canvas units
        bool bold = false;
        engine::Color color = engine::Color::White();
        engine::TextAlign align = engine::TextAlign::MiddleCenter;
        bool wrap = false;
        engine::Color outline = engine::Color::Clear();
        float outlineWidth = 0;  ///< canvas units
    };
    void Text(const std::string& text, engine::Vec2 at, engine::Vec2 box, const TextStyle& style);

    /// Viewport pixels of a canvas point.
    engine::Vec2 ToViewport(engine::Vec2 canvas) const;

  private:
    void Quad(const engine::SpritePtr& sprite, engine::Rect source, engine::Vec2 topLeft, engine::Vec2 size,
              engine::Color tint);
    engine::RenderList& list_;
    float sx_, sy_;
};

/// A viewport point (pixels, origin bottom left) in canvas units, for `width` × `height`.
engine::Vec2 ViewportToCanvas(engine::Vec2 viewport, int width, int height);

}  // namespace hexpop::houseads

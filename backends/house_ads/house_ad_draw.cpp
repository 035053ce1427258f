/*
 * Turns shapes in canvas units into quad and text commands at the end of a render list. Fill,
 * Picture and Panel all end in Quad, which maps two opposite corners to the viewport; Text maps
 * its own box. ViewportToCanvas goes the other way, for pointer positions.
 */
#include "backends/house_ads/house_ad_draw.h"

#include <algorithm>

#include "platform/engine/ui/rect_transform.h"

namespace hexpop::houseads {

using engine::kCanvasHeight;
using engine::kCanvasWidth;
using engine::Vec2;

// The scales are taken once, so the list's viewport size must be set before the pen is made. Each
// axis has its own scale, so another aspect ratio stretches the picture.
CanvasPen::CanvasPen(engine::RenderList& list)
    : list_(list),
      sx_(static_cast<float>(list.viewportWidth) / kCanvasWidth),
      sy_(static_cast<float>(list.viewportHeight) / kCanvasHeight) {}

Vec2 CanvasPen::ToViewport(Vec2 c) const {
    // Moves the origin to the top left and turns y downwards: at 1080 × 1920, canvas (450, 850)
    // becomes (990, 110).
    return {(c.x + kCanvasWidth / 2) * sx_, (kCanvasHeight / 2 - c.y) * sy_};
}

void CanvasPen::Quad(const engine::SpritePtr& sprite, engine::Rect source, Vec2 topLeft, Vec2 size,
                     engine::Color tint) {
    engine::DrawQuad q;
    // Fill passes a null sprite, which leaves the quad without a texture.
    if (sprite) q.texture = sprite->texture;
    q.source = source;
    const Vec2 a = ToViewport(topLeft), b = ToViewport({topLeft.x + size.x, topLeft.y - size.y});
    // Clockwise on screen from the top left.
    q.corners[0] = a;
    q.corners[1] = {b.x, a.y};
    q.corners[2] = b;
    q.corners[3] = {a.x, b.y};
    q.tint = tint;
    list_.commands.push_back(std::move(q));
}

void CanvasPen::Fill(Vec2 at, Vec2 size, engine::Color color) {
    Quad(nullptr, {}, {at.x - size.x / 2, at.y + size.y / 2}, size, color);
}

void CanvasPen::Picture(const engine::SpritePtr& sprite, Vec2 at, Vec2 size, engine::Color tint) {
    if (!sprite || !sprite->texture) return;
    Quad(sprite, sprite->rect, {at.x - size.x / 2, at.y + size.y / 2}, size, tint);
}

void CanvasPen::Panel(const engine::SpritePtr& sprite, Vec2 at, Vec2 size, float borderPixels,
                      float borderCanvas, engine::Color tint) {
    if (!sprite || !sprite->texture) return Fill(at, size, tint);
    const engine::Rect r = sprite->rect;
    // Borders stop at half the size so that opposite ones cannot overlap: a source 40 wide with a
    // border of 30 uses 20.
    const float bp = std::min({borderPixels, r.width / 2, r.height / 2});
    const float bc = std::min({borderCanvas, size.x / 2, size.y / 2});
    const float srcX[4] = {r.x, r.x + bp, r.x + r.width - bp, r.x + r.width};
    const float srcY[4] = {r.y, r.y + bp, r.y + r.height - bp, r.y + r.height};
    const float left = at.x - size.x / 2, top = at.y + size.y / 2;
    const float dstX[4] = {left, left + bc, left + size.x - bc, left + size.x};
    // Canvas y falls from top to bottom while texture y grows, so index 0 is the top edge in both
    // arrays.
    const float dstY[4] = {top, top - bc, top - size.y + bc, top - size.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Vec2 sizeHere{dstX[col + 1] - dstX[col], dstY[row] - dstY[row + 1]};
            // Clamped borders can leave the middle row or column with no size.
            if (sizeHere.x <= 0 || sizeHere.y <= 0) continue;
            Quad(sprite, {srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]},
                 {dstX[col], dstY[row]}, sizeHere, tint);
        }
}

void CanvasPen::Text(const std::string& text, Vec2 at, Vec2 box, const TextStyle& style) {
    engine::DrawText t;
    t.text = text;
    const Vec2 topLeft = ToViewport({at.x - box.x / 2, at.y + box.y / 2});
    t.box = {topLeft.x, topLeft.y, box.x * sx_, box.y * sy_};
    // Letters and outline scale with the height alone, while the box scales on both axes.
    t.pixelSize = style.size * sy_;
    t.bold = style.bold;
    t.color = style.color;
    t.align = style.align;
    t.wrap = style.wrap;
    t.outline = style.outline;
    t.outlineWidth = style.outlineWidth * sy_;
    list_.commands.push_back(std::move(t));
}

Vec2 ViewportToCanvas(Vec2 viewport, int width, int height) {
    // At least 1, so a window of zero size does not divide by zero. Both systems have y up, so
    // nothing is flipped: (990, 1810) at 1080 × 1920 gives (450, 850).
    const float w = static_cast<float>(std::max(1, width)), h = static_cast<float>(std::max(1, height));
    return {viewport.x / w * kCanvasWidth - kCanvasWidth / 2,
            viewport.y / h * kCanvasHeight - kCanvasHeight / 2};
}

}  // namespace hexpop::houseads

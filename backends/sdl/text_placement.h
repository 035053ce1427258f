#pragma once
// Where a rendered text goes inside its box: aligned at its own size, then scaled about the box
// centre by the text's punch scale. Shared by both renderers so texts sit alike in each.

#include <SDL.h>

#include <cmath>

#include "platform/engine/render_list.h"

namespace engine {

struct TextPlacement {
    SDL_FRect fill{}, outline{};
    bool hasOutline = false;
};

/// `text` rendered as a fill of `fillW` × `fillH` pixels (and, when `hasOutline`, an outline of
/// `outlineW` × `outlineH` whose glyphs reach `thickness` pixels past the fill's), for a list drawn
/// `scaleX` × `scaleY` times its own size.
inline TextPlacement PlaceText(const DrawText& text, int fillW, int fillH, bool hasOutline, int outlineW,
                               int outlineH, int thickness, float scaleX, float scaleY) {
    // Position of a `size` long run inside [start, start + length) for left/centre/right (0, 1, 2).
    auto place = [](float start, float length, float size, int where) {
        return where == 0 ? start : where == 1 ? start + (length - size) / 2 : start + length - size;
    };
    const float bx = text.box.x * scaleX, by = text.box.y * scaleY;
    const float bw = text.box.width * scaleX, bh = text.box.height * scaleY;
    const float punch = std::isfinite(text.scale) && text.scale > 0 ? text.scale : 1;
    const int column = static_cast<int>(text.align) % 3, row = static_cast<int>(text.align) / 3;
    const float cx = bx + bw / 2, cy = by + bh / 2;
    const float x = place(bx, bw, static_cast<float>(fillW), column);
    const float y = place(by, bh, static_cast<float>(fillH), row);
    TextPlacement out;
    out.fill = {cx + (x - cx) * punch, cy + (y - cy) * punch, fillW * punch, fillH * punch};
    if (hasOutline) {
        // The outline's glyphs are offset by its thickness, whatever rounding made its size.
        const float growX = static_cast<float>(thickness) * punch,
                    growY = static_cast<float>(thickness) * punch;
        out.outline = {out.fill.x - growX, out.fill.y - growY, outlineW * punch, outlineH * punch};
        out.hasOutline = true;
    }
    return out;
}

}  // namespace engine

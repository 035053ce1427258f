#pragma once
// Draws a RenderList with the game's own rasteriser straight into a window surface, which keeps
// its pixels from one frame to the next: only the part of the picture that changed is repainted,
// and only that part needs to reach the screen. Used where there is no GPU (a software OpenGL,
// Xvfb, the offscreen driver), where redrawing the whole frame each time would burn a core.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "backends/sdl/damage_tracker.h"
#include "backends/sdl/letterbox.h"
#include "backends/sdl/sdl_text_cache.h"
#include "backends/sdl/software_raster.h"
#include "backends/sdl/text_placement.h"
#include "platform/engine/render_list.h"

namespace engine {

class SurfaceRenderer {
  public:
    /// Frames a texture may go unused before what is known of it (its reach, whether it is
    /// opaque) is forgotten.
    static constexpr long kIdleFrames = 300;

    SurfaceRenderer(std::filesystem::path regularFont, std::filesystem::path boldFont,
                    std::filesystem::path displayFont = {});

    /// Whether `surface` has the layout this draws (32 bits, red in bits 16–23, blue in 0–7).
    static bool CanDrawInto(const SDL_Surface* surface);
    /// Repaints what changed in `viewport` of `target` since the last call and returns those
    /// boxes in target pixels (none: nothing changed). The first call after `ForgetTarget`, or
    /// with another size, paints everything, letterbox bars included.
    std::vector<SDL_Rect> Draw(const RenderList& list, const PixelRect& viewport, SDL_Surface* target);
    /// The target lost its pixels (resized, uncovered): the next `Draw` paints everything.
    void ForgetTarget() { damage_.Invalidate(); }

  private:
    /// A draw command of this frame with the pixels it may touch and the clip it is drawn under.
    struct Piece {
        std::size_t command = 0;
        PixelBox bounds, clip;
    };
    struct Converted {
        PixelImage image;  ///< over the texture's own bytes
        /// How far from the image's centre, in texels, its farthest visible texel reaches: a
        /// turning disc touches only the pixels of its circle, not its turning square's corners.
        float reach = 0;
        std::uint32_t version = 0;
        long lastUsed = 0;
        bool failed = false;
    };

    PixelBox ClipBox(const SetClip& clip) const;
    PixelBox Bounds(const DrawCommand& command);
    /// The box a turned picture's visible texels can reach, for a quad showing all of `texture`.
    PixelBox TurnedBounds(const DrawQuad& quad, const PixelBox& corners);
    /// `text` rendered for this frame's scale and where it goes; null when there is nothing to draw.
    const TextImage* Placed(const DrawText& text, TextPlacement& place);
    const PixelImage* Image(const Texture& texture);
    void Paint(PixelTarget& target, const DrawCommand& command, const PixelBox& clip);
    /// Whether the first command drawn in `part` is an opaque picture covering all of it.
    bool CoveredByFirst(const RenderList& list, const PixelBox& part);
    /// Repaints the letterbox bars where their commands changed (all of them after a full
    /// redraw, which left them black), adding what it sent to `changed`.
    void PaintLetterbox(const RenderList& list, PixelTarget& screen, bool full,
                        std::vector<SDL_Rect>& changed);

    SdlTextCache texts_;
    std::unordered_map<std::uint64_t, Converted> textures_;
    DamageTracker damage_;
    std::vector<DamageItem> items_;
    std::vector<Piece> pieces_;
    PixelRect viewport_;
    float scaleX_ = 1, scaleY_ = 1;
    long frame_ = 0;
    std::uint64_t letterboxHash_ = 0;
    PixelBox letterboxBox_;  // what the bars' commands covered when last painted
};

}  // namespace engine

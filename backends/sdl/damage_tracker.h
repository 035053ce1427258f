#pragma once
// Finds the part of the picture that changed between two frames, so a renderer whose target keeps
// its pixels (the software window surface) redraws and presents only that part.
//
// Each draw command comes in as a fingerprint (what it shows, under which clip) and the pixel box
// it can touch. The two frames' commands are matched in order; a command without a partner in the
// other frame damages its box. Outside the damaged boxes every pixel is touched by the same
// commands in the same order as last frame, so it shows the same colour.

#include <cstdint>
#include <vector>

namespace engine {

/// A half-open pixel box [x0, x1) × [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool Overlaps(const PixelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    PixelBox Intersect(const PixelBox& o) const;
    long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    bool operator==(const PixelBox&) const = default;
};

struct DamageItem {
    std::uint64_t key = 0;  ///< equal keys draw equal pixels
    PixelBox bounds;        ///< every pixel the command may touch (empty: none)
};

class DamageTracker {
  public:
    /// Damage is gathered on a grid of square tiles this many pixels wide.
    static constexpr int kTile = 32;
    /// Above this share of damaged tiles one full redraw is cheaper than many pieces.
    static constexpr double kFullShare = 0.6;
    /// How far ahead the matcher looks for a command's partner after an insertion or removal.
    static constexpr std::size_t kLookahead = 64;

    struct Damage {
        bool full = false;             ///< redraw and present the whole target
        std::vector<PixelBox> pieces;  ///< else these boxes (none: nothing changed)
        long area() const;
    };

    /// This frame's commands in drawing order, a fingerprint of everything else the picture
    /// depends on (sizes, clear colour) and the target's size in pixels.
    Damage Next(std::vector<DamageItem> items, std::uint64_t base, int width, int height);
    /// The target lost its pixels (resized, exposed): the next frame is drawn whole.
    void Invalidate() { valid_ = false; }

  private:
    void Mark(const PixelBox& box);
    std::vector<PixelBox> Pieces() const;

    std::vector<DamageItem> previous_;
    std::uint64_t base_ = 0;
    int width_ = 0, height_ = 0;
    bool valid_ = false;
    int columns_ = 0, rows_ = 0;
    std::vector<std::uint8_t> tiles_;
    long marked_ = 0;
};

}  // namespace engine

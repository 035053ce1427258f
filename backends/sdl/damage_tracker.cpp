/*
 * Compares this frame's draw commands with the last frame's and returns the boxes to redraw. Next
 * walks both lists in step, Mark records unmatched commands on a tile grid, and Pieces joins the
 * marked tiles into boxes. Next then keeps the new list for the following call, so it has to see
 * every drawn frame, in order.
 */
#include "backends/sdl/damage_tracker.h"

#include <algorithm>

namespace engine {

// Boxes that do not overlap give an inverted result, which empty() reports as empty.
PixelBox PixelBox::Intersect(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

long DamageTracker::Damage::area() const {
    long sum = 0;
    for (const PixelBox& piece : pieces) sum += piece.area();
    return sum;
}

DamageTracker::Damage DamageTracker::Next(std::vector<DamageItem> items, std::uint64_t base, int width,
                                          int height) {
    Damage damage;
    // Without a valid last frame of the same size and base there is nothing to compare with, so
    // the whole target is damage.
    const bool comparable = valid_ && base == base_ && width == width_ && height == height_;
    if (comparable) {
        // Rounded up so a partial tile at the edge counts: 100 pixels need 4 columns.
        columns_ = (width + kTile - 1) / kTile;
        rows_ = (height + kTile - 1) / kTile;
        tiles_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
        marked_ = 0;

        // Match the two frames in order; whatever finds no partner is damage.
        const std::vector<DamageItem>& was = previous_;
        const std::size_t n = was.size(), m = items.size();
        std::size_t i = 0, j = 0;
        // Returns the list's size when the key is not within the window, which caps the search for
        // each mismatch at kLookahead entries.
        auto ahead = [](const std::vector<DamageItem>& list, std::size_t from, std::uint64_t key) {
            const std::size_t end = std::min(list.size(), from + kLookahead);
            for (std::size_t k = from; k < end; ++k)
                if (list[k].key == key) return k;
            return list.size();
        };
        while (i < n && j < m) {
            if (was[i].key == items[j].key) {
                ++i, ++j;
                continue;
            }
            const std::size_t inWas = ahead(was, i + 1, items[j].key);  // items[j] is further on in was
            const std::size_t inNow = ahead(items, j + 1, was[i].key);  // was[i] is further on in items
            const bool foundWas = inWas < n, foundNow = inNow < m;
            // The nearer partner wins, so fewer commands are marked. From A B to B A both
            // distances are 1: A is marked as removed, B matches, and the A left over is marked as
            // inserted.
            if (foundWas && (!foundNow || inWas - i <= inNow - j)) {
                for (; i < inWas; ++i) Mark(was[i].bounds);  // removed
            } else if (foundNow) {
                for (; j < inNow; ++j) Mark(items[j].bounds);  // inserted
            } else {
                Mark(was[i++].bounds);  // replaced
                Mark(items[j++].bounds);
            }
        }
        for (; i < n; ++i) Mark(was[i].bounds);
        for (; j < m; ++j) Mark(items[j].bounds);

        const long tiles = static_cast<long>(columns_) * rows_;
        if (marked_ > kFullShare * static_cast<double>(tiles))
            damage.full = true;
        else
            damage.pieces = Pieces();
    } else {
        damage.full = true;
    }
    // Only now, since the matching above reads previous_ through was.
    previous_ = std::move(items);
    base_ = base;
    width_ = width, height_ = height;
    valid_ = true;
    return damage;
}

void DamageTracker::Mark(const PixelBox& box) {
    const PixelBox inside = box.Intersect({0, 0, width_, height_});
    if (inside.empty()) return;
    // The last pixel is x1 - 1, as the box is half-open: 30 to 65 covers columns 0 to 2, and 30 to
    // 64 only 0 and 1.
    const int c0 = inside.x0 / kTile, c1 = (inside.x1 - 1) / kTile;
    const int r0 = inside.y0 / kTile, r1 = (inside.y1 - 1) / kTile;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            std::uint8_t& tile = tiles_[static_cast<std::size_t>(r) * columns_ + c];
            // Counts a tile the first time only, so overlapping boxes do not inflate the damaged
            // share.
            marked_ += tile == 0;
            tile = 1;
        }
}

std::vector<PixelBox> DamageTracker::Pieces() const {
    // Runs of damaged tiles in each row; a run spanning the same columns as one in the row above
    // extends that box downwards instead of starting a new one.
    std::vector<PixelBox> done, open, next;
    for (int r = 0; r < rows_; ++r) {
        next.clear();
        for (int c = 0; c < columns_;) {
            if (!tiles_[static_cast<std::size_t>(r) * columns_ + c]) {
                ++c;
                continue;
            }
            int end = c;
            while (end < columns_ && tiles_[static_cast<std::size_t>(r) * columns_ + end]) ++end;
            // The last column and row may be cut off, so the box is clipped to the target.
            const PixelBox run{c * kTile, r * kTile, std::min(end * kTile, width_),
                               std::min((r + 1) * kTile, height_)};
            auto above = std::find_if(open.begin(), open.end(),
                                      [&](const PixelBox& b) { return b.x0 == run.x0 && b.x1 == run.x1; });
            if (above != open.end()) {
                PixelBox grown = *above;
                grown.y1 = run.y1;
                next.push_back(grown);
                open.erase(above);
            } else {
                next.push_back(run);
            }
            c = end;
        }
        done.insert(done.end(), open.begin(), open.end());  // not continued in this row
        // Open boxes are those that reach the row just handled; only they can grow in the next
        // one.
        open.swap(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

}  // namespace engine

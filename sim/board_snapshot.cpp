/*
 * Predicts a shot's result by marking cells in scratch arrays, leaving the bubbles as they are.
 * The constructor flattens the grid into two parallel arrays, bubble pointers and tiles, that
 * share one index. Settle gathers a group through ColourGroup, Blast takes a list of tiles, and
 * both hand their removed marks to Fall, which finds what stays attached. RainbowRange only picks
 * tiles, in the form Blast accepts. The pointers lead to the live bubbles, whose state is read
 * during each query, so a snapshot must be used before the board changes.
 */
#include "sim/board_snapshot.h"

#include <algorithm>

#include "board/ball_object.h"
#include "board/ball_type.h"
#include "model/main_model.h"
#include "sim/board_view.h"

namespace hexpop::sim {

// In a 12-row grid whose lowest live bubble is in row 4, rows_ becomes 6 (rows 0 to 5). Without
// live bubbles lowest stays -1 and only row 0 is kept.
BoardSnapshot::BoardSnapshot(const TileGrid& grid) {
    int lowest = -1;
    for (int y = 0; y < static_cast<int>(grid.size()); ++y) {
        columns_ = std::max(columns_, static_cast<int>(grid[y].size()));
        for (const TilePtr& tile : grid[y])
            if (LiveBall(tile)) lowest = y;
    }
    // One row below the lowest bubble: a bullet may settle there.
    rows_ = std::min(static_cast<int>(grid.size()), lowest + 2);
    // Sized by the widest row: positions past the end of a shorter row stay null and read as
    // empty.
    cells_.assign(static_cast<std::size_t>(rows_ * columns_), nullptr);
    tiles_.assign(cells_.size(), nullptr);
    for (int y = 0; y < rows_; ++y)
        for (int x = 0; x < static_cast<int>(grid[y].size()); ++x) {
            const BallObject* b = LiveBall(grid[y][x]);
            cells_[Index(x, y)] = b;
            tiles_[Index(x, y)] = grid[y][x];
            if (b && !b->IsObstacle()) ++counted_;
        }
}

// Off-grid neighbours are skipped and the rest packed to the front, so only the first n entries of
// out are set.
int BoardSnapshot::Neighbours(int x, int y, int out[6]) const {
    int n = 0;
    for (int direction = 0; direction < 6; ++direction) {
        MainModel::GridPoint p = MainModel::NeighbourInDirection(x, y, direction);
        if (InGrid(p.x, p.y)) out[n++] = Index(p.x, p.y);
    }
    return n;
}

void BoardSnapshot::ColourGroup(int x, int y, engine::Color colour, std::vector<char>& inGroup,
                                bool& soapForced) const {
    std::vector<char> seen(cells_.size(), 0);
    std::vector<int> pending;
    int around[6];
    const int start = Index(x, y);
    // Keeps the start cell out of inGroup; Settle adds 1 for the bullet and RainbowRange marks the
    // cell itself.
    seen[start] = 1;
    // The soap rule: a soap neighbour of the bullet pops with all its neighbours.
    for (int i = 0, n = Neighbours(x, y, around); i < n; ++i) {
        const BallObject* s = cells_[around[i]];
        if (!s || !s->isBubbleSoap()) continue;
        soapForced = true;
        inGroup[around[i]] = 1;
        int ring[6];
        // An index splits back into coordinates: with 11 columns, 25 is x = 3, y = 2. These marks
        // ignore colour and leave seen alone, so a matching bubble among them can still spread the
        // group below.
        for (int j = 0, m = Neighbours(around[i] % columns_, around[i] / columns_, ring); j < m; ++j)
            if (cells_[ring[j]] && ring[j] != start) inGroup[ring[j]] = 1;
    }
    pending.push_back(start);
    while (!pending.empty()) {
        const int at = pending.back();
        pending.pop_back();
        for (int i = 0, n = Neighbours(at % columns_, at / columns_, around); i < n; ++i) {
            const int c = around[i];
            const BallObject* b = cells_[c];
            if (seen[c] || !b) continue;
            seen[c] = 1;
            if (b->IsPhasedOutGhost() || !b->MatchesColor(colour)) continue;
            inGroup[c] = 1;
            pending.push_back(c);
        }
    }
}

// Floods outward from the anchors, row 0 and clouds; live cells the flood never reaches are the
// ones that fall.
void BoardSnapshot::Fall(std::vector<char>& removed, int extraCell, ShotOutcome& out) const {
    // extraCell is live even when its board bubble is null or removed, because the bullet now sits
    // there; -1 means no bullet stays.
    auto live = [&](int i) { return (cells_[i] && !removed[i]) || i == extraCell; };
    std::vector<char> held(cells_.size(), 0);
    std::vector<int> pending;
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
        if (!live(i)) continue;
        const bool cloud = cells_[i] && cells_[i]->isCloudFloating();
        if (i / columns_ == 0 || cloud) {
            held[i] = 1;
            pending.push_back(i);
        }
    }
    int around[6];
    while (!pending.empty()) {
        const int at = pending.back();
        pending.pop_back();
        for (int i = 0, n = Neighbours(at % columns_, at / columns_, around); i < n; ++i)
            if (!held[around[i]] && live(around[i])) {
                held[around[i]] = 1;
                pending.push_back(around[i]);
            }
    }
    out.countedLeft = 0;
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
        if (!live(i)) continue;
        // Fallen bubbles are added to removed as well, so the caller's array changes.
        if (!held[i]) {
            ++out.fell;
            removed[i] = 1;
        } else if (i == extraCell || !cells_[i]->IsObstacle()) {
            ++out.countedLeft;
        }
    }
    out.clearsBoard = out.countedLeft == 0;
}

bool BoardSnapshot::RestingCell(int x, int y) const {
    const BallObject* here = At(x, y);
    if (here && !here->IsPhasedOutGhost()) return false;
    if (y == 0) return true;
    for (int direction = 0; direction < 6; ++direction) {
        MainModel::GridPoint p = MainModel::NeighbourInDirection(x, y, direction);
        if (const BallObject* n = At(p.x, p.y); n && !n->IsPhasedOutGhost()) return true;
    }
    return false;
}

ShotOutcome BoardSnapshot::Settle(int x, int y, engine::Color colour) const {
    ShotOutcome out;
    if (!InGrid(x, y)) return out;
    std::vector<char> group(cells_.size(), 0), removed(cells_.size(), 0);
    const int at = Index(x, y);
    if (cells_[at]) removed[at] = 1;  // a phased-out ghost gives way to the bullet
    bool forced = false;
    ColourGroup(x, y, colour, group, forced);
    // Two matching neighbours give 1 + 2 = 3, enough to pop, while popped below counts only the 2
    // board bubbles.
    out.clusterSize = 1 + static_cast<int>(std::count(group.begin(), group.end(), 1));
    int extraCell = at;
    if (forced || out.clusterSize >= 3) {
        extraCell = -1;  // the bullet pops with its group
        for (int i = 0; i < static_cast<int>(group.size()); ++i) {
            if (!group[i] || !cells_[i]) continue;
            // Counted before the two-colour test, so a bubble that merely loses a colour counts
            // here and may count again in fell.
            ++out.popped;
            // A two-colour bubble only loses the matching colour.
            if (!cells_[i]->isDuo() || cells_[i]->colorIndex < kColorCount) removed[i] = 1;
        }
    }
    Fall(removed, extraCell, out);
    return out;
}

ShotOutcome BoardSnapshot::Blast(const std::vector<TilePtr>& cells) const {
    ShotOutcome out;
    std::vector<char> removed(cells_.size(), 0);
    for (const TilePtr& tile : cells) {
        // Tiles below the copied rows are skipped without loss, since no live bubble was there.
        if (!tile || !InGrid(tile->x, tile->y)) continue;
        const int i = Index(tile->x, tile->y);
        const BallObject* b = cells_[i];
        if (!b || removed[i] || b->IsBoosterImmune()) continue;
        ++out.popped;
        if (!b->isWood()) removed[i] = 1;  // wood takes one hit
    }
    Fall(removed, -1, out);
    return out;
}

std::vector<TilePtr> BoardSnapshot::RainbowRange(int x, int y) const {
    std::vector<char> range(cells_.size(), 0);
    int around[6];
    for (int i = 0, n = Neighbours(x, y, around); i < n; ++i) {
        const BallObject* b = cells_[around[i]];
        if (!b || b->IsBoosterImmune() || b->IsPhasedOutGhost()) continue;
        // A fresh group for each neighbour, merged into range, so a bubble reached from two sides
        // is returned once.
        std::vector<char> group(cells_.size(), 0);
        bool forced = false;
        const int bx = around[i] % columns_, by = around[i] / columns_;
        ColourGroup(bx, by, b->color, group, forced);
        group[around[i]] = 1;
        for (int j = 0; j < static_cast<int>(group.size()); ++j)
            if (group[j] && cells_[j] && !cells_[j]->IsBoosterImmune() && !cells_[j]->IsPhasedOutGhost())
                range[j] = 1;
    }
    std::vector<TilePtr> out;
    for (int i = 0; i < static_cast<int>(range.size()); ++i)
        if (range[i]) out.push_back(tiles_[i]);
    return out;
}

}  // namespace hexpop::sim

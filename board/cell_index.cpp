/*
 * Keeps one flat copy of the last grid asked for and refreshes only what changed. Of() rebuilds
 * everything for other tiles, takes a new shape number and rereads the bubbles when the tile
 * version moved, and only rereads the bubbles when the hierarchy or a neighbour list changed. The
 * index is a single static object, so a call for another grid overwrites what earlier references
 * show.
 */
#include "board/cell_index.h"

#include "board/ball_object.h"
#include "model/main_model.h"
#include "platform/engine/hierarchy.h"

namespace hexpop {

namespace {
// Counts from 1, so a shape of 0 never equals that of an index that has been read.
std::uint64_t NewShape() {
    static std::uint64_t shapes = 0;
    return ++shapes;
}
}  // namespace

CellIndex& CellIndex::Of(const TileGrid& grid) {
    // One board is searched at a time; keeping the last grid's index is enough.
    static CellIndex index;
    if (!index.Matches(grid)) {
        index.ReadShape(grid);
        index.ReadBalls();
        return index;
    }
    index.grid_ = &grid;  // its tiles are the index's: the next look needs no tile compared
    if (index.tilesVersion_ != Tile::TilesVersion()) {
        // The same tiles, but one of them may have gained an object: judge every list again.
        index.tilesVersion_ = Tile::TilesVersion();
        index.shape_ = NewShape();
        index.ReadBalls();
    } else if (index.version_ != engine::HierarchyVersion() ||
               index.listsVersion_ != BallObject::NeighbourListsVersion()) {
        index.ReadBalls();
    }
    return index;
}

bool CellIndex::Matches(const TileGrid& grid) const {
    // Before the first read rows() is -1, so even an empty grid fails here and gets its shape
    // read.
    if (static_cast<int>(grid.size()) != rows()) return false;
    if (&grid == grid_ && tilesVersion_ == Tile::TilesVersion()) return true;
    int cell = 0;
    for (std::size_t y = 0; y < grid.size(); ++y) {
        // Equal row lengths keep the running cell number inside tiles_ in the loop below.
        if (static_cast<int>(grid[y].size()) != RowLength(static_cast<int>(y))) return false;
        for (const TilePtr& t : grid[y])
            if (t.get() != tiles_[static_cast<std::size_t>(cell++)]) return false;
    }
    return true;
}

void CellIndex::ReadShape(const TileGrid& grid) {
    grid_ = &grid;
    tilesVersion_ = Tile::TilesVersion();
    shape_ = NewShape();
    rowStart_.clear();
    tiles_.clear();
    int cells = 0;
    for (const TileRow& row : grid) {
        rowStart_.push_back(cells);
        cells += static_cast<int>(row.size());
    }
    // The closing total gives the last row a length: rows of 8 and 7 cells store 0, 8, 15.
    rowStart_.push_back(cells);
    for (const TileRow& row : grid)
        for (const TilePtr& t : row) tiles_.push_back(t.get());
    neighbours_.clear();
    for (int y = 0; y < rows(); ++y)
        for (int x = 0; x < RowLength(y); ++x)
            for (int d = 0; d < 6; ++d) {
                const MainModel::GridPoint n = MainModel::NeighbourInDirection(x, y, d);
                const int cell = CellAt(n.x, n.y);
                neighbours_.push_back(cell < 0 ? cells : cell);
            }
}

// Compares tile pointers direction by direction, so the right six tiles in another order still
// fail.
bool CellIndex::ListsGridNeighbours(int cell, const BallObject& ball) const {
    const std::vector<TilePtr>& list = ball.GetNeighborList();
    if (list.size() != 6) return false;
    const int* around = &neighbours_[static_cast<std::size_t>(cell) * 6];
    for (std::size_t d = 0; d < 6; ++d) {
        const Tile* t = list[d].get();
        const bool same =
            around[d] < cells() ? t == tiles_[static_cast<std::size_t>(around[d])] : !t || t->IsOutside();
        if (!same) return false;
    }
    return true;
}

void CellIndex::ReadCell(int cell) {
    const auto i = static_cast<std::size_t>(cell);
    const Tile* tile = tiles_[i];
    BallObject* b = tile ? tile->GetBallObj() : nullptr;
    balls_[i] = b;
    if (!b) {
        plain_[i] = false;
        return;
    }
    // The verdict is kept in the bubble and reused while its tile and the shape stay the same. A
    // new list version alone does not force a recheck here, so code that writes a list must also
    // reset listCheckedAt_ or listCheckedShape_.
    if (b->listCheckedAt_ != tile || b->listCheckedShape_ != shape_) {
        b->listIsGrids_ = ListsGridNeighbours(cell, *b);
        b->listCheckedAt_ = tile;
        b->listCheckedShape_ = shape_;
    }
    plain_[i] = b->listIsGrids_;
}

void CellIndex::ReadCellAgain(int cell) {
    ReadCell(cell);
    version_ = 0;
}

void CellIndex::ReadBalls() {
    // Old entries may survive the resize, but ReadCell overwrites each one below.
    balls_.resize(tiles_.size());
    plain_.resize(tiles_.size());
    occupied_.clear();
    for (int c = 0; c < cells(); ++c) {
        ReadCell(c);
        if (balls_[static_cast<std::size_t>(c)]) occupied_.push_back(c);
    }
    version_ = engine::HierarchyVersion();
    listsVersion_ = BallObject::NeighbourListsVersion();
}

}  // namespace hexpop

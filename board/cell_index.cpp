#include "board/cell_index.h"

#include "model/main_model.h"
#include "platform/engine/hierarchy.h"

namespace hexpop {

const CellIndex& CellIndex::Of(const TileGrid& grid) {
    // One board is searched at a time; keeping the last grid's index is enough.
    static CellIndex index;
    if (!index.Matches(grid)) {
        index.ReadShape(grid);
        index.ReadBalls();
    } else if (index.version_ != engine::HierarchyVersion()) {
        index.ReadBalls();
    }
    return index;
}

bool CellIndex::Matches(const TileGrid& grid) const {
    if (static_cast<int>(grid.size()) != rows()) return false;
    int cell = 0;
    for (std::size_t y = 0; y < grid.size(); ++y) {
        if (static_cast<int>(grid[y].size()) != RowLength(static_cast<int>(y))) return false;
        for (const TilePtr& t : grid[y])
            if (t.get() != tiles_[static_cast<std::size_t>(cell++)]) return false;
    }
    return true;
}

void CellIndex::ReadShape(const TileGrid& grid) {
    rowStart_.clear();
    tiles_.clear();
    int cells = 0;
    for (const TileRow& row : grid) {
        rowStart_.push_back(cells);
        cells += static_cast<int>(row.size());
    }
    rowStart_.push_back(cells);
    for (const TileRow& row : grid)
        for (const TilePtr& t : row) tiles_.push_back(t.get());
    neighbours_.clear();
    for (int y = 0; y < rows(); ++y)
        for (int x = 0; x < RowLength(y); ++x)
            for (int d = 0; d < 6; ++d) {
                const MainModel::GridPoint n = MainModel::NeighbourInDirection(x, y, d);
                neighbours_.push_back(CellAt(n.x, n.y));
            }
}

void CellIndex::ReadBalls() {
    balls_.resize(tiles_.size());
    for (std::size_t i = 0; i < tiles_.size(); ++i) balls_[i] = tiles_[i] ? tiles_[i]->GetBallObj() : nullptr;
    version_ = engine::HierarchyVersion();
}

}  // namespace hexpop

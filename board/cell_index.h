#pragma once
// The grid's cells and the bubble each holds as flat arrays in row order. Which bubble a cell
// holds only changes when the object hierarchy does (a bubble lands, leaves, is renamed or
// destroyed), so the arrays are read again from the cells only after such a change: the board's
// whole-grid walks (the floating check, the search marks' reset, clearing the aim's highlights)
// then read plain arrays instead of asking every cell its child. Beside each bubble it keeps
// whether the bubble's own neighbour list is the grid's (read again after any list is written),
// so a search can follow the flat neighbour table instead of the list.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/tile.h"

namespace hexpop {

class CellIndex {
  public:
    /// The index of `grid`, read again when the hierarchy or a neighbour list changed or the grid
    /// holds other tiles.
    static CellIndex& Of(const TileGrid& grid);

    int rows() const { return static_cast<int>(rowStart_.size()) - 1; }
    int cells() const { return rowStart_.empty() ? 0 : rowStart_.back(); }
    int RowStart(int y) const { return rowStart_[static_cast<std::size_t>(y)]; }
    int RowLength(int y) const { return RowStart(y + 1) - RowStart(y); }
    /// Cell number of (x, y), or −1 off the grid.
    int CellAt(int x, int y) const {
        return y >= 0 && y < rows() && x >= 0 && x < RowLength(y) ? RowStart(y) + x : -1;
    }
    const Tile* tile(int cell) const { return tiles_[static_cast<std::size_t>(cell)]; }
    BallObject* ball(int cell) const { return balls_[static_cast<std::size_t>(cell)]; }
    const std::vector<BallObject*>& balls() const { return balls_; }
    /// The cells that hold a bubble, in cell order (a walk over them has no empty cell to skip).
    const std::vector<int>& occupied() const { return occupied_; }
    /// The cell next to `cell` in neighbour direction `direction` (0–5, as
    /// MainModel::NeighbourInDirection counts them), or −1 off the grid.
    int Neighbour(int cell, int direction) const {
        const int n = neighbours_[static_cast<std::size_t>(cell) * 6 + static_cast<std::size_t>(direction)];
        return n == cells() ? -1 : n;
    }
    /// Six neighbour cells a cell, as Neighbour() but with cells() (one past the last cell) off
    /// the grid, so a walk can keep a slot for "nothing there" instead of testing each entry.
    const int* NeighbourTable() const { return neighbours_.data(); }
    /// Whether the bubble of `cell` lists exactly the grid's neighbours: six entries, each one
    /// inside the grid its tile there, each one off the grid empty or an outside sentinel.
    bool PlainNeighbours(int cell) const { return plain_[static_cast<std::size_t>(cell)] != 0; }

    /// Reads one cell again (its bubble just left it and another "level-ball" may remain). The
    /// list of occupied cells is not kept up: the next Of() reads every cell again.
    void ReadCellAgain(int cell);

  private:
    bool Matches(const TileGrid& grid) const;
    /// The rows, the tiles and their neighbours: read again only when the grid holds other tiles.
    void ReadShape(const TileGrid& grid);
    /// Each cell's bubble, as its tile finds it now.
    void ReadBalls();
    bool ListsGridNeighbours(int cell, const BallObject& ball) const;
    void ReadCell(int cell);

    std::uint64_t version_ = 0, listsVersion_ = 0;
    // The grid the shape was read from, with the tiles' version of that time: a grid whose rows
    // are rebuilt makes or frees tiles, so the same grid at the same version needs no tile compared.
    const TileGrid* grid_ = nullptr;
    std::uint64_t tilesVersion_ = 0;
    /// Names the shape and tiles the bubbles' list verdicts were made against (unique per process).
    std::uint64_t shape_ = 0;
    std::vector<int> rowStart_;
    std::vector<const Tile*> tiles_;
    std::vector<BallObject*> balls_;
    std::vector<std::uint8_t> plain_;
    std::vector<int> occupied_;
    std::vector<int> neighbours_;  ///< six a cell
};

}  // namespace hexpop

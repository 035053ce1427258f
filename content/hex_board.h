#pragma once
// The generator's working board: a grid of bubble kinds, 11 columns wide, in the level file's
// offset-row layout (odd rows are shifted right by half a cell and hold one cell fewer).

#include <array>
#include <utility>
#include <vector>

namespace hexpop::content {

/// Column count of every generated level (the board is built for 11 columns).
inline constexpr int kColumns = 11;
/// The empty cell value of the level format.
inline constexpr int kEmpty = -1;

struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
};

class HexBoard {
  public:
    explicit HexBoard(int rows);

    int rows() const { return static_cast<int>(cells_.size()); }
    /// Columns usable in row y: 11 on even rows, 10 on odd rows.
    static int Width(int y) { return y % 2 == 0 ? kColumns : kColumns - 1; }
    bool Inside(Cell c) const { return c.y >= 0 && c.y < rows() && c.x >= 0 && c.x < Width(c.y); }
    int at(Cell c) const { return Inside(c) ? cells_[c.y][c.x] : kEmpty; }
    void set(Cell c, int kind) {
        if (Inside(c)) cells_[c.y][c.x] = kind;
    }
    bool Filled(Cell c) const { return at(c) != kEmpty; }
    /// Neighbour in direction 0–5 (right, left, lower right, lower left, upper right, upper left).
    static Cell Neighbour(Cell c, int direction);
    /// The in-board neighbours of c, in direction order.
    std::vector<Cell> Neighbours(Cell c) const;
    /// Every cell of the board, row by row.
    std::vector<Cell> AllCells() const;
    std::vector<Cell> FilledCells() const;
    int CountFilled() const;
    /// Rows as the level file writes them: 11 values each, the last of odd rows −1.
    std::vector<std::vector<int>> FileRows() const;
    /// Removes every filled cell that no chain of filled cells joins to row 0 or to a cloud.
    void DropUnanchored();
    /// Removes empty rows at the bottom (at least one row stays).
    void TrimBottom();

  private:
    std::vector<std::array<int, kColumns>> cells_;
};

}  // namespace hexpop::content

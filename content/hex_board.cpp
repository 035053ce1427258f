/*
 * Stores bubble kinds in a grid with at least one row and answers neighbour, listing and clean-up
 * queries on it. Adjacency comes from MainModel, so both share one hex layout. Neighbours and the
 * cell lists cover only usable cells, which leaves out the eleventh slot of odd rows.
 */
#include "content/hex_board.h"

#include <deque>

#include "board/ball_type.h"
#include "model/main_model.h"

namespace hexpop::content {

HexBoard::HexBoard(int rows) : cells_(static_cast<std::size_t>(rows > 0 ? rows : 1)) {
    for (auto& row : cells_) row.fill(kEmpty);
}

// Does no bounds check; the result may lie off the board, where at() reads as empty.
Cell HexBoard::Neighbour(Cell c, int direction) {
    const MainModel::GridPoint n = MainModel::NeighbourInDirection(c.x, c.y, direction);
    return {n.x, n.y};
}

std::vector<Cell> HexBoard::Neighbours(Cell c) const {
    std::vector<Cell> out;
    for (int d = 0; d < 6; ++d)
        if (Cell n = Neighbour(c, d); Inside(n)) out.push_back(n);
    return out;
}

std::vector<Cell> HexBoard::AllCells() const {
    std::vector<Cell> out;
    for (int y = 0; y < rows(); ++y)
        for (int x = 0; x < Width(y); ++x) out.push_back({x, y});
    return out;
}

std::vector<Cell> HexBoard::FilledCells() const {
    std::vector<Cell> out;
    for (Cell c : AllCells())
        if (Filled(c)) out.push_back(c);
    return out;
}

int HexBoard::CountFilled() const { return static_cast<int>(FilledCells().size()); }

std::vector<std::vector<int>> HexBoard::FileRows() const {
    std::vector<std::vector<int>> out;
    // Copies the full storage width. The last slot of an odd row is still -1 because set() ignores
    // it.
    for (int y = 0; y < rows(); ++y) out.emplace_back(cells_[y].begin(), cells_[y].end());
    return out;
}

// Flood fill from the top row and the clouds. Cells are marked when queued, so none is queued
// twice.
void HexBoard::DropUnanchored() {
    std::vector<std::vector<bool>> held(rows(), std::vector<bool>(kColumns, false));
    std::deque<Cell> open;
    for (Cell c : FilledCells())
        if (c.y == 0 || at(c) == static_cast<int>(BallType::Cloud)) {
            held[c.y][c.x] = true;
            open.push_back(c);
        }
    while (!open.empty()) {
        Cell c = open.front();
        open.pop_front();
        for (Cell n : Neighbours(c))
            if (Filled(n) && !held[n.y][n.x]) {
                held[n.y][n.x] = true;
                open.push_back(n);
            }
    }
    // FilledCells returns a separate list, so clearing cells does not disturb the loop.
    for (Cell c : FilledCells())
        if (!held[c.y][c.x]) set(c, kEmpty);
}

void HexBoard::TrimBottom() {
    while (cells_.size() > 1) {
        // Stops at the first row with a bubble, so empty rows higher up stay.
        bool empty = true;
        for (int v : cells_.back()) empty = empty && v == kEmpty;
        if (!empty) break;
        cells_.pop_back();
    }
}

}  // namespace hexpop::content

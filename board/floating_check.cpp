#include "board/floating_check.h"

#include <cstddef>
#include <vector>

#include "board/ball_object.h"
#include "hubs/game_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"

namespace hexpop::BoardFloating {

namespace {

void TakeOff(BallObject& b, engine::Transform* dropParent) {
    engine::DOKill(b.transform());
    b.m_removed = true;
    b.transform().SetParent(dropParent, true);
}

/// The grid's bubbles gathered once per check as plain pointers, indexed by cell in visiting
/// order, with a copy of their search marks. Looking a cell's bubble up through its object costs
/// two liveness checks and a name compare; the check asks thousands of times, and no board
/// bubble is destroyed while it runs.
class BoardSnapshot {
  public:
    explicit BoardSnapshot(const TileGrid& grid) {
        rowStart_.reserve(grid.size() + 1);
        std::size_t cells = 0;
        for (const TileRow& row : grid) {
            rowStart_.push_back(static_cast<int>(cells));
            cells += row.size();
        }
        rowStart_.push_back(static_cast<int>(cells));
        tiles_.reserve(cells);
        balls_.reserve(cells);
        processed_.reserve(cells);
        for (const TileRow& row : grid)
            for (const TilePtr& tile : row) {
                BallObject* b = tile ? tile->GetBallObj() : nullptr;
                tiles_.push_back(tile.get());
                balls_.push_back(b);
                processed_.push_back(b && b->m_processed);
            }
    }

    BallObject* At(int cell) const { return balls_[Index(cell)]; }
    bool Processed(int cell) const { return processed_[Index(cell)]; }

    /// Marks the bubble of `cell` (or `ball` when it is not one of ours) processed.
    void MarkProcessed(BallObject* ball, int cell) {
        ball->m_processed = true;
        if (cell >= 0) processed_[Index(cell)] = true;
    }

    int CellAt(int x, int y) const {
        return y >= 0 && y < Rows() && x >= 0 && x < RowLength(y) ? rowStart_[Index(y)] + x : -1;
    }

    /// The cell of neighbour entry `direction` of the bubble in cell `from`, and its position:
    /// found by grid arithmetic when the entry is the usual one (no need to read the tile), else
    /// from the tile's own coordinates. −1 for the outside sentinel and tiles of another grid.
    int NeighbourCell(MainModel::GridPoint from, int direction, const Tile* tile,
                      MainModel::GridPoint& at) const {
        if (from.y >= 0) {
            at = Step(from, direction);
            const int cell = CellAt(at.x, at.y);
            if (cell >= 0 && tiles_[Index(cell)] == tile) return cell;
        }
        at = {tile->x, tile->y};
        const int cell = CellAt(at.x, at.y);
        if (cell >= 0 && tiles_[Index(cell)] == tile) return cell;
        at = {-1, -1};
        return -1;
    }

    /// Looks the cell up again after its bubble left it (another "level-ball" child may remain).
    void Refresh(int cell) {
        const Tile* tile = tiles_[Index(cell)];
        BallObject* b = tile ? tile->GetBallObj() : nullptr;
        balls_[Index(cell)] = b;
        processed_[Index(cell)] = b && b->m_processed;
    }

  private:
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
    static MainModel::GridPoint Step(MainModel::GridPoint c, int direction) {
        return MainModel::NeighbourInDirection(c.x, c.y, direction);
    }
    int Rows() const { return static_cast<int>(rowStart_.size()) - 1; }
    int RowLength(int y) const { return rowStart_[Index(y + 1)] - rowStart_[Index(y)]; }

    std::vector<int> rowStart_;
    std::vector<const Tile*> tiles_;
    std::vector<BallObject*> balls_;
    std::vector<char> processed_;
};

struct Member {
    BallObject* ball;
    int cell;                 ///< −1 when reached through a tile outside the grid
    MainModel::GridPoint at;  ///< the cell's column and row; (−1, −1) with no cell
};

/// Every non-removed bubble connected to the start, in the order of an uncoloured cluster
/// search (MainModel::FindCluster with matchColor false, skip true), leaving the same marks.
void Connected(BoardSnapshot& board, Member start, std::vector<Member>& pending, std::vector<Member>& group) {
    pending.clear();
    group.clear();
    board.MarkProcessed(start.ball, start.cell);
    pending.push_back(start);
    for (std::size_t head = 0; head < pending.size(); ++head) {
        const Member m = pending[head];
        if (m.ball->m_removed) continue;
        group.push_back(m);
        const std::vector<TilePtr>& neighbours = m.ball->m_neighborList;
        for (std::size_t d = 0; d < neighbours.size(); ++d) {
            const Tile* tile = neighbours[d].get();
            if (!tile) continue;
            MainModel::GridPoint at;
            const int cell = board.NeighbourCell(m.at, static_cast<int>(d), tile, at);
            BallObject* n = nullptr;
            if (cell >= 0) {
                n = board.At(cell);
                if (!n || board.Processed(cell)) continue;
            } else {
                n = tile->GetBallObj();
                if (!n || n->m_processed) continue;
            }
            board.MarkProcessed(n, cell);
            pending.push_back({n, cell, at});
        }
    }
}

}  // namespace

std::deque<engine::GameObject*> CheckFloatingCluster(const TileGrid& grid, engine::Transform* dropParent) {
    GameController::ResetGridProperties();
    BoardSnapshot board(grid);
    std::deque<engine::GameObject*> falling;
    std::vector<BallObject*> ordinary, obstacles;
    std::vector<Member> pending, group;
    int cell = 0;
    for (int y = 0; y < static_cast<int>(grid.size()); ++y)
        for (int x = 0; x < static_cast<int>(grid[static_cast<std::size_t>(y)].size()); ++x, ++cell) {
            BallObject* b = board.At(cell);
            if (!b) continue;
            if (!b->m_removed) (b->IsObstacle() ? obstacles : ordinary).push_back(b);
            if (board.Processed(cell)) continue;
            Connected(board, {b, cell, {x, y}}, pending, group);
            bool anchored = false;
            for (const Member& m : group) anchored = anchored || m.ball->y == 0 || m.ball->m_isCloudFloating;
            if (anchored) continue;
            for (const Member& m : group) {
                TakeOff(*m.ball, dropParent);
                falling.push_back(&m.ball->gameObject());
                if (m.cell >= 0) board.Refresh(m.cell);
            }
        }
    bool ordinaryStays = false;
    for (BallObject* b : ordinary) ordinaryStays = ordinaryStays || !b->m_removed;
    if (!ordinaryStays)
        for (BallObject* b : obstacles)
            if (!b->m_removed) {
                b->m_removed = true;
                falling.push_back(&b->gameObject());
            }
    GameController::OnBallCountChange();
    GameController::OnLevelHeightChange();
    return falling;
}

std::deque<engine::GameObject*> CheckCloudFloatingCluster(const TileGrid& grid,
                                                          engine::Transform* dropParent) {
    GameController::ResetGridProperties();
    std::deque<engine::GameObject*> floated;
    for (const TileRow& row : grid)
        for (const TilePtr& tile : row) {
            BallObject* b = tile->GetBallObj();
            if (!b || !b->m_floated || b->m_removed) continue;  // removed ones are leaving already
            TakeOff(*b, dropParent);
            floated.push_back(&b->gameObject());
        }
    return floated;
}

}  // namespace hexpop::BoardFloating

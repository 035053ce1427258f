#include "board/floating_check.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "board/ball_object.h"
#include "board/cell_index.h"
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

/// The grid's bubbles as plain pointers, indexed by cell in visiting order (from the board's
/// cell index, read again only after the hierarchy changed), with a copy of their search marks.
/// The arrays are kept from check to check, so a check allocates nothing.
class BoardSnapshot {
  public:
    explicit BoardSnapshot(const TileGrid& grid) : index_(CellIndex::Of(grid)) {
        const auto cells = static_cast<std::size_t>(index_.cells());
        tiles_.resize(cells);
        balls_.assign(index_.balls().begin(), index_.balls().end());
        processed_.resize(cells);
        for (std::size_t i = 0; i < cells; ++i) {
            tiles_[i] = index_.tile(static_cast<int>(i));
            processed_[i] = balls_[i] && balls_[i]->m_processed;
        }
    }

    BallObject* At(int cell) const { return balls_[Index(cell)]; }
    bool Processed(int cell) const { return processed_[Index(cell)]; }

    /// Marks the bubble of `cell` (or `ball` when it is not one of ours) processed.
    void MarkProcessed(BallObject* ball, int cell) {
        ball->m_processed = true;
        if (cell >= 0) processed_[Index(cell)] = true;
    }

    /// The cell of neighbour entry `direction` of the bubble in cell `from` (−1: a bubble reached
    /// off the grid): the grid's own neighbour when the entry is the usual one (no need to read
    /// the tile), else the cell at the tile's own coordinates. −1 for the outside sentinel and
    /// tiles of another grid.
    int NeighbourCell(int from, int direction, const Tile* tile) const {
        if (from >= 0) {
            const int cell = index_.Neighbour(from, std::min(direction, 5));
            if (cell >= 0 && tiles_[Index(cell)] == tile) return cell;
        }
        const int cell = index_.CellAt(tile->x, tile->y);
        if (cell >= 0 && tiles_[Index(cell)] == tile) return cell;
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

    const CellIndex& index_;
    // Kept between checks for their capacity (one check runs at a time).
    static inline std::vector<const Tile*> tiles_;
    static inline std::vector<BallObject*> balls_;
    static inline std::vector<char> processed_;
};

struct Member {
    BallObject* ball;
    int cell;  ///< −1 when reached through a tile outside the grid
};

/// Every non-removed bubble connected to the start, in the order of an uncoloured cluster
/// search (MainModel::FindCluster with matchColor false, skip true), leaving the same marks.
void Connected(BoardSnapshot& board, Member start, std::vector<Member>& pending, std::vector<Member>& group) {
    pending.clear();
    group.clear();
    board.MarkProcessed(start.ball, start.cell);
    pending.push_back(start);
    for (std::size_t head = 0; head < pending.size(); ++head) {
        // The walk's cost is memory: ask early for the neighbour lists of the bubbles queued next.
        if (head + 2 < pending.size()) __builtin_prefetch(pending[head + 2].ball->m_neighborList.data());
        const Member m = pending[head];
        if (m.ball->m_removed) continue;
        group.push_back(m);
        const std::vector<TilePtr>& neighbours = m.ball->m_neighborList;
        for (std::size_t d = 0; d < neighbours.size(); ++d) {
            const Tile* tile = neighbours[d].get();
            if (!tile) continue;
            const int cell = board.NeighbourCell(m.cell, static_cast<int>(d), tile);
            BallObject* n = nullptr;
            if (cell >= 0) {
                n = board.At(cell);
                if (!n || board.Processed(cell)) continue;
            } else {
                n = tile->GetBallObj();
                if (!n || n->m_processed) continue;
            }
            board.MarkProcessed(n, cell);
            __builtin_prefetch(&n->m_neighborList);
            pending.push_back({n, cell});
        }
    }
}

}  // namespace

std::deque<engine::GameObject*> CheckFloatingCluster(const TileGrid& grid, engine::Transform* dropParent) {
    GameController::ResetGridProperties();
    BoardSnapshot board(grid);
    std::deque<engine::GameObject*> falling;
    // Scratch kept for its capacity: one check runs at a time.
    static std::vector<BallObject*> present;  // not removed when visited, in visiting order
    static std::vector<Member> pending, group;
    present.clear();
    int cell = 0;
    for (int y = 0; y < static_cast<int>(grid.size()); ++y)
        for (int x = 0; x < static_cast<int>(grid[static_cast<std::size_t>(y)].size()); ++x, ++cell) {
            BallObject* b = board.At(cell);
            if (!b) continue;
            if (!b->m_removed) present.push_back(b);
            if (board.Processed(cell)) continue;
            Connected(board, {b, cell}, pending, group);
            const bool anchored = std::any_of(group.begin(), group.end(), [](const Member& m) {
                return m.ball->y == 0 || m.ball->m_isCloudFloating;
            });
            if (anchored) continue;
            for (const Member& m : group) {
                TakeOff(*m.ball, dropParent);
                falling.push_back(&m.ball->gameObject());
                if (m.cell >= 0) board.Refresh(m.cell);
            }
        }
    const bool ordinaryStays = std::any_of(present.begin(), present.end(), [](const BallObject* b) {
        return !b->IsObstacle() && !b->m_removed;
    });
    if (!ordinaryStays)
        for (BallObject* b : present)
            if (b->IsObstacle() && !b->m_removed) {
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

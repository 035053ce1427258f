#include "board/floating_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/ball_object.h"
#include "board/cell_index.h"
#include "hubs/game_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"

namespace hexpop::BoardFloating {

namespace {

void TakeOff(BallObject& b, engine::Transform* dropParent) {
    engine::DOKill(b.transform());
    b.m_removed = true;
    b.transform().SetParent(dropParent, true);
}

// What the walk knows of a cell, one byte each, read from its bubble once at the start.
constexpr std::uint8_t kClosed = 1;    ///< no bubble, or its bubble is marked processed (reached)
constexpr std::uint8_t kRemoved = 2;   ///< removed: reached, but it neither joins a group nor spreads
constexpr std::uint8_t kAnchor = 4;    ///< it holds its group up: it sits in row 0 or is a cloud
constexpr std::uint8_t kPlain = 8;     ///< it lists the grid's own neighbours (the flat table serves)
constexpr std::uint8_t kPresent = 16;  ///< not removed when the cell was visited in cell order
constexpr std::uint8_t kLate = 32;     ///< it came to light during the check: marked when reached

std::uint8_t StateOf(const BallObject& b, bool plain) {
    return static_cast<std::uint8_t>((b.m_processed ? kClosed : 0) | (b.m_removed ? kRemoved : 0) |
                                     (b.y == 0 || b.m_isCloudFloating ? kAnchor : 0) | (plain ? kPlain : 0));
}

/// One floating check's walk over the board's cell index. Every bubble the index holds ends the
/// check marked processed (each cell is closed already, or starts or joins a group), so the
/// marks are written in the first pass and the walk reads only the cell bytes and the neighbour
/// table. Bubbles reached through a tile outside the grid, and bubbles that a falling group
/// uncovers in its cells, keep their own marks instead. The arrays are kept from check to check
/// for their capacity (one check runs at a time), so a warm check allocates nothing.
class Walk {
  public:
    explicit Walk(CellIndex& index) : index_(index), table_(index.NeighbourTable()), cells_(index.cells()) {
        const auto size = static_cast<std::size_t>(cells_) + 1;
        // Resizing within the capacity kept from earlier checks allocates nothing.
        stateStore_.resize(size);
        queueStore_.resize(size);
        state_ = stateStore_.data();
        queue_ = queueStore_.data();
        foreign_.clear();
        // Empty cells, and the last slot that every off-grid neighbour points to, stay closed.
        std::fill(state_, state_ + size, kClosed);
        const std::vector<int>& occupied = index.occupied();
        for (std::size_t i = 0; i < occupied.size(); ++i) {
            // The bubbles lie apart in memory: ask for one a few cells on before it is needed.
            if (i + 8 < occupied.size()) __builtin_prefetch(&index.ball(occupied[i + 8])->m_removed, 1);
            const int c = occupied[i];
            BallObject* b = index.ball(c);
            if (!b) continue;
            const std::uint8_t s = StateOf(*b, index.PlainNeighbours(c));
            state_[c] = static_cast<std::uint8_t>(s | (s & kRemoved ? 0 : kPresent));
            b->m_processed = true;
        }
    }

    int cells() const { return cells_; }
    bool Closed(int cell) const { return state_[cell] & kClosed; }
    bool Present(int cell) const { return state_[cell] & kPresent; }
    BallObject* Ball(int cell) const { return index_.ball(cell); }

    /// Reaches every bubble connected to cell `start` (the queue, in the order of an uncoloured
    /// cluster search: MainModel::FindCluster with matchColor false, skip true). True when a
    /// non-removed one of them holds the group up.
    bool Connected(int start) {
        // Locals, so the compiler keeps them in registers through the stores into the arrays.
        std::uint8_t* const state = state_;
        const int* const table = table_;
        int* queue = queue_;
        int tail = 0;
        auto open = [&](int cell) {
            std::uint8_t& s = state[cell];
            s |= kClosed;
            if (s & kLate) Ball(cell)->m_processed = true;
            queue[tail++] = cell;
        };
        open(start);
        bool anchored = false;
        for (int head = 0; head < tail; ++head) {
            const int c = queue[head];
            if (c < 0) {
                const BallObject& f = Foreign(c);
                if (f.m_removed) continue;
                anchored = anchored || f.y == 0 || f.m_isCloudFloating;
                tail = SpreadAlongList(f, -1, tail);
                queue = queue_;
                continue;
            }
            const std::uint8_t s = state[c];
            if (s & kRemoved) continue;
            anchored = anchored || (s & kAnchor) != 0;
            if (s & kPlain) {
                const int* around = table + static_cast<std::ptrdiff_t>(c) * 6;
                for (int d = 0; d < 6; ++d)
                    if (!(state[around[d]] & kClosed)) open(around[d]);
            } else {
                tail = SpreadAlongList(*Ball(c), c, tail);
                queue = queue_;
            }
        }
        tail_ = tail;
        return anchored;
    }

    /// The group the last Connected reached, in its order: every reached bubble not removed.
    template <typename Visit>
    void ForEachMember(Visit&& visit) const {
        for (int i = 0; i < tail_; ++i) {
            const int c = queue_[i];
            if (c < 0) {
                if (!Foreign(c).m_removed) visit(Foreign(c), -1);
            } else if (!(state_[c] & kRemoved)) {
                visit(*Ball(c), c);
            }
        }
    }

    /// Looks cell `cell` up again after its bubble left (another "level-ball" child may remain).
    /// `visited`: the cell-order visit has passed it, so the bubble found is not present.
    void Uncover(int cell, bool visited) {
        index_.ReadCellAgain(cell);
        BallObject* b = Ball(cell);
        if (!b) {
            state_[cell] = kClosed;
            return;
        }
        const std::uint8_t s = StateOf(*b, index_.PlainNeighbours(cell));
        state_[cell] = static_cast<std::uint8_t>(s | kLate | (visited || (s & kRemoved) ? 0 : kPresent));
    }

  private:
    BallObject& Foreign(int entry) const { return *foreign_[static_cast<std::size_t>(-1 - entry)]; }

    /// The neighbours a bubble lists itself, in list order: a tile of the grid by its cell, any
    /// other tile by the bubble it holds and that bubble's own mark. Returns the queue's new end.
    int SpreadAlongList(const BallObject& b, int from, int tail) {
        const std::vector<TilePtr>& list = b.GetNeighborList();
        for (std::size_t d = 0; d < list.size(); ++d) {
            const Tile* tile = list[d].get();
            if (!tile) continue;
            const int cell = CellOf(from, static_cast<int>(d), tile);
            if (cell >= 0) {
                std::uint8_t& s = state_[cell];
                if (s & kClosed) continue;
                s |= kClosed;
                if (s & kLate) Ball(cell)->m_processed = true;
                queue_[tail++] = cell;
                continue;
            }
            BallObject* n = tile->GetBallObj();
            if (!n || n->m_processed) continue;
            n->m_processed = true;
            foreign_.push_back(n);
            // Each cell enters a walk once; each bubble off the grid takes one more slot.
            queueStore_.push_back(0);
            queue_ = queueStore_.data();
            queue_[tail++] = -static_cast<int>(foreign_.size());
        }
        return tail;
    }

    /// The grid cell of `tile`, listed in entry `direction` of the bubble in cell `from` (−1:
    /// a bubble off the grid): the grid's own neighbour when the entry is the usual one, else the
    /// cell at the tile's coordinates. −1 for sentinels and tiles of another grid.
    int CellOf(int from, int direction, const Tile* tile) const {
        if (from >= 0 && direction < 6) {
            const int cell = table_[static_cast<std::ptrdiff_t>(from) * 6 + direction];
            if (cell < cells_ && index_.tile(cell) == tile) return cell;
        }
        const int cell = index_.CellAt(tile->x, tile->y);
        return cell >= 0 && index_.tile(cell) == tile ? cell : -1;
    }

    CellIndex& index_;
    const int* const table_;
    const int cells_;
    std::uint8_t* state_;
    int* queue_;
    int tail_ = 0;
    static inline std::vector<std::uint8_t> stateStore_;
    static inline std::vector<int> queueStore_;
    static inline std::vector<BallObject*> foreign_;
};

}  // namespace

std::deque<engine::GameObject*> CheckFloatingCluster(const TileGrid& grid, engine::Transform* dropParent) {
    GameController::ResetGridProperties();
    Walk walk(CellIndex::Of(grid));
    std::deque<engine::GameObject*> falling;
    for (int c = 0; c < walk.cells(); ++c) {
        if (walk.Closed(c) || walk.Connected(c)) continue;
        walk.ForEachMember([&](BallObject& ball, int cell) {
            TakeOff(ball, dropParent);
            falling.push_back(&ball.gameObject());
            if (cell >= 0) walk.Uncover(cell, cell <= c);
        });
    }
    // The bubbles present when visited that are still on the board, in cell order.
    auto stays = [&](auto&& test) {
        for (int c = 0; c < walk.cells(); ++c)
            if (walk.Present(c) && !walk.Ball(c)->m_removed && test(*walk.Ball(c))) return true;
        return false;
    };
    if (!stays([](const BallObject& b) { return !b.IsObstacle(); }))
        for (int c = 0; c < walk.cells(); ++c) {
            BallObject* b = walk.Present(c) ? walk.Ball(c) : nullptr;
            if (b && b->IsObstacle() && !b->m_removed) {
                b->m_removed = true;
                falling.push_back(&b->gameObject());
            }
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

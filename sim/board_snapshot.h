#pragma once
// A plain copy of the occupied part of the board, and what a shot would do to it: the bubbles it
// would pop and the bubbles that would then fall. The bot scores its candidate aims with it
// without touching the board.
//
// The rules follow the board's own searches: a colour cluster spreads from the landing cell over
// bubbles that match the bullet's colour (MatchesColor, so a two-colour bubble joins by either
// colour), skipping phased-out ghosts; a soap neighbour pops itself and all its neighbours and
// forces the pop; three or more (bullet included) pop; then every bubble no longer connected to
// row 0 or to a cloud falls, and when no counted bubble stays the obstacles fall too.
// The board's searches mark and move the live objects, so they cannot be asked "what if".

#include <vector>

#include "board/tile.h"
#include "platform/engine/math.h"

namespace hexpop {
class BallObject;
}

namespace hexpop::sim {

struct ShotOutcome {
    int popped = 0;            ///< board bubbles popped (or hit by a booster)
    int fell = 0;              ///< board bubbles that fall afterwards
    int clusterSize = 0;       ///< an ordinary bullet: the size of its colour group, itself included
    int countedLeft = 0;       ///< counted bubbles left afterwards
    bool clearsBoard = false;  ///< no counted bubble left: the shot wins the level
};

class BoardSnapshot {
  public:
    /// Copies the rows of `grid` from the top to one below the lowest live bubble.
    explicit BoardSnapshot(const TileGrid& grid);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool InGrid(int x, int y) const { return x >= 0 && y >= 0 && y < rows_ && x < columns_; }
    /// The live bubble at (x, y), or null.
    const BallObject* At(int x, int y) const { return InGrid(x, y) ? cells_[Index(x, y)] : nullptr; }
    int countedBubbles() const { return counted_; }
    /// A free cell a bullet could come to rest in: empty (or a phased-out ghost) and touching the
    /// ceiling or a live bubble.
    bool RestingCell(int x, int y) const;

    /// An ordinary bullet of colour `colour` settling in the free cell (x, y).
    ShotOutcome Settle(int x, int y, engine::Color colour) const;
    /// A booster hitting `cells` (immune bubbles and wood stay; the bullet settles nowhere).
    ShotOutcome Blast(const std::vector<TilePtr>& cells) const;
    /// The cells a rainbow landing at (x, y) would take: every colour group (soap rule included)
    /// of its neighbours, metal, black holes, keys and phased-out ghosts left out.
    std::vector<TilePtr> RainbowRange(int x, int y) const;

  private:
    int Index(int x, int y) const { return y * columns_ + x; }
    /// On-grid neighbour indices of (x, y) in direction order.
    int Neighbours(int x, int y, int out[6]) const;
    /// Colour group of `colour` spreading from the neighbours of (x, y); marks `inGroup`.
    void ColourGroup(int x, int y, engine::Color colour, std::vector<char>& inGroup, bool& soapForced) const;
    /// Fills in fell, countedLeft and clearsBoard for a board with `removed` taken off.
    void Fall(std::vector<char>& removed, int extraCell, ShotOutcome& out) const;

    int columns_ = 0, rows_ = 0, counted_ = 0;
    std::vector<const BallObject*> cells_;
    std::vector<TilePtr> tiles_;
};

}  // namespace hexpop::sim

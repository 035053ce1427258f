#pragma once
// One cell of the hex grid. A cell holds at most one bubble: the child of its object named
// "level-ball".

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/hierarchy.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_renderer.h"

namespace hexpop {

class BallObject;

/// Name of a cell's bubble child; ray hits on bubbles are recognised by it too.
inline constexpr const char* kLevelBallName = "level-ball";

class Tile {
  public:
    /// A cell at (x, y) showing `sprite` as its hidden highlight; (−1, −1) makes the object-less
    /// outside sentinel.
    Tile(int x, int y, engine::SpritePtr sprite, int color);
    ~Tile();
    Tile(const Tile&) = delete;
    Tile& operator=(const Tile&) = delete;

    bool canPlaceTile = true;
    int x = 0, y = 0;
    int color = -1;  ///< the kind the level file gives the cell; −1 for empty

    engine::GameObject* go() const { return obj.get(); }
    void set_go(engine::GameObject* object) {
        obj = object;
        ++tilesVersion_;             // a tile without an object may have stood for "off the grid"
        engine::HierarchyChanged();  // the cell's bubble is looked up under its object
    }
    engine::SpriteRenderer* sprite() const { return m_spriteRenderer.get(); }
    void set_sprite(engine::SpriteRenderer* renderer) { m_spriteRenderer = renderer; }

    /// The cell's bubble, or null when the cell has no object or no "level-ball" child.
    BallObject* GetBallObj() const;
    bool IsOutside() const { return !obj; }

    /// Shows or hides the cell's highlight (the aim's previews). Shown cells are remembered, so
    /// hiding every highlight visits those cells only, not the whole board.
    void SetHighlighted(bool on);
    /// Hides every highlight shown since the last call (a cell leaving forgets its own).
    static void HideAllHighlights();
    /// Moves whenever a cell tile (not an outside sentinel) is made or freed, or any tile is given
    /// an object: building or rebuilding a grid's rows moves it, so a grid that left it alone
    /// holds the same tiles, each with or without an object as before.
    static std::uint64_t TilesVersion() { return tilesVersion_; }

    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;

  private:
    bool lit_ = false;  ///< in the shown-highlight list
    /// The bubble found last time; checked before use (searches ask for it thousands of times).
    mutable engine::Ref<BallObject> cachedBall_;
    bool counted_ = false;  ///< a cell tile, counted in the version when made and freed
    static inline std::uint64_t tilesVersion_ = 1;
};

using TilePtr = std::shared_ptr<Tile>;
using TileRow = std::vector<TilePtr>;
using TileGrid = std::vector<TileRow>;

/// A fresh outside sentinel: the neighbour of a bubble in a direction that leaves the grid.
TilePtr MakeOutsideTile();

}  // namespace hexpop

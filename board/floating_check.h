#pragma once
// The searches run after every shot: bubbles no longer attached to the ceiling (or a cloud), and
// bubbles pushed off by soap and cloud pops.

#include <deque>

#include "board/tile.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hexpop::BoardFloating {

/// Every bubble that must fall, each marked removed and moved under `dropParent` (the parent of
/// the top border). When no ordinary bubble stays, every obstacle falls too. Raises the
/// ball-count and level-height events.
std::deque<engine::GameObject*> CheckFloatingCluster(const TileGrid& grid, engine::Transform* dropParent);
/// Every bubble marked as pushed off, marked removed and moved under `dropParent`.
std::deque<engine::GameObject*> CheckCloudFloatingCluster(const TileGrid& grid,
                                                          engine::Transform* dropParent);

}  // namespace hexpop::BoardFloating

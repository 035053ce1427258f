#pragma once
// MapController: the level map of the menu scene — its page records, the recycling page list,
// the star reward sequence after a passed level and the draw-order pass. One live instance.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {
class Transform;
}

namespace hexpop {

class MapController : public engine::Cloneable<MapController> {
  public:
    /// The live map (null when no menu scene is open).
    static MapController* Instance();
    /// The page list is moving (its speed is above 0.1 canvas units a second).
    bool scrolling() const;
    /// Eases the page holding the next level to play into the middle of the view (Home).
    void JumpToNextLevel();
};

/// Builds the level map under `parent`: its view is `size` canvas units centred at `at`.
MapController* BuildLevelMap(engine::Transform* parent, engine::Vec2 size, engine::Vec2 at);

}  // namespace hexpop

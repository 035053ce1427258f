#pragma once
// LevelPage: one cell of the map's page list — a landscape, the path and six level nodes, or one
// of the blank pages (the top one says more levels are coming, the bottom one shows only ground).

#include <array>

#include "menu/map_data.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace hexpop {

class LevelButton;

class LevelPage : public engine::Cloneable<LevelPage> {
  public:
    engine::GameObject* m_comingsoon = nullptr;  ///< shown on the top blank page
    engine::GameObject* m_nodes = nullptr;       ///< holds the six LevelButtons, top level first
    engine::GameObject* m_line = nullptr;        ///< the path through the nodes
    engine::Image* m_ground = nullptr;           ///< the landscape under everything
    bool m_ready = false;
    int Index = -1;  ///< the entry shown (0 = the top of the map), set by the scroll view

    /// Shows `itemData` in this cell (the scroll view has set Index).
    void UpdateContent(const LevelPageData& itemData);
    /// From now on each binding also settles the cell's drawing order among its neighbours.
    void Ready() { m_ready = true; }
    /// The six nodes, lowest level first.
    std::array<LevelButton*, kLevelPage> Buttons() const;

    void RemapReferences(const engine::CloneMap& map) override;

  private:
    /// A frame later: drawn over the cells below when in the upper half, under them otherwise.
    engine::Routine SettleDrawOrder();
};

}  // namespace hexpop

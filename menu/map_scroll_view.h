#pragma once
// MapScrollView: the level map's page list, a thin layer over the engine's recycling scroll view.
// It holds the page records, binds each cell it shows to one (LevelPage::UpdateContent), and
// knows when the list is moving.

#include <functional>
#include <vector>

#include "menu/map_data.h"
#include "platform/engine/ui/scroll_view.h"

namespace hexpop {

class MapScrollView : public engine::Cloneable<MapScrollView, engine::ScrollView> {
  public:
    /// Where a jumped-to entry ends up in the view: its top at the view's top, centred, or its
    /// bottom at the view's bottom (scroll fractions 0, 0.5 and 1 of the free space).
    enum class Alignment { Upper = 0, Middle = 1, Lower = 2 };

    float cellSize = 100;  ///< a page cell's height
    /// Makes one page cell (a LevelPage) under the list.
    CellFactory cellLayout;

    /// The records now shown, top entry first.
    const std::vector<LevelPageData>& items() const { return items_; }
    /// The cells' parent.
    engine::Transform* container() { return &transform(); }
    /// The list is moving faster than MapSceneData::kScrollingSpeed.
    bool scrolling() const;

    /// Shows `items` (top entry first) from the top; every cell binds afresh.
    void UpdateData(std::vector<LevelPageData> items);
    /// Changes one record and rebinds its cell when it is in view.
    void UpdateItem(int index, const LevelPageData& item);
    void JumpTo(int index, Alignment alignment);
    void ScrollTo(int index, float duration, Alignment alignment);
    /// Rebinds the cells in view to their records (nothing else moves).
    void UpdateSelection(int index);
    /// Taps go to the nodes themselves; a cell tap means nothing.
    void OnCellClicked(std::function<void(int)>) {}

  private:
    static Align ToAlign(Alignment alignment);
    void Bind(engine::GameObject& cell, int index);

    std::vector<LevelPageData> items_;
};

}  // namespace hexpop

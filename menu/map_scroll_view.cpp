/*
 * Holds the page records and fills visible cells from them by index. UpdateData hands the base
 * scroll view a callback into Bind; UpdateItem and UpdateSelection call Bind directly for cells
 * already in view, so a cell is filled the same way on every path.
 */
#include "menu/map_scroll_view.h"

#include <cmath>

#include "menu/level_page.h"
#include "menu/map_scene_data.h"
#include "platform/engine/game_object.h"

namespace hexpop {

// The sign of the speed is dropped, so movement either way counts.
bool MapScrollView::scrolling() const { return std::abs(speed()) > MapSceneData::kScrollingSpeed; }

engine::ScrollView::Align MapScrollView::ToAlign(Alignment alignment) {
    switch (alignment) {
        case Alignment::Upper:
            return Align::Top;
        case Alignment::Middle:
            return Align::Center;
        case Alignment::Lower:
            return Align::Bottom;
    }
    return Align::Top;
}

void MapScrollView::UpdateData(std::vector<LevelPageData> items) {
    items_ = std::move(items);
    // The records are replaced before Setup, because the callback looks them up by index. cellSize
    // and cellLayout are read here, so they must be set before this call.
    Setup(static_cast<int>(items_.size()), cellSize, cellLayout,
          [this](engine::GameObject& cell, int index) { Bind(cell, index); });
}

void MapScrollView::UpdateItem(int index, const LevelPageData& item) {
    if (index < 0 || index >= static_cast<int>(items_.size())) return;
    items_[static_cast<std::size_t>(index)] = item;
    // The record is stored even when no cell shows it, so the next bind of that entry picks it up.
    if (engine::GameObject* cell = CellFor(index)) Bind(*cell, index);
}

void MapScrollView::JumpTo(int index, Alignment alignment) { ScrollView::JumpTo(index, ToAlign(alignment)); }

void MapScrollView::ScrollTo(int index, float duration, Alignment alignment) {
    ScrollView::ScrollTo(index, ToAlign(alignment), duration);
}

void MapScrollView::UpdateSelection(int) {
    for (int i = 0; i < static_cast<int>(items_.size()); ++i)
        if (engine::GameObject* cell = CellFor(i)) Bind(*cell, i);
}

void MapScrollView::Bind(engine::GameObject& cell, int index) {
    auto* page = cell.GetComponent<LevelPage>();
    if (!page || index < 0 || index >= static_cast<int>(items_.size())) return;
    page->Index = index;
    page->UpdateContent(items_[static_cast<std::size_t>(index)]);
}

}  // namespace hexpop

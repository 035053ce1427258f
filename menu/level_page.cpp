#include "menu/level_page.h"

#include "art/map_art.h"
#include "menu/level_button.h"
#include "menu/map_controller.h"
#include "menu/map_scene_data.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/image.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
/// The level page an entry stands for: the blank entries count as the pages beyond either end.
int PageOf(const LevelPageData& item, int entry) {
    if (item.index != 0) return item.index;
    return entry == 0 ? kLevelPages + 1 : 0;
}
}  // namespace

std::array<LevelButton*, kLevelPage> LevelPage::Buttons() const {
    std::array<LevelButton*, kLevelPage> out{};
    if (!m_nodes) return out;
    // The nodes are children top level first (see the page's layout); the list is lowest first.
    std::size_t n = 0;
    for (engine::Transform* child : m_nodes->transform().children())
        if (auto* button = child->gameObject().GetComponent<LevelButton>(); button && n < out.size())
            out[out.size() - 1 - n++] = button;
    return out;
}

void LevelPage::UpdateContent(const LevelPageData& itemData) {
    const bool levels = itemData.index != 0;
    ui::Show(m_comingsoon, Index == 0);
    ui::Show(m_line, levels || Index == 0);
    ui::Show(m_nodes, levels);

    const int page = PageOf(itemData, Index);
    const int landscape = MapSceneData::LandscapeOf(page);
    const art::MapSprites& art = art::Map();
    // The page's ground is held by the page while it shows it: a landscape no page in view shows
    // is let go.
    if (m_ground) m_ground->sprite = art::MapGround(landscape, MapSceneData::BlendsUp(page));
    if (m_line)
        if (auto* line = m_line->GetComponent<engine::Image>()) {
            line->color = MapSceneData::kPathColor[static_cast<std::size_t>(landscape)];
            line->sprite = page == 1 ? art.pathStart : art.path;  // nothing leads below level 1
        }

    if (m_ready && isActiveAndEnabled()) StartRoutine(SettleDrawOrder());
    if (levels) {
        const auto buttons = Buttons();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (!buttons[i]) continue;
            buttons[i]->SetActive(itemData.nodes[i]);
            buttons[i]->Show(itemData.nodes[i].active);
        }
    }
    if (MapController* map = MapController::Instance()) map->UpdateActiveButton();
}

engine::Routine LevelPage::SettleDrawOrder() {
    co_await engine::NextFrame();
    if (transform().position().y > 0)
        transform().SetAsLastSibling();
    else
        transform().SetAsFirstSibling();
}

void LevelPage::RemapReferences(const engine::CloneMap& map) {
    map.Remap(m_comingsoon);
    map.Remap(m_nodes);
    map.Remap(m_line);
    map.Remap(m_ground);
}

}  // namespace hexpop

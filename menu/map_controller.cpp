/*
 * Brings the level map up and pays out the stars of a level passed just now. Init takes plain
 * records from BuildMapData, hands the entries to the scroll view and starts two routines, SetGlow
 * for the stars and ISort for the draw order. The record build and SetGlow both read
 * MainModel::attempt.passLevel, so it must stay set until SetGlow has tested it. The map is locked
 * from Init until SetGlow ends.
 */
#include "menu/map_controller.h"

#include <algorithm>
#include <string>

#include "hubs/game_constant.h"
#include "hubs/hub_state.h"
#include "hubs/main_controller.h"
#include "menu/level_button.h"
#include "menu/level_page.h"
#include "menu/map_scene_data.h"
#include "menu/map_scroll_view.h"
#include "model/main_model.h"
#include "model/stored_keys.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/rect_transform.h"
#include "popups/popup_level_stars.h"
#include "services/sound_manager.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace MapSceneData;

struct Live {
    engine::Ref<MapController> map;
};
HubState<Live> s_live;
}  // namespace

MapController* MapController::Instance() { return s_live.map.get(); }

bool MapController::scrolling() const { return m_scrollView && m_scrollView->scrolling(); }

void MapController::JumpToNextLevel() {
    if (!locked_) ScrollToEntry(jumpEntry, kHomeSeconds);
}

void MapController::ScrollToEntry(int entry, float seconds) {
    if (!m_scrollView) return;
    if (seconds > 0)
        m_scrollView->ScrollTo(entry, seconds, MapScrollView::Alignment::Middle);
    else
        m_scrollView->JumpTo(entry, MapScrollView::Alignment::Middle);
}

void MapController::Init() {
    // A second map destroys its own object and returns before it touches s_live, so the first one
    // stays registered; OnDestroy compares pointers for the same reason.
    if (MapController* live = Instance(); live && live != this) {
        engine::Destroy(&gameObject());
        return;
    }
    s_live.map = this;

    MapData data = BuildMapData();
    currentLevel = data.currentLevel;
    totalStarsCount = data.totalStarsCount;
    jumpEntry = data.jumpEntry;
    const bool moreStars = StoreStarTotal(data);
    Lock(true);  // until the star sequence is over
    if (m_scrollView) m_scrollView->UpdateData(std::move(data.entries));
    ScrollToEntry(jumpEntry, 0);
    if (moreStars) MainController::LoadMainScene();  // the menu shows the new total
    StartRoutine(SetGlow());
    StartRoutine(ISort());
}

void MapController::Lock(bool locked) {
    locked_ = locked;
    ui::Show(m_maskLockBtn, locked);
    // The mask stops the pointer and the wheel; the keys are the list's own.
    if (m_scrollView) m_scrollView->pageKeys = !locked;
}

void MapController::OnDestroy() {
    if (s_live.map.get() == this) s_live.map = {};
}

// Keeps the largest m_index among the bound buttons with m_interact set: 9, 10 and 8 give 10 in
// any order. Hidden cells and hidden node groups are passed over; with no match activeButton
// becomes null.
void MapController::UpdateActiveButton() {
    LevelButton* best = nullptr;
    if (m_scrollView)
        for (engine::Transform* child : m_scrollView->container()->children()) {
            auto* page = child->gameObject().GetComponent<LevelPage>();
            if (!page || !child->gameObject().activeSelf() || !page->m_nodes || !page->m_nodes->activeSelf())
                continue;
            for (LevelButton* button : page->Buttons())
                if (button && button->m_interact && (!best || button->m_index > best->m_index)) best = button;
        }
    activeButton = best;
}

bool MapController::FindPopupStars() {
    PopupLevelStars* popup = PopupLevelStars::Current();
    if (!popup || !popup->m_panel) return false;
    popup->SetLevel(currentLevel);
    levelStarPanel = popup->m_panel;
    stars = popup->stars;
    starSfx = popup->starSfx;
    return true;
}

void MapController::RefreshNode(int level) {
    if (!m_scrollView || level < 1 || level > kLevelPages * kLevelPage) return;
    const int entry = EntryForLevel(level);
    if (entry < 0 || entry >= static_cast<int>(m_scrollView->items().size())) return;
    LevelPageData page = m_scrollView->items()[static_cast<std::size_t>(entry)];
    for (LevelNodeData& node : page.nodes)
        if (node.index == level) node.activeStarsCount = StoredKeys::Peek(StoredKeys::levelStars, level);
    m_scrollView->UpdateItem(entry, page);
}

engine::Routine MapController::SetGlow() {
    float totalDelay = 0;
    if (!MainModel::attempt.passLevel) {
        co_await engine::WaitForSeconds(totalDelay);
        Lock(false);
        co_return;
    }
    starObjs.clear();
    MainController::OpenPopup(PopupType::LevelStars, false);
    // Read from the store, as the map's record holds 0 for the top level while passLevel is set.
    // The clamp also keeps `i` inside the three-element star arrays.
    const int earned = std::clamp(StoredKeys::Peek(StoredKeys::levelStars, currentLevel), 0, 3);
    const bool staged = FindPopupStars();
    if (!staged)
        engine::Debug::LogWarning("MapController: no level-stars popup in this scene; level " +
                                  std::to_string(currentLevel) + " shows its stars without the flight");

    // The tween callback below can outlive the map or the star, so it holds Refs and tests both
    // before use.
    engine::Ref<MapController> self(this);
    for (int i = 0; staged && i < earned; ++i) {
        SoundManager::PlaySound(std::string(GameConstant::AUDIO_CLEAR_STAR) + std::to_string(i + 1));
        engine::Transform* star = stars[static_cast<std::size_t>(i)];
        if (star) {
            engine::DOKill(*star);
            star->set_localScale({0, 0, 1});
            engine::Ref<engine::GameObject> starObject(&star->gameObject());
            engine::DOScale(*star, 1.f, kPopupStarScale)
                .SetEase(engine::Ease::OutBack)
                .OnComplete([self, starObject, i] {
                    if (!self || !starObject) return;
                    MapController& map = *self;
                    ui::Show(map.starSfx[static_cast<std::size_t>(i)], true);
                    engine::Transform& from = starObject->transform();
                    engine::GameObject* copy =
                        engine::Instantiate(*starObject, from.position(), from.parent());
                    copy->transform().set_rotation(from.rotation());
                    // SetGlow later hides levelStarPanel's parent, and a copy left under it would
                    // vanish too. So the copy moves to the object above that parent, keeping its
                    // world place.
                    if (map.levelStarPanel && map.levelStarPanel->parent())
                        copy->transform().SetParent(map.levelStarPanel->parent()->parent(), true);
                    copy->transform().set_localScale({kFlightCopyScale, kFlightCopyScale, kFlightCopyScale});
                    map.starObjs.emplace_back(copy);
                    starObject->SetActive(false);
                });
        }
        totalDelay += kPerStar;
        co_await engine::WaitForSeconds(kPerStar);
    }

    if (staged) {
        // The last pop takes 0.5 s, just as long as the wait per star; this pause lets its
        // callback add the copy before starObjs is read.
        co_await engine::WaitForSeconds(kBeforePanelHides);
        if (levelStarPanel && levelStarPanel->parent())
            levelStarPanel->parent()->gameObject().SetActive(false);
        co_await engine::WaitForSeconds(kAfterPanelHides);
        for (std::size_t i = 0; i < starObjs.size(); ++i) {
            engine::GameObject* copy = starObjs[i].get();
            if (!copy) continue;
            engine::DOKill(copy->transform());
            starEvent.Raise(currentLevel - 1, static_cast<int>(i), &copy->transform());
            co_await engine::WaitForSeconds(kBetweenFlights);
            // Tested again because the copy may have gone during the wait. The 1.5 s delay
            // outlasts the 0.8 s of kStarFlight.
            if (starObjs[i]) engine::Destroy(starObjs[i].get(), kCopyLifetime);
        }
        co_await engine::WaitForSeconds(kBeforeClose);
    }
    MainController::ClosePopup(PopupType::LevelStars, false);
    totalDelay += kBeforeClose;
    // Cleared so that a map built later shows these stars at once and skips the sequence.
    MainModel::attempt.passLevel = false;
    // The level's record held its stars back for the flight; from now on it shows them, and the
    // top bar's total counts them (the build left them out while they were on their way).
    RefreshNode(currentLevel);
    // NodeForLevel withholds the stars of the top level, so those are the ones added. With 27
    // counted at the build and 3 earned the sum is 30, and a stored 27 is raised to it.
    totalStarsCount += StoredKeys::Peek(StoredKeys::levelStars, MainModel::GetTopLevel());  // left out
    if (MainModel::player.totalStars < totalStarsCount) {
        MainModel::UpdateTotalStar(totalStarsCount);
        MainController::LoadMainScene();
    }
    // totalDelay is 0.5 s per staged star plus 1 s: three stars keep the map locked 2.5 s more
    // after the popup closes, and a run without the popup 1 s.
    co_await engine::WaitForSeconds(totalDelay);
    Lock(false);
}

engine::Routine MapController::ISort() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (!m_scrollView) co_return;
    std::vector<LevelPage*> pages;
    for (engine::Transform* child : m_scrollView->container()->children()) {
        auto* page = child->gameObject().GetComponent<LevelPage>();
        if (!page) continue;
        page->Ready();
        if (child->gameObject().activeSelf()) pages.push_back(page);
    }
    std::sort(pages.begin(), pages.end(),
              [](const LevelPage* a, const LevelPage* b) { return a->Index < b->Index; });
    // Each call puts its page before those already moved, which reverses the sorted order: Index
    // 183, 184, 185 end as children 185, 184, 183. Later children are drawn on top, so the lowest
    // Index covers the others.
    for (LevelPage* page : pages) page->transform().SetAsFirstSibling();
}

// Covers the object pointers that the copy constructor carries over. Another one copied there
// needs a line here too, or the clone keeps pointing at the source's object.
void MapController::RemapReferences(const engine::CloneMap& map) {
    map.Remap(m_scrollView);
    map.Remap(parentCanvas);
    map.Remap(m_maskLockBtn);
}

}  // namespace hexpop

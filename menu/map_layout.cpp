// The level map's objects: the page list over the map's area, a page cell with its landscape, path
// and six nodes, the avatar marker and the blocker that holds taps during the star sequence.

#include <string>

#include "art/map_art.h"
#include "art/ui_sprites.h"
#include "menu/level_button.h"
#include "menu/level_page.h"
#include "menu/map_controller.h"
#include "menu/map_scene_data.h"
#include "menu/map_scroll_view.h"
#include "menu/rotate_avatar.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "popups/popup_level_stars.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace MapSceneData;
using engine::Color;

// For decoration: with raycastTarget off the pointer passes through to what lies behind, so a
// picture does not block taps on a node or drags of the list.
engine::Image* Picture(const std::string& name, engine::Transform* parent, Vec2 size, Vec2 at,
                       const engine::SpritePtr& sprite, Color color = Color::White()) {
    engine::Image* image = ui::MakeImage(name, parent, size, at, color, sprite);
    image->raycastTarget = false;
    return image;
}

// Builds one node with its parts wired to the LevelButton, made back to front because later
// children are drawn on top. Slot 0 is the page's lowest, at y -440. Slot 5 sits at 360, where the
// raised star ends at 360 + 88 + 27 = 475, just inside the page's top at 480.
LevelButton* MakeLevelButton(engine::Transform* parent, int slot) {
    const art::MapSprites& map = art::Map();
    const art::UiSprites& ui = art::Ui();
    engine::RectTransform* rt = ui::Node("node-" + std::to_string(slot), parent, kNodeSize, NodePlace(slot));
    engine::Transform* t = &rt->transform();
    engine::GameObject& go = rt->gameObject();
    auto* b = go.AddComponent<LevelButton>();
    b->m_group = go.AddComponent<engine::CanvasGroup>();
    b->m_glow = &Picture("glow", t, kGlowSize, {0, 0}, map.glow, kGlowColor)->gameObject();
    b->m_glow->SetActive(false);
    b->HardLevel = &Picture("hard", t, kHardSize, {0, 0}, map.hard)->gameObject();
    b->m_icon = ui::MakeImage("icon", t, kNodeSize, {0, 0}, Color::White(), map.node[0]);
    b->m_sprites.assign(map.node.begin(), map.node.end());
    b->button = go.AddComponent<engine::Button>();
    b->numberText = ui::MakeText("number", t, "1", kNodeSize, kNumberAt, kNumberFontSize, true,
                                 Color::White(), kNumberOutline);
    b->numberText->outlineWidth = 4;
    engine::Image** starImages[3] = {&b->LeftStar, &b->MiddleStar, &b->RightStar};
    for (std::size_t i = 0; i < 3; ++i) {
        *starImages[i] = Picture("star-" + std::to_string(i), t, kStarSize, kStarAt[i], ui.starEmpty);
        b->StarSfx[i] = MakeStarBurst(t, kStarBurstSize, kStarAt[i]);
    }
    b->Lock = &Picture("lock", t, kLockSize, kLockAt, ui.lock)->gameObject();
    b->GiftLevel = &Picture("gift", t, kGiftSize, kGiftAt, ui.gift)->gameObject();
    b->GiftDropLevel = &Picture("gift-drop", t, kGiftDropSize, kGiftDropAt, map.giftDrop)->gameObject();
    return b;
}

// Makes a cell not yet tied to a page: ground, path, coming-soon sign and nodes are all present,
// and LevelPage holds the pointers to them.
engine::GameObject* MakeLevelPage(engine::Transform& list) {
    engine::Engine& engine = engine::Engine::Current();
    engine.BeginBatch();  // every piece is wired before the nodes wake
    // Laid out as the list places it (full width, hung from its top) before anything goes in.
    engine::RectTransform* cell = ui::FullNode("page", &list);
    // The anchors span the list's width, so the 0 adds nothing to it; the height must equal the
    // cellSize given to the scroll view.
    cell->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, kPageHeight}, {0, 0});
    engine::Transform* t = &cell->transform();
    auto* page = cell->gameObject().AddComponent<LevelPage>();
    page->m_ground = Picture("ground", t, {kPageWidth, kPageHeight}, {0, 0}, nullptr);  // the bound page's
    // The ground fills the cell at whatever width it has, while the path keeps 1080 units because
    // the nodes' x from PathX does not stretch either.
    page->m_ground->GetComponent<engine::RectTransform>()->Stretch();
    engine::Image* line = Picture("line", t, {kPageWidth, kPageHeight}, {0, 0}, art::Map().path);
    page->m_line = &line->gameObject();

    engine::RectTransform* soon = ui::Node("coming-soon", t, kComingSoonSize, kComingSoonAt);
    ui::MakePanel("panel", &soon->transform(), kComingSoonSize, {0, 0}, Palette::kBarColor)->raycastTarget =
        false;
    ui::MakeText("text", &soon->transform(), "MORE LEVELS\nCOMING SOON", kComingSoonSize, {0, 0},
                 kComingSoonFontSize, true, Palette::kGold, Palette::kOutlineColor);
    page->m_comingsoon = &soon->gameObject();

    // One group for the six nodes lets them be hidden together; UpdateActiveButton skips a page
    // whose group is off.
    engine::RectTransform* nodes = ui::Node("nodes", t, {kPageWidth, kPageHeight}, {0, 0});
    page->m_nodes = &nodes->gameObject();
    // Top node first: a lower node is drawn later, so its crown of stars lies over the node above.
    for (int i = kLevelPage - 1; i >= 0; --i) MakeLevelButton(&nodes->transform(), i);
    // Closes the batch opened at the top; a return added in between would leave it open.
    engine.EndBatch();
    return &cell->gameObject();
}

// Pin and face hang from one group, so they move and hide as one. The mask is centred on the pin's
// head at y 227, 22 above the pin's own centre.
void MakeAvatar(engine::Transform* map) {
    const art::MapSprites& art = art::Map();
    engine::RectTransform* layer = ui::FullNode("avatar", map);
    auto* avatar = layer->gameObject().AddComponent<RotateAvatar>();
    engine::RectTransform* group = ui::Node("group", &layer->transform(), {0, 0});
    avatar->group = group;
    Picture("pin", &group->transform(), kAvatarPinSize, kAvatarPinAt, art.avatarPin);
    engine::RectTransform* mask = ui::Node("mask", &group->transform(), kAvatarFaceSize, kAvatarHeadAt);
    Picture("face", &mask->transform(), kAvatarFaceSize, {0, 0}, art.avatarFace);
    avatar->mask = &mask->transform();
    group->gameObject().SetActive(false);  // until a completed level is in view
}
}  // namespace

// Adds the pages, the avatar and the mask in that order, since later children lie on top: the
// avatar over the pages, the mask over both. m_scrollView must be set before Start runs Init,
// which would otherwise skip filling the list.
MapController* BuildLevelMap(engine::Transform* parent, engine::Vec2 size, engine::Vec2 at) {
    engine::RectTransform* node = ui::Node("level-map", parent, size, at);
    auto* map = node->gameObject().AddComponent<MapController>();
    map->parentCanvas = node;

    engine::RectTransform* list = ui::FullNode("pages", &node->transform());
    // Clear, but it takes the pointer between the nodes, so a drag anywhere moves the list.
    list->gameObject().AddComponent<engine::Image>()->color = Color::Clear();
    auto* view = list->gameObject().AddComponent<MapScrollView>();
    view->cellSize = kPageHeight;
    view->cellLayout = [](engine::Transform& parent) { return MakeLevelPage(parent); };
    map->m_scrollView = view;

    MakeAvatar(&node->transform());

    // Invisible, yet it has to take the pointer, so Picture would not do here. Lock shows and
    // hides it.
    engine::Image* mask = ui::MakeImage("mask-lock", &node->transform(), size, {0, 0}, Color::Clear());
    mask->GetComponent<engine::RectTransform>()->Stretch();
    map->m_maskLockBtn = &mask->gameObject();
    return map;
}

}  // namespace hexpop

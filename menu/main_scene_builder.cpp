// The menu scene's objects: backdrop, the top bar (stars, next level, coins), the motif and
// title, the play button, the popups and the fade.

#include "art/ui_sprites.h"
#include "menu/main_scene.h"
#include "menu/menu_scene_data.h"
#include "menu/screen_parts.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "popups/menu_popups.h"
#include "ui/fade_transition.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace MenuSceneData;

/// An icon and a figure on a dark pill: the stars and the coins of the top bar.
engine::Text* MakeCounter(const std::string& name, engine::Transform* parent, engine::Vec2 at,
                          const engine::SpritePtr& icon) {
    engine::Image* back = ui::MakeImage(name, parent, kCounterSize, at, kBarColor, art::Ui().pill);
    back->raycastTarget = false;
    // Puts the icon's left edge 6 units inside the pill: -160 + 42 + 6 = -112 for its centre, so
    // the edge is at -154.
    const float iconX = -kCounterSize.x / 2 + kCounterIconSize.x / 2 + 6;
    ui::MakeImage("icon", &back->transform(), kCounterIconSize, {iconX, 2}, Color::White(), icon)
        ->raycastTarget = false;
    // The text takes the width the icon leaves, 320 - 84 = 236, and moves right by half an icon,
    // so its box ends exactly at the pill's right edge. The "0" stands until ShowCounters writes
    // the real figure, scaled from this same font size.
    return ui::MakeText("text", &back->transform(), "0",
                        {kCounterSize.x - kCounterIconSize.x, kCounterSize.y}, {kCounterIconSize.x / 2, 0},
                        kCounterFontSize, true);
}

// The counters and the level badge are children of the canvas, not of the bar, so their positions
// are canvas coordinates. Moving the bar alone leaves them behind; kTopBarAt, kStarsAt,
// kLevelBadgeAt and kCoinsAt share y = 860 and have to change together.
void BuildTopBar(MainScene& scene, engine::Transform* canvas) {
    const art::UiSprites& art = art::Ui();
    engine::Image* bar = ui::MakePanel("top-bar", canvas, kTopBarSize, kTopBarAt, Color{0, 0, 0, 0.22f});
    bar->raycastTarget = false;
    scene.m_starsText = MakeCounter("stars", canvas, kStarsAt, art.starLit);
    scene.m_coinText = MakeCounter("coins", canvas, kCoinsAt, art.coin);
    engine::Image* badge = ui::MakePanel("level", canvas, kLevelBadgeSize, kLevelBadgeAt, kPanelHeaderColor);
    badge->raycastTarget = false;
    scene.m_levelText = ui::MakeText("text", &badge->transform(), "Level 1", kLevelBadgeSize, {0, 0}, 56,
                                     true, Color::White(), kOutlineColor);
}
}  // namespace

MainScene* BuildMenuScene() {
    MenuParts::MakeClearCamera();
    MenuParts::MakeBackdrop();
    engine::GameObject* canvas = ui::MakeCanvas("menu-canvas", kMenuCanvasOrder);
    // The component is added before the widgets because the steps below store their texts, button,
    // popups and fade in its fields.
    auto* scene = canvas->AddComponent<MainScene>();
    engine::Transform* root = &canvas->transform();
    BuildTopBar(*scene, root);
    MenuParts::MakeMotif(root, kMenuMotifAt, kMotifSize);
    MenuParts::MakeTitle(root, kMenuTitleAt, kTitleFontSize);
    scene->m_playButton =
        ui::MakeButton("play", root, "PLAY", kPlaySize, kPlayAt, kGreenButton, kPlayFontSize);
    scene->m_playLevelText = ui::MakeText("play-level", root, "Level 1", kPlayLevelSize, kPlayLevelAt, 50,
                                          true, Color::White(), kOutlineColor);
    // The click handler outlives this function, so it holds a checked reference to the scene
    // instead of the plain pointer.
    engine::Ref<MainScene> self(scene);
    ui::OnClick(scene->m_playButton, [self] {
        if (self) self->PlayOnClick();
    });
    // The popups get a canvas of their own, so their order is set apart from the menu's by
    // kPopupCanvasOrder.
    engine::GameObject* popups = ui::MakeCanvas("popup-canvas", kPopupCanvasOrder);
    scene->m_popups = BuildMenuPopups(&popups->transform());
    // PlayOnClick reads this fade to ignore repeated clicks, and FadeTo loads scenes through it.
    scene->fade = FadeTransition::Build();
    return scene;
}

}  // namespace hexpop

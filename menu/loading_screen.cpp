// The loading screen's scene objects: backdrop, motif, the game's name, a tagline and the bar.

#include "art/ui_sprites.h"
#include "menu/loading_scene.h"
#include "menu/menu_scene_data.h"
#include "menu/screen_parts.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace MenuSceneData;

// Builds the bar from the outside in: the track holds an inset area, and the area holds the fill
// whose rectangle the slider on the track drives. The slider is the return value, so the percent
// label goes back through the reference.
engine::Slider* MakeBar(engine::Transform* parent, engine::Text*& percent) {
    const art::UiSprites& art = art::Ui();
    engine::Image* track = ui::MakeImage("bar", parent, kBarSize, kBarAt, kBarTrack, art.pill);
    track->raycastTarget = false;
    // The fill area is inset so the fill's rounded ends sit inside the track's.
    engine::RectTransform* area = ui::FullNode("fill-area", &track->transform());
    // On a node stretched over its parent, a negative size delta shrinks it: with an inset of 8,
    // the 760 × 56 track leaves a 744 × 40 area.
    area->sizeDelta = {-2 * kBarInset, -2 * kBarInset};
    engine::RectTransform* fill = ui::FullNode("fill", &area->transform());
    auto* fillImage = fill->gameObject().AddComponent<engine::Image>();
    fillImage->sprite = art.pill;
    // Slicing keeps the pill's ends at their own size while the slider changes the fill's width.
    fillImage->type = engine::Image::Type::Sliced;
    fillImage->sliceBorder = art::kPillBorder;
    fillImage->color = kBarFill;
    fillImage->raycastTarget = false;
    auto* slider = track->gameObject().AddComponent<engine::Slider>();
    slider->fillRect = fill;
    // The label hangs on the track, not on the fill, so its box stays the full bar size at every
    // value.
    percent = ui::MakeText("percent", &track->transform(), "0%", kBarSize, {0, 0}, 36, true, Color::White(),
                           kOutlineColor);
    return slider;
}
}  // namespace

LoadingScene* BuildLoadingScene() {
    MenuParts::MakeClearCamera();
    MenuParts::MakeBackdrop();
    engine::GameObject* canvas = ui::MakeCanvas("loading-canvas", kMenuCanvasOrder);
    MenuParts::MakeMotif(&canvas->transform(), kLoadingMotifAt, kMotifSize);
    MenuParts::MakeTitle(&canvas->transform(), kLoadingTitleAt, kTitleFontSize);
    ui::MakeText("tagline", &canvas->transform(), "Aim, match three, pop!", kTaglineSize, kTaglineAt, 52,
                 true, kTaglineColor, kOutlineColor);
    ui::MakeText("label", &canvas->transform(), "LOADING", {400, 60}, kBarLabelAt, 40, true, kTaglineColor,
                 kOutlineColor);
    auto* scene = canvas->AddComponent<LoadingScene>();
    // The component has to exist before the bar, because MakeBar writes the label straight into
    // its m_percent field.
    scene->m_slider = MakeBar(&canvas->transform(), scene->m_percent);
    return scene;
}

}  // namespace hexpop

/*
 * Builds one feature button as a small tree: the round face carries the Button, and the icon,
 * label and optional parts are its children. The returned struct points into that tree, so a
 * caller can change the label, show the badge or run the countdown later. Both optional parts
 * start hidden, and their pointers stay null when the style leaves them out.
 */
#include "menu/menu_buttons.h"

#include "art/ui_sprites.h"
#include "menu/menu_scene_data.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "ui/ui_parts.h"

namespace hexpop::MenuButtons {

namespace {
using namespace MenuSceneData;
}

FeatureButton Make(const std::string& name, engine::Transform* parent, engine::Vec2 at,
                   const engine::SpritePtr& icon, const std::string& label, FeatureStyle style) {
    // Only the width is tested: zero or less selects kFeatureSize.
    const engine::Vec2 size = style.size.x > 0 ? style.size : kFeatureSize;
    FeatureButton b;
    engine::Image* face = ui::MakeImage(name, parent, size, at, kFeatureFace, art::Ui().circle);
    b.button = face->gameObject().AddComponent<engine::Button>();
    // Scaled by width alone. A 130 wide button gives 130 / 150, about 0.87, so the icon shrinks
    // from 112 to about 97 and the label moves from y -60 to -52. The label's font and box, the
    // countdown and the badge keep their full-size measures.
    const float iconScale = size.x / kFeatureSize.x;
    b.icon =
        ui::MakeImage("icon", &face->transform(), kFeatureIconSize * iconScale, {0, 6}, Color::White(), icon);
    // Taps must land on the face, which holds the Button, so the pictures laid over it do not take
    // them.
    b.icon->raycastTarget = false;
    b.icon->preserveAspect = true;
    b.label = ui::MakeText("label", &face->transform(), label, kFeatureLabelSize,
                           {kFeatureLabelAt.x, kFeatureLabelAt.y * iconScale}, kFeatureLabelFontSize, true,
                           Color::White(), kOutlineColor);
    b.label->outlineWidth = 4;
    if (style.countdown) {
        engine::Image* pill = ui::MakeImage("countdown", &face->transform(), kCountdownSize, kCountdownAt,
                                            kBarColor, art::Ui().pill);
        pill->raycastTarget = false;
        b.countdown = ui::MakeText("text", &pill->transform(), "00:00:00", kCountdownSize, {0, 0},
                                   kCountdownFontSize, true, kGold);
        b.countdownBox = &pill->gameObject();
        // Hiding the pill hides the text inside it too, so callers switch countdownBox and write
        // to countdown.
        b.countdownBox->SetActive(false);
    }
    if (style.badge) {
        engine::Image* badge =
            ui::MakeImage("badge", &face->transform(), kBadgeSize, kBadgeAt, kBadgeColor, art::Ui().circle);
        badge->raycastTarget = false;
        ui::MakeText("text", &badge->transform(), "!", kBadgeSize, {0, 2}, 40, true);
        b.badge = &badge->gameObject();
        b.badge->SetActive(false);
    }
    return b;
}

}  // namespace hexpop::MenuButtons

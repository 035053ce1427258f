/*
 * Lays out the purchase panel and hands the parts that vary with the offer back through `panel`.
 * The component keeps no state of its own; the empty texts, blank icon and "0" price stand until
 * the panel's owner fills them. Only the close button gets a handler here, so the buy button does
 * nothing until one is added elsewhere.
 */
#include "popups/popup_booster_purchase.h"

#include "art/ui_sprites.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "popups/ingame_popup_manager.h"
#include "popups/popup_frame.h"
#include "services/sound_manager.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace Palette;
constexpr engine::Vec2 kPanelSize{820, 860};
constexpr engine::Vec2 kIconAt{0, 140}, kIconSize{200, 200};
constexpr engine::Vec2 kDescriptionAt{0, -40};
constexpr engine::Vec2 kBuyAt{0, -240}, kBuySize{420, 140};
}  // namespace

void PopupSpecialMovesCoin::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::ClosePopup(PopupType::SpecialMovesCoin, true);
}

engine::GameObject* PopupSpecialMovesCoin::Build(engine::Transform* canvas, SpecialPopup& panel) {
    PopupFrame f = MakePopupFrame("popup-special-moves-coin", canvas, kPanelSize, "BOOSTER");
    auto* c = f.root->AddComponent<PopupSpecialMovesCoin>();
    // The content, not the root: scaling it leaves the full-screen dim at full size.
    panel.m_popup = &f.content->gameObject();
    panel.m_name = f.title;
    panel.m_icon = ui::MakeImage("icon", f.content, kIconSize, kIconAt, engine::Color::White());
    panel.m_description =
        ui::MakeText("description", f.content, "", {700, 140}, kDescriptionAt, 48, false, kInkColor);
    panel.m_description->wrap = true;
    // At the icon's lower right: (0, 140) + (150, -80) = (150, 60). This text is fixed and not
    // handed out, so it must be changed together with the number of charges sold.
    ui::MakeText("amount", f.content, "x3", {200, 80}, kIconAt + engine::Vec2{150, -80}, 56, true, kInkColor);
    panel.m_btnBuy = ui::MakeButton("buy", f.content, "", kBuySize, kBuyAt, kGreenButton);
    ui::MakeImage("coin", &panel.m_btnBuy->transform(), {80, 80}, {-120, 4}, kGold, art::Ui().circle)
        ->raycastTarget = false;
    panel.m_price = ui::MakeText("price", &panel.m_btnBuy->transform(), "0", {240, 110}, {40, 4}, 64, true,
                                 engine::Color::White(), {0, 0, 0, 0.45f});
    // The handler holds a reference it can test, so a click after the component is gone does
    // nothing.
    engine::Ref<PopupSpecialMovesCoin> self(c);
    ui::OnClick(f.close, [self] {
        if (self) self->CloseOnclick();
    });
    return f.root;
}

}  // namespace hexpop

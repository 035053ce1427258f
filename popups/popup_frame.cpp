/*
 * Builds the node tree that popups start from and plays its open and close scaling. Everything but
 * the dim hangs under "content", so scaling that one node takes panel, header, title and button
 * along while the dim keeps its size. Each animation first kills the tween running on that node,
 * so that two don't fight over its scale.
 */
#include "popups/popup_frame.h"

#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace Palette;
constexpr float kHeaderHeight = 150;
constexpr engine::Vec2 kCloseSize{110, 110};
}  // namespace

PopupFrame MakePopupFrame(const std::string& name, engine::Transform* parent, engine::Vec2 panelSize,
                          const std::string& title, bool closeButton) {
    PopupFrame f;
    engine::RectTransform* root = ui::FullNode(name, parent);
    f.root = &root->gameObject();
    auto* dim = f.root->AddComponent<engine::Image>();
    dim->color = kDimColor;
    engine::RectTransform* content = ui::Node("content", &root->transform(), panelSize);
    f.content = &content->transform();
    ui::MakePanel("panel", f.content, panelSize, {0, 0}, kPanelColor);
    const float top = panelSize.y / 2;
    // The header stays 20 units inside the panel's top and sides: on an 820-high panel top is 410,
    // the centre lies at 315 and the header spans 240 to 390.
    ui::MakePanel("header", f.content, {panelSize.x - 40, kHeaderHeight}, {0, top - kHeaderHeight / 2 - 20},
                  kPanelHeaderColor);
    // The title keeps clear of the close button's corner; without one it may use the header.
    const float titleWidth = panelSize.x - (closeButton ? 200 : 80);
    f.title =
        ui::MakeText("title", f.content, title, {titleWidth, kHeaderHeight},
                     {0, top - kHeaderHeight / 2 - 16}, 72, true, engine::Color::White(), kOutlineColor);
    // The button's inner edge lies 95 units inside the panel (40 + 110 / 2), just clear of the
    // title, which ends 100 units inside.
    if (closeButton)
        f.close = ui::MakeButton("close", f.content, "X", kCloseSize, {panelSize.x / 2 - 40, top - 40},
                                 kRedButton, 60);
    f.root->SetActive(false);
    return f;
}

void AnimatePopupOpen(engine::Transform& content) {
    engine::DOKill(content);
    content.set_localScale({0, 0, 1});
    engine::DOScale(content, 1.f, kPopupAnimationSeconds).SetEase(engine::Ease::OutBack);
}

void AnimatePopupClose(engine::Transform& content, std::function<void()> closed) {
    engine::DOKill(content);
    // A close that interrupts an opening therefore starts from full size, not from the scale
    // reached.
    content.set_localScale({1, 1, 1});
    engine::DOScale(content, 0.f, kPopupAnimationSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete(std::move(closed));
}

}  // namespace hexpop

/*
 * Builds and drives two notices that both start hidden. The sliding one runs itself: each Show
 * resets it, plays one timed sequence and hides it at the end. The no-internet popup has no
 * behaviour of its own; whoever holds the returned object switches it on and off.
 */
#include "menu/menu_notices.h"

#include "menu/menu_scene_data.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace MenuSceneData;
}

void SlidingNotice::Show(const std::string& message) {
    if (m_text) m_text->text = message;
    engine::GameObject* go = &gameObject();
    // A second Show may come while the first slide still runs. Without the kill, the old sequence
    // would go on moving the panel and its closing callback would hide the new message early.
    engine::DOTween::Kill(go);
    auto* rt = go->GetComponent<engine::RectTransform>();
    rt->set_anchoredPosition(m_startPos);
    go->SetActive(true);
    // The callback fires about three seconds later (0.5 down, 2 held, 0.5 up), when the object may
    // be gone, so it holds a checked Ref instead of the raw pointer.
    engine::Ref<engine::GameObject> self(go);
    auto slide = engine::DOTween::Sequence();
    // Ties the sequence to the object, which is what the Kill above looks for on the next Show.
    slide.SetTarget(go);
    // From y 1200, past the canvas top at 960, down by 1100 to y 100, a little above the centre.
    // OutBack runs slightly past that point before settling.
    slide.Append(engine::DOAnchorPos(*rt, m_startPos - engine::Vec2{0, kNoticeDrop}, kNoticeMoveSeconds)
                     .SetEase(engine::Ease::OutBack));
    slide.AppendInterval(kNoticeHoldSeconds);
    slide.Append(engine::DOAnchorPos(*rt, m_startPos, kNoticeMoveSeconds).SetEase(engine::Ease::InSine));
    slide.AppendCallback([self] {
        if (self) self->SetActive(false);
    });
}

SlidingNotice* SlidingNotice::Build(engine::Transform* parent) {
    engine::Image* panel = ui::MakePanel("notice-no-video", parent, kNoticeSize, kNoticeRestAt, kNoticeColor);
    panel->raycastTarget = false;
    auto* notice = panel->gameObject().AddComponent<SlidingNotice>();
    notice->m_text = ui::MakeText("text", &panel->transform(), "", kNoticeSize - engine::Vec2{40, 0}, {0, 0},
                                  kNoticeFontSize, true);
    notice->m_text->wrap = true;
    // Show starts from and returns to this point, so it must match the position the panel was
    // built at.
    notice->m_startPos = kNoticeRestAt;
    panel->gameObject().SetActive(false);
    return notice;
}

engine::GameObject* BuildNoInternetPopup(engine::Transform* parent) {
    engine::RectTransform* root = ui::FullNode("popup-no-internet", parent);
    // The dim takes every tap: nothing behind it works until the network is back.
    ui::MakeImage("dim", &root->transform(), {engine::kCanvasWidth, engine::kCanvasHeight}, {0, 0},
                  kDimColor);
    engine::Image* panel = ui::MakePanel("content", &root->transform(), kNoInternetSize, {0, 0}, kPanelColor);
    // Taps on the panel fall through to the dim, which swallows them like those beside it.
    panel->raycastTarget = false;
    ui::MakeText("title", &panel->transform(), "NO INTERNET", {760, 120}, {0, 150}, 80, true,
                 kPanelHeaderColor, kOutlineColor);
    engine::Text* body = ui::MakeText(
        "text", &panel->transform(), "Please check your connection.\nThe game goes on as soon as it is back.",
        {720, 240}, {0, -50}, 44, false, kInkColor);
    body->wrap = true;
    root->gameObject().SetActive(false);
    return &root->gameObject();
}

}  // namespace hexpop

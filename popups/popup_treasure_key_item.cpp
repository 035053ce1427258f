/*
 * Takes one chest from shut through opening to open. Build assembles the nodes and subscribes to
 * the animation's Complete event, ResetChest starts the idle, and Open stores the gift and
 * callback and plays the open animation. When that completes, Opened runs the callback and swaps
 * the chest for the gift. The opening_ flag ties these together: Opened acts only while it is set,
 * so a reset or a disable in between cancels the opening.
 */
#include "popups/popup_treasure_key_item.h"

#include <string>

#include "art/live_reward_art.h"
#include "platform/engine/game_object.h"
#include "platform/engine/skeleton_animation.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using engine::Color;
using engine::Vec2;
constexpr float kIdleSwell = 1.04f;
}  // namespace

void PopupTreasureKeyItem::ResetChest() {
    giftCode = -1;
    rewardIndex = -1;
    opening_ = false;
    opened_ = {};
    ui::Show(m_gift, false);
    if (m_coverImage) {
        m_coverImage->sprite = art::LiveRewards().chestShut;
        // A swell or punch still running would go on writing the scale after the reset, so it is
        // killed before the scale is set back.
        engine::DOKill(m_coverImage->transform());
        m_coverImage->transform().set_localScale({1, 1, 1});
        m_coverImage->gameObject().SetActive(true);
    }
    if (button) button->interactable = true;
    if (m_cover) {
        m_cover->ClearTracks();
        // From the next frame, so the nine chests do not swell in step with the popup's opening.
        m_cover->AddAnimation(0, kIdle, true, 0);
    }
}

void PopupTreasureKeyItem::Open(int code, engine::SpritePtr sprite, int quantity,
                                std::function<void()> opened) {
    // Set before the chest has opened, so IsOpen also tests opening_ and stays false until Opened
    // clears it.
    giftCode = code;
    opening_ = true;
    opened_ = std::move(opened);
    if (button) button->interactable = false;
    if (m_giftIcon) m_giftIcon->sprite = std::move(sprite);
    // A quantity of 5 reads "+5"; zero or less leaves the picture without a caption.
    if (m_text) m_text->text = quantity > 0 ? "+" + std::to_string(quantity) : "";
    if (m_coverImage) {
        // The tap can land in the middle of an idle swell; the punch has to start from the rest
        // size.
        engine::DOKill(m_coverImage->transform());
        m_coverImage->transform().set_localScale({1, 1, 1});
        engine::DOPunchScale(m_coverImage->transform(), {0.18f, 0.18f, 0}, kOpenSeconds, 8, 0.6f);
    }
    // With no animation to play there is no Complete event to wait for, so the chest opens at once
    // instead of staying in the opening state.
    if (!m_cover || !m_cover->SetAnimation(0, kOpen, false)) Opened();
}

void PopupTreasureKeyItem::Opened() {
    if (!opening_) return;
    opening_ = false;
    // Moved to a local so that clearing opened_ during the call cannot destroy the function being
    // run. As opening_ is already false, the callback sees IsOpen as true for a code of 0 or more.
    if (auto run = std::move(opened_)) run();
    opened_ = {};
    if (m_coverImage) m_coverImage->gameObject().SetActive(false);
    if (m_gift) {
        m_gift->SetActive(true);
        m_gift->transform().set_localScale({0, 0, 1});
        engine::DOScale(m_gift->transform(), 1.f, 0.3f).SetEase(engine::Ease::OutBack);
    }
}

void PopupTreasureKeyItem::OnDisable() {
    // Closed while opening (the scene is going): the chest stays shut and its key unspent.
    if (opening_) {
        opening_ = false;
        opened_ = {};
        // With opening_ cleared, a code left here would make IsOpen true for a chest whose
        // callback never ran.
        giftCode = -1;
    }
}

PopupTreasureKeyItem* PopupTreasureKeyItem::Build(engine::Transform* parent, int index, Vec2 size, Vec2 at) {
    engine::RectTransform* node = ui::Node("chest-" + std::to_string(index), parent, size, at);
    auto* item = node->gameObject().AddComponent<PopupTreasureKeyItem>();
    item->button = node->gameObject().AddComponent<engine::Button>();
    // The tap target: a clear image over the whole cell.
    auto* hit = node->gameObject().AddComponent<engine::Image>();
    hit->color = Color::Clear();

    item->m_coverImage = ui::MakeImage("chest", &node->transform(), size * 0.92f, {0, -6}, Color::White(),
                                       art::LiveRewards().chestShut);
    // The picture lies over the tap target and must not take the taps meant for it.
    item->m_coverImage->raycastTarget = false;
    item->m_coverImage->preserveAspect = true;
    item->m_cover = item->m_coverImage->gameObject().AddComponent<engine::SkeletonAnimation>();
    item->m_cover->skeletonName = "chest";
    item->m_cover->AddAnimation(kIdle, kIdleSeconds);
    item->m_cover->AddAnimation(kOpen, kOpenSeconds);
    // The handler holds a Ref and tests it, so an event arriving after the item is gone does
    // nothing.
    engine::Ref<PopupTreasureKeyItem> self(item);
    item->complete_ = item->m_cover->Complete.Subscribe([self](engine::TrackEntry& e) {
        if (!self) return;
        if (e.animationName == kOpen) {
            self->Opened();
        } else if (e.animationName == kIdle && self->m_coverImage && !self->opening_) {
            // The idle breath: a slow swell once per cycle.
            engine::Transform& t = self->m_coverImage->transform();
            // 1.6 s / 4 gives 0.4 s up and 0.4 s back, so the swell ends well before the next idle
            // cycle completes. None starts while opening_, as it would fight the punch over the
            // same scale.
            engine::DOScale(t, kIdleSwell, kIdleSeconds / 4)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(2, engine::LoopType::Yoyo);
        }
    });

    engine::RectTransform* fx = ui::Node("fx", &node->transform(), size);
    item->m_gift = &fx->gameObject();
    item->m_giftIcon = ui::MakeImage("icon", &fx->transform(), size * 0.62f, {0, 18}, Color::White());
    item->m_giftIcon->raycastTarget = false;
    item->m_giftIcon->preserveAspect = true;
    item->m_text = ui::MakeText("text", &fx->transform(), "", {size.x, 60}, {0, -size.y / 2 + 30}, 46, true,
                                Color::White(), Palette::kOutlineColor);
    fx->gameObject().SetActive(false);
    return item;
}

}  // namespace hexpop

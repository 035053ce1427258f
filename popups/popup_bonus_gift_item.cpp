/*
 * Runs one chest from shut to opened, with the skeleton animation as its clock. Build assembles
 * the card, the chest and the hidden gift; Reset returns them to the shut state; Open stores the
 * reward and starts the "open" animation. The Start event leads to Move, which tweens the chest,
 * and the Complete event swaps the chest for the gift and runs the callback given to Open. Both
 * subscriptions last from OnEnable to OnDisable, so a chest has to stay enabled until its callback
 * has run.
 */
#include "popups/popup_bonus_gift_item.h"

#include <string>

#include "art/bonus_art.h"
#include "art/live_reward_art.h"
#include "art/reward_sprites.h"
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
using engine::Vec3;
// Build registers these as the animation lengths and Move takes its tween times from them, so
// motion and events stay in step when a value changes.
constexpr float kIdleSeconds = 1.4f, kOpenSeconds = 0.7f;
constexpr Color kGlowTint = Color::Bytes(255, 200, 70, 200);
}  // namespace

engine::Transform* PopupBonusGiftItem::CoverTransform() const {
    return m_cover ? &m_cover->transform() : nullptr;
}

// The subscriptions need m_cover, which Build sets only after it has added this component. The
// handlers hold a Ref and test it, because an event may come when the chest is gone.
void PopupBonusGiftItem::OnEnable() {
    if (!m_cover) return;
    engine::Ref<PopupBonusGiftItem> self(this);
    started_ = m_cover->Start.Subscribe([self](engine::TrackEntry& e) {
        if (self) self->Move(e.animationName, e.loop);
    });
    completed_ = m_cover->Complete.Subscribe([self](engine::TrackEntry& e) {
        // Only the end of "open" counts, and only while a callback is stored. Once Reset or
        // OnDisable has cleared it, a late completion changes nothing.
        if (!self || e.animationName != kOpen || !self->opened_) return;
        ui::Show(&self->m_cover->gameObject(), false);
        ui::Show(self->m_gift, true);
        if (self->m_gift) {
            self->m_gift->transform().set_localScale({0.4f, 0.4f, 1});
            engine::DOScale(self->m_gift->transform(), 1.f, 0.3f).SetEase(engine::Ease::OutBack);
        }
        // The callback is moved out and the field cleared before the call, so each Open reports at
        // most once and the callback may itself call Reset or Open on this chest.
        auto opened = std::move(self->opened_);
        self->opened_ = nullptr;
        opened();
    });
}

void PopupBonusGiftItem::OnDisable() {
    started_.Reset();
    completed_.Reset();
    // A chest disabled while opening never runs its callback, so whoever called Open has to settle
    // that reward itself.
    opened_ = nullptr;
    if (engine::Transform* t = CoverTransform()) {
        // The tweens are killed before the pose is restored, or they would go on writing over it.
        engine::DOKill(*t);
        t->set_localScale({1, 1, 1});
        t->set_localRotation(0);
    }
    if (m_gift) engine::DOKill(m_gift->transform());
}

void PopupBonusGiftItem::Reset() {
    value = 0;
    // Opened() reads this field, so -1 is what marks the chest as shut.
    rewardIndex = -1;
    opened_ = nullptr;
    if (m_cover) {
        ui::Show(&m_cover->gameObject(), true);
        // Move swaps in the open picture during "open", so the shut one has to be put back here.
        if (auto* picture = m_cover->GetComponent<engine::Image>())
            picture->sprite = art::LiveRewards().chestShut;
        m_cover->SetAnimation(0, kIdle, true);
    }
    ui::Show(m_gift, false);
    if (m_button) m_button->interactable = true;
    // Reset ends on the free card, so a chest that costs a video needs SetVideo(true) after this
    // call.
    SetVideo(false);
}

// Changes the looks only; nothing in the chest records that a video is due.
void PopupBonusGiftItem::SetVideo(bool video) {
    if (m_background) m_background->sprite = video ? art::Bonus().cardVideo : art::Bonus().cardFree;
    ui::Show(m_adsMark, video);
}

void PopupBonusGiftItem::Open(int reward, int amount, engine::SpritePtr picture,
                              std::function<void()> opened) {
    // Set before the animation starts, so Opened() is true from the first moment of opening and
    // not just once the gift shows. It needs a reward of 0 or more.
    rewardIndex = reward;
    value = amount;
    if (m_giftIcon) m_giftIcon->sprite = std::move(picture);
    // An amount of 50 reads "+50"; an amount of 1 leaves the text empty and the picture speaks
    // alone.
    if (m_text) m_text->text = amount > 1 ? "+" + std::to_string(amount) : std::string();
    ui::Show(m_adsMark, false);
    // Stored before the animation starts, since the Complete handler ignores an "open" without a
    // callback.
    opened_ = std::move(opened);
    if (m_cover) m_cover->SetAnimation(0, kOpen, false);
}

void PopupBonusGiftItem::Move(const std::string& name, bool loop) {
    engine::Transform* t = CoverTransform();
    if (!t) return;
    // Each animation starts from the neutral pose, so the tilt of the rocking doesn't carry over
    // into the opening.
    engine::DOKill(*t);
    t->set_localScale({1, 1, 1});
    t->set_localRotation(0);
    if (name == kIdle) {
        // A quarter period (0.35 s) leads from upright to 4 degrees; then each swing between 4 and
        // -4 takes half a period (0.7 s), so a full rock lasts 1.4 s. The endless yoyo stops only
        // when the tween is killed.
        engine::DOLocalRotate(*t, 4, kIdleSeconds / 4).SetEase(engine::Ease::InOutSine).OnComplete([t] {
            engine::DOLocalRotate(*t, -4, kIdleSeconds / 2)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo);
        });
        (void)loop;
    } else if (name == kOpen) {
        // The lid flies up: a squeeze, a jump of the whole chest, then it pops open.
        engine::DOPunchScale(*t, Vec3{0.25f, -0.2f, 0}, kOpenSeconds * 0.6f, 6);
        engine::Ref<engine::GameObject> cover(&t->gameObject());
        // The chest is already at angle 0, so this tween serves as a delay: the picture changes
        // after 0.7 * 0.55 = 0.385 s. The growth after it takes 0.28 s and ends at 0.665 s, just
        // before Complete hides the chest at 0.7 s.
        engine::DOLocalRotate(*t, 0, kOpenSeconds * 0.55f).OnComplete([cover] {
            if (!cover) return;
            if (auto* picture = cover->GetComponent<engine::Image>())
                picture->sprite = art::LiveRewards().chestOpen;
            engine::DOScale(cover->transform(), 1.15f, kOpenSeconds * 0.4f).SetEase(engine::Ease::OutBack);
        });
    }
}

// The card carries the button, and the pictures laid over it have raycastTarget off so that taps
// on them still reach it.
PopupBonusGiftItem* PopupBonusGiftItem::Build(engine::Transform* parent, int index, Vec2 size, Vec2 at) {
    engine::Image* card = ui::MakeImage("chest-" + std::to_string(index), parent, size, at, Color::White(),
                                        art::Bonus().cardFree);
    auto* button = card->gameObject().AddComponent<engine::Button>();
    auto* item = card->gameObject().AddComponent<PopupBonusGiftItem>();
    item->m_background = card;
    item->m_button = button;

    // The height keeps the picture's 128 to 112 ratio: a card 200 wide gets a chest of 156 by
    // 136.5.
    const Vec2 chestSize{size.x * 0.78f, size.x * 0.78f * 112.f / 128.f};
    engine::Image* chest = ui::MakeImage("cover", &card->transform(), chestSize, {0, -size.y * 0.04f},
                                         Color::White(), art::LiveRewards().chestShut);
    chest->raycastTarget = false;
    chest->preserveAspect = true;
    auto* skeleton = chest->gameObject().AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonName = "bonus-chest";
    skeleton->AddAnimation(kIdle, kIdleSeconds);
    skeleton->AddAnimation(kOpen, kOpenSeconds);
    item->m_cover = skeleton;

    // Glow, icon and text share this one parent, so showing, hiding or scaling m_gift acts on all
    // three.
    engine::RectTransform* gift = ui::Node("gift-glow", &card->transform(), size);
    engine::Image* glow = ui::MakeImage("glow", &gift->transform(), {size.x * 1.05f, size.x * 1.05f}, {0, 10},
                                        kGlowTint, art::Rewards().rays);
    glow->raycastTarget = false;
    item->m_giftIcon = ui::MakeImage("icon-reward", &gift->transform(), {size.x * 0.6f, size.x * 0.6f},
                                     {0, 20}, Color::White());
    item->m_giftIcon->raycastTarget = false;
    item->m_giftIcon->preserveAspect = true;
    item->m_text = ui::MakeText("text", &gift->transform(), "", {size.x, 70}, {0, -size.y * 0.34f}, 54, true,
                                Color::White(), Palette::kOutlineColor);
    item->m_gift = &gift->gameObject();
    gift->gameObject().SetActive(false);

    engine::Image* mark =
        ui::MakeImage("icon-ads", &card->transform(), {84, 84}, {size.x / 2 - 38, size.y / 2 - 38},
                      Color::White(), art::Bonus().videoMark);
    mark->raycastTarget = false;
    item->m_adsMark = &mark->gameObject();
    mark->gameObject().SetActive(false);
    return item;
}

}  // namespace hexpop

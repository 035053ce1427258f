/*
 * Lets the player open a present, rolls a strip of prizes and pays the one it lands on. OnEnable
 * draws the prize and shows either the free button or the video button; a free claim calls
 * StartOpenGiftDrop directly, a video claim leaves it to the video's reward callback.
 * StartOpenGiftDrop runs Open, which plays the present, rolls, pays and closes. Two flags guard
 * the order: watching_ while a video is awaited, and waiting_ from the start of the opening until
 * its prize is paid. While either is set, the claim and close buttons do nothing but click.
 */
#include "popups/popup_gift_drop.h"

#include <string>

#include "art/live_reward_art.h"
#include "art/reward_sprites.h"
#include "art/treasure_art.h"
#include "art/ui_sprites.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "model/gift_drop.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/skeleton_animation.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "popups/popup_frame.h"
#include "popups/reward_display.h"
#include "popups/reward_table.h"
#include "popups/slot_prize_item.h"
#include "popups/slot_roll.h"
#include "services/ads_manager.h"
#include "services/sound_manager.h"
#include "services/tracking_manager.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace Palette;
using engine::Color;
using engine::Vec2;

constexpr Vec2 kPanelSize{820, 960};
constexpr Vec2 kPresentAt{0, 70}, kPresentSize{380, 380}, kRaysSize{620, 620};
constexpr Vec2 kSlotAt{0, 70}, kSlotSize = kSlotPrizeSize, kCaptionSize{360, 60};
constexpr Vec2 kClaimAt{0, -330}, kClaimSize{440, 140};
constexpr Color kRaysColor = Color::Bytes(255, 200, 80, 150);
constexpr Color kSlotBack = Color::Bytes(60, 40, 100, 255);
constexpr float kRestSeconds = 0.6f, kCloseDelay = 0.3f;

}  // namespace

void PopupGiftDrop::OnEnable() {
    engine::Ref<PopupGiftDrop> self(this);
    hub_ += MainController::onGiftDropClaimEvent.Subscribe([self] {
        if (self) self->StartOpenGiftDrop();
    });
    hub_ += MainController::noticeEvent.Subscribe([self](const std::string& message) {
        if (self) self->OnNoVideoAds(message);
    });
    hub_ += AdsManager::videoClosedWithoutRewardEvent.Subscribe([self] {
        if (self) self->OnNoVideoAds({});
    });
    watching_ = waiting_ = false;
    ui::Show(contentSlots, false);
    // Open leaves the present hidden and with its opened picture, so both are put back for the
    // next opening.
    if (m_present) {
        m_present->sprite = art::Ui().gift;
        m_present->gameObject().SetActive(true);
    }
    if (spinGiftReward) spinGiftReward->SetAnimation(0, kIdle, true);
    ShowClaim();
    // The prize is settled here, before any claim; the roll only leads to it. The number of items
    // on the strip is passed along with the level and limitReward.
    randGift = GiftDrop::DrawPrize(MainModel::GetMapLevel(), limitReward,
                                   static_cast<int>(contentSlotsItems.size()));
}

void PopupGiftDrop::OnDisable() {
    hub_.Clear();
    roll_ = {};
    // After a normal run Open has already paid and waiting_ is false, so this does nothing. It
    // pays only when the roll was cut off.
    watching_ = false;
    // Closed while it rolled (the scene is going): the present was opened, so is its prize.
    Pay(false);
}

// Also brings the buttons back after a video that gave no reward. A free present shows only its
// claim button, without a way to decline; one that costs a video offers the close button too.
void PopupGiftDrop::ShowClaim() {
    const bool free = GiftDrop::Free();
    for (engine::Button* b : {btnClaimFree, btnClaim, btnBack})
        if (b) b->interactable = true;
    ui::Show(btnClaimFree ? &btnClaimFree->gameObject() : nullptr, free);
    ui::Show(btnClaim ? &btnClaim->gameObject() : nullptr, !free);
    ui::Show(btnBack ? &btnBack->gameObject() : nullptr, !free);
}

void PopupGiftDrop::GiftDropOnclick() {
    MainController::OpenPopup(PopupType::GiftDrop, false);
    TrackingManager::ImpressionOpenGiftDrop();
}

void PopupGiftDrop::ClaimFreeOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (waiting_ || watching_) return;
    ui::Show(btnBack ? &btnBack->gameObject() : nullptr, false);
    ui::Show(btnClaimFree ? &btnClaimFree->gameObject() : nullptr, false);
    StartOpenGiftDrop();
}

void PopupGiftDrop::ClaimAdsOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (waiting_ || watching_) return;
    ui::Show(btnBack ? &btnBack->gameObject() : nullptr, false);
    ui::Show(btnClaim ? &btnClaim->gameObject() : nullptr, false);
    // Set before the video is requested, so that a failure reported during the call itself still
    // finds it true and OnNoVideoAds restores the buttons.
    watching_ = true;
    // The callback captures nothing of the popup, so it can run even if the popup is gone by then.
    AdsManager::ShowVideoReward([] {
        MainController::OpenGiftDrop();
        TrackingManager::WatchAdsGiftDrop();
    });
}

// Notices are broadcast, so those that arrive while no video is awaited are ignored. During the
// wait any notice counts as a failed video, whatever its text.
void PopupGiftDrop::OnNoVideoAds(const std::string&) {
    if (!watching_) return;
    watching_ = false;
    ShowClaim();
}

void PopupGiftDrop::StartOpenGiftDrop() {
    if (waiting_ || !isActiveAndEnabled()) return;
    watching_ = false;
    // Set before the routine starts, so that closing at any later point still pays. With randGift
    // outside the prizes nothing is owed: the strip still rolls, but Pay returns without paying.
    waiting_ = randGift >= 0 && randGift < GiftDrop::kPrizes;
    roll_ = StartRoutine(Open());
}

engine::Routine PopupGiftDrop::Open() {
    // Used when there is no skeleton or it can't play the opening.
    float length = kOpenSeconds;
    if (spinGiftReward && spinGiftReward->SetAnimation(0, kOpen, false))
        length = spinGiftReward->AnimationLength(kOpen);
    if (m_present) {
        // The punch swings around the scale it starts from, so a leftover tween or scale would
        // leave the present at the wrong size.
        engine::DOKill(m_present->transform());
        m_present->transform().set_localScale({1, 1, 1});
        engine::DOPunchScale(m_present->transform(), {0.2f, 0.2f, 0}, length, 8, 0.6f);
    }
    co_await engine::WaitForSeconds(length);
    if (m_present) m_present->sprite = art::Treasure().giftOpen;
    SoundManager::PlaySound(GameConstant::AUDIO_SPIN_REWARD_SPINNING);
    // The present freezes while the strip rolls over it.
    if (spinGiftReward) spinGiftReward->timeScale = 0;
    if (m_present) m_present->gameObject().SetActive(false);
    ui::Show(contentSlots, true);
    co_await SlotRoll::Roll(contentSlotsItems, randGift, slotStep / 2);
    co_await engine::WaitForSeconds(kRestSeconds);
    // Paid before the popup closes. The OnDisable that follows then finds waiting_ false and can't
    // pay a second time.
    Pay(true);
    if (spinGiftReward) {
        // Undoes the freeze from before the roll; at a time scale of 0 the idle animation queued
        // here would stand still when the popup opens again.
        spinGiftReward->timeScale = 1;
        spinGiftReward->ClearTrack(0);
        spinGiftReward->AddAnimation(0, kIdle, true, 0.25f);
    }
    co_await engine::WaitForSeconds(kCloseDelay);
    MainController::ClosePopup(PopupType::GiftDrop, false);
}

void PopupGiftDrop::Pay(bool show) {
    if (!waiting_) return;
    // Cleared before paying, so that a call coming in during the payment returns at once and the
    // prize is paid once per opening.
    waiting_ = false;
    PaySlotPrize(GiftDrop::PrizePayout(randGift), show);
    // One present per level: the one that paid is gone.
    if (btnGiftDrop) {
        btnGiftDrop->interactable = false;
        btnGiftDrop->gameObject().SetActive(false);
    }
}

void PopupGiftDrop::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (waiting_ || watching_) return;
    MainController::ClosePopup(PopupType::GiftDrop, true);
}

engine::GameObject* PopupGiftDrop::Build(engine::Transform* canvas, engine::Button* present) {
    PopupFrame f = MakePopupFrame("popup-gift-drop", canvas, kPanelSize, "GIFT DROP");
    auto* c = f.root->AddComponent<PopupGiftDrop>();
    c->btnBack = f.close;
    c->btnGiftDrop = present;
    ui::MakeImage("rays", f.content, kRaysSize, kPresentAt, kRaysColor, art::Rewards().rays)->raycastTarget =
        false;
    c->m_present =
        ui::MakeImage("present", f.content, kPresentSize, kPresentAt, Color::White(), art::Ui().gift);
    c->m_present->raycastTarget = false;
    c->m_present->preserveAspect = true;
    c->spinGiftReward = c->m_present->gameObject().AddComponent<engine::SkeletonAnimation>();
    c->spinGiftReward->skeletonName = "gift-drop";
    // Registers the lengths by name; Open asks for the first one to time its wait.
    c->spinGiftReward->AddAnimation(kOpen, kOpenSeconds);
    c->spinGiftReward->AddAnimation(kIdle, kIdleSeconds);
    c->spinGiftReward->AddAnimation("down", 1.f);

    engine::Image* window = ui::MakePanel("slots", f.content, kSlotSize, kSlotAt, kSlotBack);
    window->raycastTarget = false;
    c->contentSlots = &window->gameObject();
    // Items are added in prize order, so randGift names both the prize and its place on the strip.
    for (int prize = 0; prize < GiftDrop::kPrizes; ++prize)
        c->contentSlotsItems.emplace_back(
            BuildSlotPrizeItem(&window->transform(), prize, &GiftDrop::PrizePayout, kCaptionSize));
    // Created after the items so that it is drawn over them, and it overhangs the window by 20
    // units on each side.
    engine::Image* frame = ui::MakeImage("frame", &window->transform(), {kSlotSize.x + 40, kSlotSize.y + 40},
                                         {0, 0}, Color::White(), art::LiveRewards().slotFrame);
    frame->raycastTarget = false;
    window->gameObject().SetActive(false);

    c->btnClaimFree = ui::MakeButton("claim-free", f.content, "OPEN", kClaimSize, kClaimAt, kGreenButton, 68);
    // The leading spaces push the word to the right and make room for the play sign placed at x =
    // -120.
    c->btnClaim = ui::MakeButton("claim", f.content, "   OPEN", kClaimSize, kClaimAt, kOrangeButton, 68);
    ui::MakeText("video", &c->btnClaim->transform(), "\u25B6", {80, 80}, {-120, 4}, 60, true);
    f.close->transform().SetAsLastSibling();

    engine::Ref<PopupGiftDrop> self(c);
    ui::OnClick(c->btnClaimFree, [self] {
        if (self) self->ClaimFreeOnclick();
    });
    ui::OnClick(c->btnClaim, [self] {
        if (self) self->ClaimAdsOnclick();
    });
    ui::OnClick(f.close, [self] {
        if (self) self->CloseOnclick();
    });
    if (present)
        ui::OnClick(present, [self] {
            if (self) self->GiftDropOnclick();
        });
    // Unlike PopupGift::Build, this registers nothing with a host and hands the inactive root to
    // the caller.
    return f.root;
}

}  // namespace hexpop

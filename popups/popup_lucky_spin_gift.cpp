/*
 * Takes the chest popup from shown to paid: enabling it resets the view and listens for the gift
 * event, the event draws the prize into randGift, a tap on the button starts the Open routine, and
 * the routine rolls the slots, pays and closes. The steps share waiting_, which a valid draw sets
 * and Pay clears, so the routine and OnDisable can both call Pay and the prize is still paid once.
 * The event has to arrive after enabling, since OnEnable clears any earlier draw.
 */
#include "popups/popup_lucky_spin_gift.h"

#include <string>

#include "art/live_reward_art.h"
#include "art/reward_sprites.h"
#include "art/ui_sprites.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "model/lucky_spin.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "popups/popup_frame.h"
#include "popups/popup_manager.h"
#include "popups/reward_display.h"
#include "popups/reward_table.h"
#include "popups/slot_prize_item.h"
#include "popups/slot_roll.h"
#include "services/sound_manager.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace Palette;
using engine::Color;
using engine::Vec2;

constexpr Vec2 kPanelSize{820, 920};
constexpr Vec2 kChestAt{0, 40}, kChestSize{400, 350};
constexpr Vec2 kRaysSize{620, 620};
constexpr Vec2 kSlotAt{0, 40}, kSlotSize = kSlotPrizeSize, kCaptionSize{300, 60};
constexpr Vec2 kClaimAt{0, -320}, kClaimSize{420, 140};
constexpr Color kRaysColor = Color::Bytes(255, 200, 80, 150);
constexpr Color kSlotBack = Color::Bytes(60, 40, 100, 255);

// Seconds from the tap to the slots, from the end of the roll to the payment, and from the payment
// to the close. kOpenDelay outlasts the chest's 0.5 s punch, which would otherwise be cut off when
// the chest is hidden.
constexpr float kOpenDelay = 0.75f, kRestSeconds = 0.6f, kCloseDelay = 0.3f;

}  // namespace

void PopupLuckySpinGift::OnEnable() {
    engine::Ref<PopupLuckySpinGift> self(this);
    opened_ = MainController::openGiftSpinProgressEvent.Subscribe([self](int giftIndex) {
        if (self) self->CheckGiftOpened(giftIndex);
    });
    ui::Show(contentSlots, false);
    // Undoes the previous claim, which shrank the button to nothing and left it disabled.
    if (btnClaim) {
        btnClaim->transform().set_localScale({1, 1, 1});
        btnClaim->interactable = true;
    }
    if (spinGiftReward) {
        spinGiftReward->sprite = art::LiveRewards().chestShut;
        spinGiftReward->gameObject().SetActive(true);
    }
    randGift = -1;
    waiting_ = false;
}

void PopupLuckySpinGift::OnDisable() {
    opened_.Reset();
    roll_ = {};
    // Closed before the roll ended (the scene is going): the chest is opened, so is its prize.
    Pay(false);
}

void PopupLuckySpinGift::CheckGiftOpened(int giftIndex) {
    // Passes in the value randGift holds, which is -1 for the first event after enabling.
    randGift = LuckySpin::DrawGiftPrize(giftIndex, randGift);
    limitReward = giftIndex == LuckySpin::kChests[2] ? 7 : 0;
    // A result outside 0 to kGiftPrizes - 1 leaves nothing to pay, and Pay then returns at once.
    waiting_ = randGift >= 0 && randGift < LuckySpin::kGiftPrizes;
}

void PopupLuckySpinGift::ClaimOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // A second tap during the routine would start another roll.
    if (roll_.running()) return;
    if (btnClaim) {
        btnClaim->interactable = false;
        engine::DOScale(btnClaim->transform(), 0.f, 0.2f);
    }
    if (spinGiftReward) {
        spinGiftReward->sprite = art::LiveRewards().chestOpen;
        engine::DOPunchScale(spinGiftReward->transform(), {0.15f, 0.15f, 0}, 0.5f);
    }
    roll_ = StartRoutine(Open());
}

engine::Routine PopupLuckySpinGift::Open() {
    co_await engine::WaitForSeconds(kOpenDelay);
    SoundManager::PlaySound(GameConstant::AUDIO_SPIN_REWARD_SPINNING);
    if (spinGiftReward) spinGiftReward->gameObject().SetActive(false);
    ui::Show(contentSlots, true);
    // The roll gets half of slotStep, 0.15 / 2 = 0.075 s with the default, and the co_await holds
    // the payment back until the strip has come to rest.
    co_await SlotRoll::Roll(contentSlotsItems, randGift, slotStep / 2);
    co_await engine::WaitForSeconds(kRestSeconds);
    Pay(true);
    co_await engine::WaitForSeconds(kCloseDelay);
    MainController::ClosePopup(PopupType::LuckySpinGift, false);
}

void PopupLuckySpinGift::Pay(bool show) {
    if (!waiting_) return;
    // Cleared before the payout, so that a call made while it runs, such as one from OnDisable,
    // finds nothing left to pay.
    waiting_ = false;
    PaySlotPrize(LuckySpin::GiftPayout(randGift), show);
}

PopupLuckySpinGift* PopupLuckySpinGift::Build(PopupManager& host) {
    // No close button: a chest opened is a chest rolled.
    PopupFrame f = MakePopupFrame("popup-lucky-spin-gift", &host.transform(), kPanelSize, "SPIN GIFT", false);
    auto* c = f.root->AddComponent<PopupLuckySpinGift>();
    engine::Image* rays =
        ui::MakeImage("rays", f.content, kRaysSize, kChestAt, kRaysColor, art::Rewards().rays);
    rays->raycastTarget = false;
    c->spinGiftReward =
        ui::MakeImage("chest", f.content, kChestSize, kChestAt, Color::White(), art::LiveRewards().chestShut);
    c->spinGiftReward->raycastTarget = false;

    engine::Image* window = ui::MakePanel("slots", f.content, kSlotSize, kSlotAt, kSlotBack);
    window->raycastTarget = false;
    c->contentSlots = &window->gameObject();
    // The order matters: Roll is handed randGift as an index into this list, so item k has to show
    // prize k.
    for (int prize = 0; prize < LuckySpin::kGiftPrizes; ++prize)
        c->contentSlotsItems.emplace_back(
            BuildSlotPrizeItem(&window->transform(), prize, &LuckySpin::GiftPayout, kCaptionSize));
    engine::Image* frame = ui::MakeImage("frame", &window->transform(), {kSlotSize.x + 40, kSlotSize.y + 40},
                                         {0, 0}, Color::White(), art::LiveRewards().slotFrame);
    frame->raycastTarget = false;
    window->gameObject().SetActive(false);

    c->btnClaim = ui::MakeButton("claim", f.content, "OPEN", kClaimSize, kClaimAt, kGreenButton, 68);
    engine::Ref<PopupLuckySpinGift> self(c);
    ui::OnClick(c->btnClaim, [self] {
        if (self) self->ClaimOnclick();
    });
    host.Register(PopupType::LuckySpinGift, f.root);
    return c;
}

}  // namespace hexpop

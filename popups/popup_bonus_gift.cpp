/*
 * Runs a choice of chests in which the first is free and each further one costs a video.
 * ItemOnclick locks input for a moment, draws a gift and either opens the chest through GetReward
 * or plays a video whose grant returns there by way of the hub's event. GetReward keeps the reward
 * in pending_ until the chest has finished opening, then passes it to the reward popup. If the
 * popup is disabled before that, OnDisable pays it directly. clickedItem links the click to the
 * gift that arrives later.
 */
#include "popups/popup_bonus_gift.h"

#include <algorithm>

#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text.h"
#include "popups/popup_bonus_gift_item.h"
#include "popups/popup_frame.h"
#include "popups/popup_manager.h"
#include "popups/reward_display.h"
#include "popups/reward_table.h"
#include "services/ads_manager.h"
#include "services/sound_manager.h"
#include "services/tracking_manager.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace Palette;
using engine::Vec2;

constexpr Vec2 kPanelSize{900, 1180};
constexpr Vec2 kChestSize{340, 360};
constexpr float kChestGapX = 190, kChestRow1 = 75, kChestRow2 = -310;
constexpr Vec2 kHintAt{0, 330}, kHintSize{800, 120};

const char* const kHintFree = "Three levels with three stars!\nPick a chest: it's on us.";
const char* const kHintVideo = "Want more? Watch a video\nto open another chest.";

// Two columns and two rows: chest 0 is at (-190, 75), 1 at (190, 75), 2 at (-190, -310) and 3 at
// (190, -310). With chests of 340 by 360 this leaves 40 between the columns and 25 between the
// rows.
Vec2 ChestAt(int i) { return {(i % 2 == 0 ? -1.f : 1.f) * kChestGapX, i < 2 ? kChestRow1 : kChestRow2}; }

/// What a gift pays, when the popup is not there to show it.
void PayDirectly(const BonusGift::Reward& r) {
    if (const RewardRow* row = RewardFor(r.rewardIndex)) PayReward(*row, r.amount);
}
}  // namespace

void PopupBonusGift::OnEnable() {
    engine::Ref<PopupBonusGift> self(this);
    hub_ += MainController::onBonusGiftOpenEvent.Subscribe([self](int gift) {
        if (self) self->GetReward(gift);
    });
    hub_ += MainController::noticeEvent.Subscribe([self](const std::string& message) {
        if (self) self->OnNoVideoAds(message);
    });
    // A video closed before its end pays nothing and shows no notice.
    hub_ += AdsManager::videoClosedWithoutRewardEvent.Subscribe([self] {
        if (self) self->OnNoVideoAds({});
    });
    const int booster = BonusGift::kBoosterGifts[static_cast<std::size_t>(
        engine::Random::Range(0, BonusGift::kBoosterGifts.size()))];
    // The booster is drawn once per opening, and the gifts of this opening are built from it.
    m_giftItems = BonusGift::Gifts(booster);
    m_canOpen = true;
    m_canGetAds = false;
    watching_ = false;
    clickedItem = nullptr;
    giftType = -1;
    watchAdsCount = 0;
    pending_.reset();
    // The close button stays hidden until ItemOnclick has given the free chest.
    if (m_btnClose) {
        ui::Show(&m_btnClose->gameObject(), false);
        m_btnClose->interactable = true;
    }
    if (m_hint) m_hint->text = kHintFree;
    for (PopupBonusGiftItem* item : m_objectItems) item->Reset();
    TrackingManager::ImpressionOpenBonusGift3Stars();
}

void PopupBonusGift::OnDisable() {
    hub_.Clear();
    // A reward whose chest was still opening is paid here, without the reward popup.
    PayPending();
    watching_ = false;
    unblock_ = {};
}

void PopupBonusGift::PayPending() {
    if (!pending_) return;
    // Copied and cleared before paying, so a second call in between finds nothing to pay.
    const BonusGift::Reward r = *pending_;
    pending_.reset();
    PayDirectly(r);
}

void PopupBonusGift::Block() {
    m_canOpen = false;
    if (m_btnClose) m_btnClose->interactable = false;
    // An earlier timer must stop, or it would lift the new lock too soon.
    if (unblock_) StopRoutine(unblock_);
    unblock_ = StartRoutine(Unblock());
}

engine::Routine PopupBonusGift::Unblock() {
    co_await engine::WaitForSeconds(kBlockSeconds);
    m_canOpen = true;
    if (m_btnClose) m_btnClose->interactable = true;
}

void PopupBonusGift::ItemOnclick(PopupBonusGiftItem* item) {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // The lock ends after kBlockSeconds even if a video is still playing, so watching_ needs its
    // own test.
    if (!item || !m_canOpen || watching_ || item->Opened() || m_giftItems.empty()) return;
    Block();
    if (item->m_button) item->m_button->interactable = false;
    clickedItem = item;
    giftType =
        m_giftItems[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(m_giftItems.size())))];
    if (!m_canGetAds) {
        // The first chest is free.
        GetReward(giftType);
        // From here on a chest costs a video. The free one is already open, so the loop below
        // marks only the others.
        m_canGetAds = true;
        watchAdsCount = 0;
        if (m_btnClose) ui::Show(&m_btnClose->gameObject(), true);
        if (m_hint) m_hint->text = kHintVideo;
        for (PopupBonusGiftItem* other : m_objectItems)
            if (!other->Opened() && other != item) other->SetVideo(true);
        return;
    }
    // The count and the gift are copied for the callback, since the members may have been reset,
    // or the popup gone, by the time the video ends.
    const int count = ++watchAdsCount;
    const int gift = giftType;
    watching_ = true;
    engine::Ref<PopupBonusGift> self(this);
    (m_playVideo ? m_playVideo : AdsManager::ShowVideoReward)([self, gift, count] {
        TrackingManager::WatchAdsBonusGift3Stars(count);
        if (self && self->isActiveAndEnabled()) {
            // Cleared before the event goes out, so that a notice arriving later is not taken for
            // a failed video and does not lower the count.
            self->watching_ = false;
            MainController::OpenBonusGift(gift);
            return;
        }
        // The popup went while the video played: the gift it paid for is still the player's.
        std::vector<int> gifts{gift};
        // The popup's own gift list may be gone, so Open gets a list holding just this gift.
        PayDirectly(BonusGift::Open(gifts, gift, engine::Random::Range(0, BonusGift::kCoinReward.size())));
    });
}

void PopupBonusGift::GetReward(int gift) {
    PopupBonusGiftItem* item = clickedItem;
    // A gift event without a chosen chest, or for one already open, changes nothing.
    if (!item || item->Opened()) return;
    const BonusGift::Reward r = BonusGift::Open(
        m_giftItems, gift, engine::Random::Range(0, static_cast<int>(BonusGift::kCoinReward.size())));
    const RewardRow* row = RewardFor(r.rewardIndex);
    if (!row) return;
    clickedItem = nullptr;
    pending_ = r;
    engine::Ref<PopupBonusGift> self(this);
    item->Open(r.rewardIndex, r.amount, RewardPicture(*row), [self, r] {
        // Runs when the chest has opened. If OnDisable has already paid the reward, pending_ is
        // empty and the callback stops, so it is not paid again.
        if (!self || !self->pending_ || !(*self->pending_ == r)) return;
        self->pending_.reset();
        MainController::ShowRewardPopup(r.rewardIndex, r.amount);
    });
}

void PopupBonusGift::OnNoVideoAds(const std::string&) {
    if (!watching_) return;
    watching_ = false;
    // Takes back the increment made in ItemOnclick, so the next attempt reports the same number.
    // The gift was not opened, and the next pick draws afresh.
    --watchAdsCount;
    if (clickedItem && clickedItem->m_button) clickedItem->m_button->interactable = true;
    clickedItem = nullptr;
    // Nothing opened: the player may pick again (or leave) at once.
    if (unblock_) StopRoutine(unblock_);
    unblock_ = {};
    m_canOpen = true;
    if (m_btnClose) m_btnClose->interactable = true;
}

void PopupBonusGift::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // The click sounds even while the lock is on, but the popup stays open.
    if (!m_canOpen) return;
    MainController::ClosePopup(PopupType::BonusGift3Stars, false);
}

// --- layout ---

PopupBonusGift* PopupBonusGift::Build(PopupManager& host) {
    PopupFrame f = MakePopupFrame("popup-bonus-gift", &host.transform(), kPanelSize, "BONUS GIFT");
    auto* c = f.root->AddComponent<PopupBonusGift>();
    c->m_btnClose = f.close;
    c->m_hint = ui::MakeText("hint", f.content, kHintFree, kHintSize, kHintAt, 46, true, kInkColor);
    engine::Ref<PopupBonusGift> self(c);
    for (int i = 0; i < BonusGift::kChests; ++i) {
        PopupBonusGiftItem* item = PopupBonusGiftItem::Build(f.content, i, kChestSize, ChestAt(i));
        c->m_objectItems.push_back(item);
        // Each handler keeps a Ref to its own chest as well as to the popup and needs both alive.
        engine::Ref<PopupBonusGiftItem> chest(item);
        ui::OnClick(item->m_button, [self, chest] {
            if (self && chest) self->ItemOnclick(chest.get());
        });
    }
    // Kept above the chests added in the loop.
    f.close->transform().SetAsLastSibling();
    ui::OnClick(f.close, [self] {
        if (self) self->CloseOnclick();
    });
    host.Register(PopupType::BonusGift3Stars, f.root);
    return c;
}

}  // namespace hexpop

/*
 * Runs the offer of coins for a video, from the press to the payout. OnWatchAds locks the buttons
 * and starts the video; its grant goes out through MainController and comes back as an event to
 * OnDoCoinAds, which draws the payouts into pending_. A counted video lets the bar grow before
 * PayPending hands them over, a later one pays at once. watching_ marks a video in progress and
 * pending_ a reward not yet handed over; the two are never set together. Closing the popup pays
 * what is still pending.
 */
#include "popups/popup_ads_coin.h"

#include <algorithm>

#include "art/bonus_art.h"
#include "art/live_reward_art.h"
#include "art/reward_sprites.h"
#include "art/ui_sprites.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/ui_tweens.h"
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
using engine::Color;
using engine::Vec2;

constexpr Vec2 kPanelSize{880, 980};
constexpr Vec2 kPictureAt{0, 160}, kPictureSize{360, 300};
constexpr Vec2 kTextAt{0, -40}, kTextSize{720, 120};
constexpr Vec2 kBarAt{0, -170}, kBarSize{600, 64};
constexpr float kBarInset = 8;
constexpr Vec2 kWatchAt{0, -330}, kWatchSize{460, 130};
constexpr Color kBarTrack = Color::Bytes(214, 226, 250, 255);
constexpr Color kBarFill = Color::Bytes(80, 170, 255, 255);

std::string Counted(int watched) {
    return std::to_string(watched) + "/" + std::to_string(CoinVideos::kCountedVideos);
}

// Pays without the reward popup, for a popup that is closing. An amount of 0 stands for the row's
// default amount, and an index without a row pays nothing.
void PayDirectly(const CoinVideos::Payout& p) {
    if (const RewardRow* row = RewardFor(p.rewardIndex))
        PayReward(*row, p.amount ? p.amount : row->defaultAmount);
}
}  // namespace

void PopupAdsCoin::OnEnable() {
    engine::Ref<PopupAdsCoin> self(this);
    // The subscriptions last only while the popup is enabled, as OnDisable clears them; each
    // opening makes them anew.
    hub_ += MainController::doCoinAdsEvent.Subscribe([self](int coin) {
        if (self) self->OnDoCoinAds(coin);
    });
    hub_ += MainController::noticeEvent.Subscribe([self](const std::string& message) {
        if (self) self->OnNoVideoAds(message);
    });
    hub_ += AdsManager::videoClosedWithoutRewardEvent.Subscribe([self] {
        if (self) self->OnNoVideoAds({});
    });
    watching_ = false;
    pending_.clear();
    // A popup opened past midnight from a menu opened yesterday starts the new day's count.
    CoinVideos::ResetIfNewDay();
    ShowPanel();
    SetButtons(true);
}

void PopupAdsCoin::OnDisable() {
    hub_.Clear();
    // A reward drawn but still waiting for the bar is paid now. pending_ is empty afterwards, so a
    // later PayPending has nothing to pay a second time.
    PayPending(false);
    watching_ = false;
    if (m_coinAdsProgress) engine::DOKill(m_coinAdsProgress->transform());
}

void PopupAdsCoin::ShowPanel() {
    const int watched = CoinVideos::Watched();
    const bool special = CoinVideos::Special();
    if (m_coinAdsProgress) {
        // A bar tween still running would overwrite the value set on the next line.
        engine::DOKill(m_coinAdsProgress->transform());
        m_coinAdsProgress->set_value(static_cast<float>(watched));
    }
    if (m_progressText) m_progressText->text = Counted(watched);
    ui::Show(glowProgress ? &glowProgress->gameObject() : nullptr, special);
    ui::Show(m_rewardCoins, special);
    ui::Show(m_rewardCoinItem, !special);
    if (m_text) m_text->text = special ? kTextSuper : kTextCounted;
}

void PopupAdsCoin::SetButtons(bool usable) {
    if (m_btnClose) m_btnClose->interactable = usable;
    if (m_btnClaimReward) m_btnClaimReward->interactable = usable;
}

void PopupAdsCoin::OnWatchAds() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // The second test covers the time while the bar grows, when the video is over but its reward
    // is still waiting.
    if (watching_ || !pending_.empty()) return;
    SetButtons(false);
    // Set before the player is called, because a player that grants at once would otherwise find
    // watching_ false and the grant would be dropped.
    watching_ = true;
    // The grant does not depend on this popup: the hub's event reaches whoever shows it.
    (m_playVideo ? m_playVideo : AdsManager::ShowVideoReward)(
        [] { MainController::DoCoinAds(CoinVideos::kCoinsPerVideo); });
}

// The coin amount in the event is ignored; what is paid comes from PayoutsAfter.
void PopupAdsCoin::OnDoCoinAds(int) {
    if (!watching_) return;  // one grant per video
    watching_ = false;
    // Read before the count goes up. With 4 watched so far this is the fifth counted video: 4 is
    // below 5, and the bar grows to 4 + 1 = 5. With 5 watched the other branch runs.
    const int watched = CoinVideos::Watched();
    pending_ = CoinVideos::PayoutsAfter(
        watched, engine::Random::Range(0, static_cast<int>(CoinVideos::kBoosters.size())));
    if (watched < CoinVideos::kCountedVideos) {
        // Counted the moment it is watched (and saved); the bar then shows it.
        MainController::UpdateAdsCoinProgress(1, false);
        TrackingManager::WatchAdsHomeRewardedCoin();
        // The glow comes on with the growing bar; ShowPanel sets it again from Special once the
        // bar is done.
        ui::Show(glowProgress ? &glowProgress->gameObject() : nullptr, true);
        if (m_coinAdsProgress)
            engine::DOValue(*m_coinAdsProgress, static_cast<float>(watched + 1), kGrowSeconds)
                .SetEase(engine::Ease::OutSine);
        StartRoutine(PayAfterTheBar());
    } else {
        TrackingManager::WatchAdsHomeRewardedCoinSpecial();
        // The bar is already full, so there is no growth to wait for.
        PayPending(true);
    }
    // This wait of 1 s outlasts the 0.8 s of the bar, so the buttons come back after the payout.
    StartRoutine(ButtonsBack());
}

engine::Routine PopupAdsCoin::PayAfterTheBar() {
    co_await engine::WaitForSeconds(kGrowSeconds);
    PayPending(true);
    // The count label changes only here, after the bar has grown, because ShowPanel reads the
    // stored count again.
    ShowPanel();
}

engine::Routine PopupAdsCoin::ButtonsBack() {
    co_await engine::WaitForSeconds(kButtonsBackSeconds);
    SetButtons(true);
}

void PopupAdsCoin::PayPending(bool throughPopup) {
    // The list is moved out before anything is paid. Should a call in the loop disable this popup,
    // OnDisable runs PayPending again and finds the list empty, so nothing is paid twice.
    const std::vector<CoinVideos::Payout> pays = std::move(pending_);
    pending_.clear();
    for (const CoinVideos::Payout& p : pays) {
        if (throughPopup)
            MainController::ShowRewardPopup(p.rewardIndex, p.amount);
        else
            PayDirectly(p);
    }
}

void PopupAdsCoin::OnNoVideoAds(const std::string&) {
    // A notice that arrives with no video running is ignored; otherwise it could bring the buttons
    // back while a reward is still waiting.
    if (!watching_) return;
    watching_ = false;
    SetButtons(true);
}

void PopupAdsCoin::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::ClosePopup(PopupType::CoinAds, false);
}

// --- layout ---

PopupAdsCoin* PopupAdsCoin::Build(PopupManager& host) {
    const art::UiSprites& ui = art::Ui();
    PopupFrame f = MakePopupFrame("popup-coin-ads", &host.transform(), kPanelSize, "FREE COINS");
    auto* c = f.root->AddComponent<PopupAdsCoin>();
    c->m_btnClose = f.close;

    // The offer: twenty coins and a booster, or the super heap.
    engine::RectTransform* item = ui::Node("reward-coin-item", f.content, kPictureSize, kPictureAt);
    ui::MakeImage("picture", &item->transform(), {300, 250}, {-70, 10}, Color::White(),
                  art::Bonus().coinVideo)
        ->raycastTarget = false;
    ui::MakeText("coins", &item->transform(), "+20", {200, 100}, {170, 50}, 64, true, Color::White(),
                 kOutlineColor);
    engine::Image* bonus = ui::MakeImage("bonus", &item->transform(), {110, 110}, {170, -50}, Color::White(),
                                         art::LiveRewards().cover);
    bonus->raycastTarget = false;
    c->m_rewardCoinItem = &item->gameObject();
    engine::RectTransform* super = ui::Node("reward-coins", f.content, kPictureSize, kPictureAt);
    ui::MakeImage("picture", &super->transform(), {300, 250}, {-60, 10}, Color::White(),
                  art::Bonus().superCoins)
        ->raycastTarget = false;
    ui::MakeText("coins", &super->transform(), "+100", {220, 100}, {180, 0}, 64, true, kGold, kOutlineColor);
    c->m_rewardCoins = &super->gameObject();
    // Both pictures share one place; ShowPanel shows one and hides the other.
    super->gameObject().SetActive(false);

    c->m_text =
        ui::MakeText("text", f.content, PopupAdsCoin::kTextCounted, kTextSize, kTextAt, 44, true, kInkColor);
    c->m_text->wrap = true;

    // The bar of today's five counted videos.
    c->glowProgress = ui::MakeImage("glow", f.content, kBarSize + Vec2{36, 36}, kBarAt, kGold, ui.pill);
    // The glow is 36 units larger than the bar both ways, 636 by 100, which leaves a rim of 18
    // around the track. It is added before the track and so lies behind it.
    c->glowProgress->raycastTarget = false;
    c->glowProgress->gameObject().SetActive(false);
    engine::Image* track = ui::MakeImage("bar", f.content, kBarSize, kBarAt, kBarTrack, ui.pill);
    track->raycastTarget = false;
    engine::RectTransform* area = ui::FullNode("fill-area", &track->transform());
    // The inset is taken off both sides: a 600 by 64 bar leaves 584 by 48 for the fill.
    area->sizeDelta = {-2 * kBarInset, -2 * kBarInset};
    engine::RectTransform* fillRect = ui::FullNode("fill", &area->transform());
    c->fill = fillRect->gameObject().AddComponent<engine::Image>();
    c->fill->sprite = ui.pill;
    c->fill->type = engine::Image::Type::Sliced;
    c->fill->sliceBorder = art::kPillBorder;
    c->fill->color = kBarFill;
    c->fill->raycastTarget = false;
    c->m_coinAdsProgress = track->gameObject().AddComponent<engine::Slider>();
    c->m_coinAdsProgress->fillRect = fillRect;
    // The slider counts in videos, not in a fraction, so 2 watched is set as 2 and fills two
    // fifths.
    c->m_coinAdsProgress->maxValue = static_cast<float>(CoinVideos::kCountedVideos);
    c->m_progressText = ui::MakeText("count", &track->transform(), "0/5", kBarSize, {}, 42, true,
                                     Color::White(), kOutlineColor);

    c->m_btnClaimReward =
        ui::MakeButton("watch", f.content, "   WATCH", kWatchSize, kWatchAt, kGreenButton, 60);
    // The mark takes no raycasts, so a tap on it still reaches the button below.
    ui::MakeImage("video", &c->m_btnClaimReward->transform(), {80, 80}, {-150, 4}, Color::White(),
                  art::Bonus().videoMark)
        ->raycastTarget = false;
    // Moved last so that no content added above covers the close button.
    f.close->transform().SetAsLastSibling();

    // The click handlers hold a Ref and test it, so a click after the popup is gone does nothing.
    engine::Ref<PopupAdsCoin> self(c);
    ui::OnClick(c->m_btnClaimReward, [self] {
        if (self) self->OnWatchAds();
    });
    ui::OnClick(f.close, [self] {
        if (self) self->CloseOnclick();
    });
    host.Register(PopupType::CoinAds, f.root);
    return c;
}

}  // namespace hexpop

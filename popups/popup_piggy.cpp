/*
 * Shows how full the piggy bank is and plays the break that a rewarded video pays for. ShowState
 * draws the full or the filling look from the stored balance; a click on a full bank asks for the
 * video, and the answer comes back through the events subscribed in OnEnable. A paid break runs
 * from StartBreakPig through the end of the broken animation to Burst, which flies the coins and
 * closes the popup. A video without a reward goes to OnNoVideoAds, which draws the state again.
 * The flag watching_ ties such answers to this popup's own request.
 */
#include "popups/popup_piggy.h"

#include <algorithm>

#include "art/ui_sprites.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "model/piggy_bank.h"
#include "platform/engine/game_object.h"
#include "platform/engine/skeleton_animation.h"
#include "platform/engine/time.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "popups/piggy_bank_view.h"
#include "popups/popup_frame.h"
#include "popups/popup_manager.h"
#include "services/ads_manager.h"
#include "services/sound_manager.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace Palette;
using engine::Color;
using engine::Vec2;

constexpr Vec2 kPanelSize{860, 1000};
// The bank and the coins' scatter area below share the centre {0, 120}, so move both together.
constexpr Vec2 kBankAt{0, 120}, kBankSize{400, 320};
constexpr Vec2 kHintAt{0, -95}, kHintSize{760, 110};
constexpr Vec2 kBarAt{0, -205}, kBarSize{620, 72};
constexpr float kBarInset = 8;
constexpr Vec2 kWatchAt{0, -350}, kWatchSize{460, 130};
constexpr Vec2 kScatterAt{0, 120}, kScatterSize{560, 260};
constexpr float kOpenScale = 1.1f;
constexpr float kBeforeCoins = 0.1f, kAfterLastCoin = 2.f;

constexpr Color kBarTrack = Color::Bytes(230, 214, 236, 255);
constexpr Color kBarFill = Color::Bytes(255, 120, 160, 255);
constexpr Color kWatchIdle = Color::Bytes(180, 170, 195, 255);

const char* const kHintFilling = "Win new stars in levels\nto fill the bank with coins!";
const char* const kHintFull = "The bank is full!\nBreak it to take the coins.";
}  // namespace

std::string PopupPiggy::BalanceText(int balance, int capacity) {
    return ui::CoinToString(balance) + "/" + ui::CoinToString(capacity);
}

void PopupPiggy::OnEnable() {
    maxBalance = PiggyBank::Capacity();
    watching_ = false;
    paid_ = 0;
    // The figure starts from the coins held on opening; Burst later counts from there to the new
    // total.
    coins.shown = MainModel::player.totalCoin;
    if (m_piggy) {
        // Burst shrinks the bank, so its size is set afresh at each opening.
        m_piggy->transform().set_localScale({kOpenScale, kOpenScale, 1});
        m_piggy->HideBurst();
    }
    engine::Ref<PopupPiggy> self(this);
    hub_ += MainController::onGetPiggyEvent.Subscribe([self] {
        if (self) self->StartBreakPig();
    });
    hub_ += MainController::bonusCoinEvent.Subscribe([self](int coin) {
        // The break pays through the hub; the burst shows what it paid.
        if (self && self->watching_) self->paid_ = coin;
    });
    hub_ += MainController::noticeEvent.Subscribe([self](const std::string& message) {
        if (self) self->OnNoVideoAds(message);
    });
    // A video closed before its end pays nothing and shows no notice.
    hub_ += AdsManager::videoClosedWithoutRewardEvent.Subscribe([self] {
        if (self && self->watching_) self->OnNoVideoAds({});
    });
    // The idle and full animations run on the same skeleton, so the name is checked before the
    // burst starts.
    if (m_piggy && m_piggy->m_piggy)
        brokenEnd_ = m_piggy->m_piggy->Complete.Subscribe([self](engine::TrackEntry& e) {
            if (self && e.animationName == PiggyBankView::kBroken) self->StartRoutine(self->Burst());
        });
    ShowState();
}

// Undoes what a break leaves behind: StartBreakPig scales the watch button to zero, and without
// the reset to 1 it would still be invisible at the next opening.
void PopupPiggy::OnDisable() {
    hub_.Clear();
    brokenEnd_.Reset();
    coins.Stop();
    watching_ = false;
    if (m_btnWatch) {
        engine::DOKill(m_btnWatch->transform());
        m_btnWatch->transform().set_localScale({1, 1, 1});
    }
    if (m_piggy) engine::DOKill(m_piggy->transform());
}

// Reads the bank again, so it also brings the popup back after a failed video: the button works
// and piggyReady, cleared by ClaimOnclick, is taken from the stored state.
void PopupPiggy::ShowState() {
    const int balance = PiggyBank::Balance();
    piggyReady = PiggyBank::IsFull();
    ui::Show(m_btnTextWatch, false);
    ui::Show(m_btnTextCoin, false);
    if (m_btnWatch) {
        ui::Show(&m_btnWatch->gameObject(), true);
        m_btnWatch->interactable = true;
        if (auto* face = m_btnWatch->GetComponent<engine::Image>())
            face->color = piggyReady ? kGreenButton : kWatchIdle;
        // The payout label lies on the same button, so the word BREAK gives way to it when the
        // bank is full.
        if (engine::Text* label = ui::ButtonLabel(m_btnWatch)) ui::Show(&label->gameObject(), !piggyReady);
    }
    if (m_piggyProgress) {
        // The range is at least 1 and the upper limit at least 0, because std::clamp needs a low
        // bound not above the high one. With a capacity of 1000 a balance of 1200 gives 1000; with
        // a capacity of 0 the bar runs from 0 to 1 and stays at 0.
        m_piggyProgress->maxValue = static_cast<float>(std::max(maxBalance, 1));
        m_piggyProgress->set_value(static_cast<float>(std::clamp(balance, 0, std::max(maxBalance, 0))));
    }
    ui::Show(glowBlink ? &glowBlink->gameObject() : nullptr, piggyReady);
    if (piggyReady) {
        if (m_textWatch) m_textWatch->text = ui::CoinToString(maxBalance);
        ui::Show(m_btnTextWatch, true);
    } else {
        if (m_textCoin) m_textCoin->text = BalanceText(balance, maxBalance);
        ui::Show(m_btnTextCoin, true);
    }
    if (engine::GameObject* hint = gameObject().FindChild("content/hint"))
        hint->GetComponent<engine::Text>()->text = piggyReady ? kHintFull : kHintFilling;
    // Its motion starts as the animation's start is delivered, on the bank's next advance.
    if (m_piggy) m_piggy->Play(piggyReady ? PiggyBankView::kFull : PiggyBankView::kIdle, true);
}

// A bank that is not full answers with the click sound alone. The flags and the button change
// before the request: a second click then asks for no other video, and an answer arriving during
// the call already finds watching_ set.
void PopupPiggy::ClaimOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (!piggyReady) return;
    piggyReady = false;
    watching_ = true;
    if (m_btnWatch) m_btnWatch->interactable = false;
    // The reward does not depend on this popup still being open when the video answers.
    AdsManager::ShowVideoReward(&PiggyBank::BreakForVideo);
}

// Ends the wait and plays the broken animation, whose Complete event starts Burst. With watching_
// cleared, a later notice no longer redraws the bank over the break.
void PopupPiggy::StartBreakPig() {
    if (!isActiveAndEnabled()) return;
    watching_ = piggyReady = false;
    if (paid_ <= 0) paid_ = maxBalance;
    if (m_btnWatch) engine::DOScale(m_btnWatch->transform(), 0.f, 0.3f).SetEase(engine::Ease::Linear);
    ui::Show(m_btnTextWatch, false);
    if (m_piggy) m_piggy->Play(PiggyBankView::kBroken, false);
}

// Empties the bar and returns to the filling texts, then lets the figure climb while the coins
// fly. Closing comes last, since OnDisable stops the coins.
engine::Routine PopupPiggy::Burst() {
    if (m_piggy) {
        m_piggy->Shrink(0.1f);
        m_piggy->ShowBurst();
    }
    if (m_piggyProgress) m_piggyProgress->set_value(0);
    ui::Show(glowBlink ? &glowBlink->gameObject() : nullptr, false);
    if (m_textCoin) m_textCoin->text = BalanceText(PiggyBank::Balance(), maxBalance);
    ui::Show(m_btnTextCoin, true);
    if (engine::GameObject* hint = gameObject().FindChild("content/hint"))
        hint->GetComponent<engine::Text>()->text = kHintFilling;
    co_await engine::WaitForSeconds(kBeforeCoins);
    // The total already includes the payment, so nothing is added to it here.
    coins.CountTo(MainModel::player.totalCoin, gameObject());
    co_await coins.Spawn(*this, m_piggy ? m_piggy->transform().position() : transform().position(), 1.f);
    co_await engine::WaitForSeconds(kAfterLastCoin);
    MainController::ClosePopup(PopupType::Piggy, false);
}

// A notice may concern something else, so it is ignored unless this popup is waiting for a video.
void PopupPiggy::OnNoVideoAds(const std::string&) {
    if (!watching_) return;
    watching_ = false;
    ShowState();
    if (m_piggy && piggyReady) m_piggy->Play(PiggyBankView::kFull, false);
}

void PopupPiggy::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::ClosePopup(PopupType::Piggy, false);
}

// --- layout ---

PopupPiggy* PopupPiggy::Build(PopupManager& host) {
    const art::UiSprites& ui = art::Ui();
    PopupFrame f = MakePopupFrame("popup-piggy", &host.transform(), kPanelSize, "PIGGY BANK");
    auto* c = f.root->AddComponent<PopupPiggy>();
    c->m_btnClose = f.close;
    c->m_piggy = PiggyBankView::Build(f.content, kBankSize, kBankAt);
    // The name matters: ShowState and Burst find this text as content/hint to change its wording.
    ui::MakeText("hint", f.content, kHintFilling, kHintSize, kHintAt, 44, true, kInkColor);

    // The glow rims a full bar from behind.
    c->glowBlink = ui::MakeImage("glow", f.content, kBarSize + Vec2{36, 36}, kBarAt, kGold, ui.pill);
    c->glowBlink->raycastTarget = false;
    c->glowBlink->gameObject().SetActive(false);
    engine::Image* track = ui::MakeImage("bar", f.content, kBarSize, kBarAt, kBarTrack, ui.pill);
    track->raycastTarget = false;
    engine::RectTransform* area = ui::FullNode("fill-area", &track->transform());
    // Takes 8 units off each side, which leaves a fill area of 604 by 56 inside the 620 by 72 bar.
    area->sizeDelta = {-2 * kBarInset, -2 * kBarInset};
    engine::RectTransform* fill = ui::FullNode("fill", &area->transform());
    c->m_fill = fill->gameObject().AddComponent<engine::Image>();
    c->m_fill->sprite = ui.pill;
    c->m_fill->type = engine::Image::Type::Sliced;
    c->m_fill->sliceBorder = art::kPillBorder;
    c->m_fill->color = kBarFill;
    c->m_fill->raycastTarget = false;
    c->m_piggyProgress = track->gameObject().AddComponent<engine::Slider>();
    c->m_piggyProgress->fillRect = fill;
    c->m_textCoin = ui::MakeText("balance", &track->transform(), "0/0", kBarSize, {}, 44, true,
                                 Color::White(), kOutlineColor);
    c->m_btnTextCoin = &c->m_textCoin->gameObject();

    c->m_btnWatch = ui::MakeButton("watch", f.content, "BREAK", kWatchSize, kWatchAt, kGreenButton, 60);
    // Holds the triangle, coin and figure from left to right; the figure's box ends at 70 + 130 =
    // 200, inside the button's edge at 230.
    engine::RectTransform* payout = ui::Node("payout", &c->m_btnWatch->transform(), kWatchSize);
    ui::MakeText("video", &payout->transform(), "\u25B6", {70, 70}, {-160, 4}, 56, true);
    ui::MakeImage("coin", &payout->transform(), {76, 76}, {-80, 4}, Color::White(), ui.coin)->raycastTarget =
        false;
    c->m_textWatch = ui::MakeText("text", &payout->transform(), "0", {260, 100}, {70, 4}, 64, true);
    c->m_btnTextWatch = &payout->gameObject();

    c->coins.Build(f.content, kScatterSize, kScatterAt, host.m_userCoin, host.m_userCoinText);
    f.close->transform().SetAsLastSibling();

    // The click handlers hold a Ref and test it, so a click does nothing once the popup is gone.
    engine::Ref<PopupPiggy> self(c);
    ui::OnClick(c->m_btnWatch, [self] {
        if (self) self->ClaimOnclick();
    });
    ui::OnClick(f.close, [self] {
        if (self) self->CloseOnclick();
    });
    host.Register(PopupType::Piggy, f.root);
    return c;
}

}  // namespace hexpop

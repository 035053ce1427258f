/*
 * Shows the gift coins, takes one of the claims and plays the payout. OnEnable resets the state
 * and subscribes to the hub, and ShowButtons picks the offer from what GiftProgress reports. A
 * claim raises paying_ or watching_ and goes to the model; the payout is then awaited through
 * bonusCoinEvent, whose handler starts Burst, and Burst closes the popup. The two flags are the
 * shared state: they shut out further taps and mark a coin event as belonging to this gift, so
 * they must be set before the claim or the video is started.
 */
#include "popups/popup_gift_progress.h"

#include <algorithm>

#include "art/reward_sprites.h"
#include "art/ui_sprites.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "model/gift_progress.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "popups/popup_frame.h"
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
constexpr Vec2 kPanelSize{820, 940};
constexpr Vec2 kRaysAt{0, 150}, kRaysSize{520, 520}, kGiftSize{300, 300};
constexpr Vec2 kAmountAt{0, -90}, kCoinIcon{90, 90};
constexpr Vec2 kInfoAt{0, -250}, kInfoSize{720, 160};
constexpr Vec2 kFreeAt{0, -300}, kFreeSize{440, 140};
// The pair shares one row: centres 370 apart and buttons 340 wide leave a gap of 30 between them.
// The free button stands on the same row, so it must not show together with them.
constexpr Vec2 kTripleAt{-185, -300}, kPlainAt{185, -300}, kPairSize{340, 130};
constexpr Vec2 kScatterAt{0, 150}, kScatterSize{520, 240};
constexpr float kBeforeCoins = 0.5f, kAfterLastCoin = 2.f;
// Gift taps are reported with their own level number up to this level.
constexpr int kTrackedClickLevels = 2;
}  // namespace

// Runs at each opening and undoes what the last one left behind. The subscriptions made here are
// dropped in OnDisable, so a reopened popup answers each event once.
void PopupGiftProgress::OnEnable() {
    currentLevel = MainModel::GetMapLevel();
    // Taken before a claim can be made, so the counter starts from the old balance and Burst has
    // something to count up from.
    coins.shown = MainModel::player.totalCoin;
    if (coins.figure) coins.figure->text = ui::CoinToString(coins.shown);
    paying_ = watching_ = false;
    bonusCoin = GiftProgress::kGiftCoins;
    if (m_textGiftCoin) m_textGiftCoin->text = std::to_string(bonusCoin);
    ui::Show(m_bonusCoin ? &m_bonusCoin->gameObject() : nullptr, false);
    if (m_giftIcon) m_giftIcon->interactable = true;
    engine::Ref<PopupGiftProgress> self(this);
    hub_ += MainController::bonusCoinEvent.Subscribe([self](int coin) {
        if (self) self->OnBonusCoin(coin);
    });
    // Any notice arrives here, not just those about videos; OnNoVideoAds sorts them out by
    // watching_ and does not read the text.
    hub_ += MainController::noticeEvent.Subscribe([self](const std::string& message) {
        if (self) self->OnNoVideoAds(message);
    });
    hub_ += AdsManager::videoClosedWithoutRewardEvent.Subscribe([self] {
        if (self && self->watching_) self->OnNoVideoAds({});
    });
    ShowButtons();
}

// With the flags lowered, a coin event that comes after closing cannot be taken for this popup's
// payout.
void PopupGiftProgress::OnDisable() {
    hub_.Clear();
    coins.Stop();
    paying_ = watching_ = false;
}

// Chooses between three faces: gift owed and free shows the single claim, gift owed and not free
// shows the x3 and plain pair, no gift owed shows the info text and the close button. It runs at
// opening and again when a video fails, to bring back the buttons hidden for it.
void PopupGiftProgress::ShowButtons() {
    m_giftCounter = GiftProgress::Claims();
    const bool owed = GiftProgress::Owed();
    const bool free = GiftProgress::FreeClaim();
    ui::Show(m_btnClaimFree ? &m_btnClaimFree->gameObject() : nullptr, owed && free);
    ui::Show(m_btnWatchAdsX3 ? &m_btnWatchAdsX3->gameObject() : nullptr, owed && !free);
    ui::Show(m_btnClaimReward ? &m_btnClaimReward->gameObject() : nullptr, owed && !free);
    for (engine::Button* b : {m_btnClaimFree, m_btnWatchAdsX3, m_btnClaimReward})
        if (b) {
            b->interactable = true;
            b->transform().set_localScale({1, 1, 1});
        }
    // Without a gift owed the bar's button only shows the way to it, and the popup can be closed.
    ui::Show(m_btnClose ? &m_btnClose->gameObject() : nullptr, !owed);
    if (m_textInfo) {
        const int limit = RemoteConfig::values.giftProgressLimit;
        // With a limit of 5 and a progress of 3 the text asks for 2 new levels. The floor of 1
        // keeps it from asking for 0 or fewer when the progress has reached the limit.
        const int left = std::max(1, limit - MainModel::player.playerGiftProgress);
        m_textInfo->text = "Win " + std::to_string(left) + (left == 1 ? " new level" : " new levels") +
                           "\nto open the gift!";
        m_textInfo->gameObject().SetActive(!owed);
    }
}

// Serves both the free and the plain claim button. The amount is the single gift, since a tripled
// bonusCoin exists only while watching_ blocks this method.
void PopupGiftProgress::ClaimRewardOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (paying_ || watching_) return;
    for (engine::Button* b : {m_btnClaimFree, m_btnWatchAdsX3, m_btnClaimReward})
        ui::Show(b ? &b->gameObject() : nullptr, false);
    // Raised before the claim, because OnBonusCoin would ignore a coin event fired from inside
    // Claim.
    paying_ = true;
    // A refused claim brings no payout to wait for, and the buttons are already hidden, so the
    // popup closes at once.
    if (!GiftProgress::Claim(bonusCoin, true, currentLevel)) {
        paying_ = false;
        MainController::ClosePopup(PopupType::GiftProgress, false);
    }
}

void PopupGiftProgress::WatchAdsX3RewardOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (paying_ || watching_ || !GiftProgress::Owed()) return;
    // This changes the shown amount only: a gift of 15 with a multiplier of 3 reads 45. The
    // payment itself goes through ClaimTripledForVideo, which is given the level and not this
    // number.
    bonusCoin = GiftProgress::kGiftCoins * GiftProgress::kVideoMultiplier;
    if (m_textGiftCoin) m_textGiftCoin->text = std::to_string(bonusCoin);
    ui::Show(m_btnWatchAdsX3 ? &m_btnWatchAdsX3->gameObject() : nullptr, false);
    ui::Show(m_btnClaimReward ? &m_btnClaimReward->gameObject() : nullptr, false);
    // Set before the video is asked for, so a refusal reported during that very call still finds
    // it.
    watching_ = true;
    const int level = currentLevel;
    // The gift does not depend on the popup still being open when the video answers.
    AdsManager::ShowVideoReward([level] { GiftProgress::ClaimTripledForVideo(level); });
}

// Takes the x3 offer back: the single amount returns and ShowButtons restores the choice. Without
// the watching_ test an unrelated notice would redraw the buttons in the middle of a payout.
void PopupGiftProgress::OnNoVideoAds(const std::string&) {
    if (!watching_) return;
    watching_ = false;
    bonusCoin = GiftProgress::kGiftCoins;
    if (m_textGiftCoin) m_textGiftCoin->text = std::to_string(bonusCoin);
    ShowButtons();
}

void PopupGiftProgress::OnBonusCoin(int coin) {
    // Only the coins of this gift: the level pays others through its own presenter.
    if (!(paying_ || watching_) || !isActiveAndEnabled()) return;
    // Lowering both flags uses up the payout, so a second coin event does not start a second
    // Burst.
    paying_ = watching_ = false;
    StartRoutine(Burst(coin));
}

// Plays the payout in order: the amount pops up, the coins fly while the counter runs, and after a
// pause the popup closes. The coins are already in the player's total when it starts.
engine::Routine PopupGiftProgress::Burst(int coin) {
    if (m_bonusCoin) {
        m_bonusCoin->text = "+" + std::to_string(coin);
        m_bonusCoin->gameObject().SetActive(true);
        m_bonusCoin->transform().set_localScale({0, 0, 1});
        engine::DOScale(m_bonusCoin->transform(), 1.f, 0.3f).SetEase(engine::Ease::OutBack);
    }
    co_await engine::WaitForSeconds(kBeforeCoins);
    // Counts to the model's total instead of adding `coin` to the figure, so the counter ends on
    // the real balance.
    coins.CountTo(MainModel::player.totalCoin, gameObject());
    co_await coins.Spawn(*this, m_gift ? m_gift->transform().position() : transform().position(), 1.f);
    co_await engine::WaitForSeconds(kAfterLastCoin);
    MainController::ClosePopup(PopupType::GiftProgress, false);
    ui::Show(m_bonusCoin ? &m_bonusCoin->gameObject() : nullptr, false);
}

// The picture stays dead until the next OnEnable, so one opening reports at most one tap. Levels 1
// and 2 are sent as they are; level 3 and later as -1.
void PopupGiftProgress::ClickOnGiftIcon() {
    if (m_giftIcon) m_giftIcon->interactable = false;
    TrackingManager::BehaviourClickGift(currentLevel <= kTrackedClickLevels ? currentLevel : -1);
}

void PopupGiftProgress::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (paying_ || watching_) return;
    MainController::ClosePopup(PopupType::GiftProgress, true);
}

engine::GameObject* PopupGiftProgress::Build(engine::Transform* canvas, engine::GameObject* coinBadge,
                                             engine::Text* coinText) {
    PopupFrame f = MakePopupFrame("popup-gift-progress", canvas, kPanelSize, "GIFT");
    auto* c = f.root->AddComponent<PopupGiftProgress>();
    c->m_btnClose = f.close;
    ui::MakeImage("rays", f.content, kRaysSize, kRaysAt, Color::Bytes(255, 200, 80, 150), art::Rewards().rays)
        ->raycastTarget = false;
    engine::Image* gift =
        ui::MakeImage("gift", f.content, kGiftSize, kRaysAt, Color::White(), art::Ui().gift);
    gift->preserveAspect = true;
    c->m_gift = &gift->gameObject();
    // The gift keeps its raycast target, unlike the rays and the coin, because this button needs
    // the taps.
    c->m_giftIcon = gift->gameObject().AddComponent<engine::Button>();
    ui::MakeImage("coin", f.content, kCoinIcon, kAmountAt + Vec2{-70, 0}, Color::White(), art::Ui().coin)
        ->raycastTarget = false;
    c->m_textGiftCoin = ui::MakeText("amount", f.content, "15", {200, 120}, kAmountAt + Vec2{50, 0}, 80, true,
                                     kGold, kOutlineColor);
    c->m_textInfo = ui::MakeText("info", f.content, "", kInfoSize, kInfoAt, 50, true, kInkColor);
    c->m_btnClaimFree =
        ui::MakeButton("claim-free", f.content, "CLAIM", kFreeSize, kFreeAt, kGreenButton, 64);
    // The leading spaces push the label to the right, leaving room for the play sign placed at x =
    // -80.
    c->m_btnWatchAdsX3 =
        ui::MakeButton("claim-x3", f.content, "   x3", kPairSize, kTripleAt, kOrangeButton, 64);
    ui::MakeText("video", &c->m_btnWatchAdsX3->transform(), "\u25B6", {70, 70}, {-80, 4}, 56, true);
    c->m_btnClaimReward = ui::MakeButton("claim", f.content, "CLAIM", kPairSize, kPlainAt, kGreenButton, 60);
    c->m_bonusCoin =
        ui::MakeText("payout", f.content, "", {400, 120}, kAmountAt, 96, true, kGold, kOutlineColor);
    // The payout is centred where the coin and the amount stand, so it has to stay hidden until
    // Burst shows it.
    c->m_bonusCoin->gameObject().SetActive(false);
    c->coins.Build(f.content, kScatterSize, kScatterAt, coinBadge, coinText);
    f.close->transform().SetAsLastSibling();

    engine::Ref<PopupGiftProgress> self(c);
    ui::OnClick(c->m_btnClaimFree, [self] {
        if (self) self->ClaimRewardOnClick();
    });
    ui::OnClick(c->m_btnClaimReward, [self] {
        if (self) self->ClaimRewardOnClick();
    });
    ui::OnClick(c->m_btnWatchAdsX3, [self] {
        if (self) self->WatchAdsX3RewardOnClick();
    });
    ui::OnClick(c->m_giftIcon, [self] {
        if (self) self->ClickOnGiftIcon();
    });
    ui::OnClick(f.close, [self] {
        if (self) self->CloseOnclick();
    });
    return f.root;
}

}  // namespace hexpop

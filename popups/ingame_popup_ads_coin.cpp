/*
 * Turns a watched video into coins through a chain of hub events rather than direct calls. The
 * claim click asks AdsManager for a video, the reward callback calls MainController::DoCoinAds,
 * OnDoCoinAds pays through BonusCoin, and the resulting bonus event starts Burst, which closes the
 * popup. `watching_` marks a pending video and `paying_` marks the popup's own payment. The
 * subscriptions last from OnEnable to OnDisable, so a hidden popup reacts to none of these events.
 */
#include "popups/ingame_popup_ads_coin.h"

#include "art/reward_sprites.h"
#include "art/ui_sprites.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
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
using engine::Vec2;
constexpr Vec2 kPanelSize{820, 820};
constexpr Vec2 kPileAt{0, 90}, kPileSize{260, 260};
constexpr Vec2 kOfferAt{0, -110}, kOfferSize{700, 140};
constexpr Vec2 kClaimAt{0, -290}, kClaimSize{480, 140};
constexpr Vec2 kVideoMarkAt{-180, 4}, kVideoMarkSize{70, 70};
constexpr Vec2 kScatterAt{0, 90}, kScatterSize{520, 240};
constexpr float kBeforeCoins = 0.1f, kAfterLastCoin = 2.f;
constexpr int kMapLevelBombTutorial = 3;
}  // namespace

// Resets the state, since the same object is shown again and again. `coins.shown` takes the
// current total first, because the later count-up starts from it.
void IngamePopupAdsCoin::OnEnable() {
    coins.shown = MainModel::player.totalCoin;
    if (coins.figure) coins.figure->text = ui::CoinToString(coins.shown);
    watching_ = paying_ = false;
    SetButtons(true);
    engine::Ref<IngamePopupAdsCoin> self(this);
    hub_ += MainController::doCoinAdsEvent.Subscribe([self](int coin) {
        if (self) self->OnDoCoinAds(coin);
    });
    hub_ += MainController::bonusCoinEvent.Subscribe([self](int coin) {
        if (self) self->OnBonusCoin(coin);
    });
    hub_ += MainController::noticeEvent.Subscribe([self](const std::string& message) {
        if (self) self->OnNoVideoAds(message);
    });
    // A video closed before its end sends neither the reward nor the notice.
    hub_ += AdsManager::videoClosedWithoutRewardEvent.Subscribe([self] {
        if (self && self->watching_) self->OnNoVideoAds({});
    });
}

// Clearing the subscriptions pairs with OnEnable; otherwise every reopening would add another set
// and one reward would be paid several times.
void IngamePopupAdsCoin::OnDisable() {
    hub_.Clear();
    coins.Stop();
}

// Claim and close are locked together, so the popup cannot be closed by its own button while a
// video is pending.
void IngamePopupAdsCoin::SetButtons(bool usable) {
    if (m_btnClaimReward) m_btnClaimReward->interactable = usable;
    if (m_btnClose) m_btnClose->interactable = usable;
}

void IngamePopupAdsCoin::OnWatchAds() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    SetButtons(false);
    watching_ = true;
    engine::Ref<IngamePopupAdsCoin> self(this);
    AdsManager::ShowVideoReward([self] {
        // Cleared first, so a closed-without-reward event that arrives later no longer unlocks the
        // buttons. What follows uses static state alone and runs even if the popup is gone.
        if (self) self->watching_ = false;
        MainController::DoCoinAds(kVideoCoins);
        if (MainModel::attempt.isChallengeLevel)
            TrackingManager::WatchAdsChallengeGamesceneRewardedCoin();
        else
            TrackingManager::WatchAdsGamesceneRewardedCoin();
        if (MainModel::GetMapLevel() == kMapLevelBombTutorial) TrackingManager::BehaviourWatchAdsBombLV3();
    });
}

// The flag is up just for the length of the call, so OnBonusCoin recognises the payment only when
// its event arrives inside BonusCoin.
void IngamePopupAdsCoin::OnDoCoinAds(int coin) {
    paying_ = true;
    MainController::BonusCoin(coin);  // saves
    paying_ = false;
}

// The amount is not needed, as Burst counts up to the player's new total.
void IngamePopupAdsCoin::OnBonusCoin(int) {
    if (!paying_ || !isActiveAndEnabled()) return;
    StartRoutine(Burst());
}

// The count-up begins 0.1 s in and takes 1 + 1.5 s, ending near 2.6 s. Spawning takes about 0.5 s
// and the wait 2 s more, so closing starts about when the figure arrives.
engine::Routine IngamePopupAdsCoin::Burst() {
    co_await engine::WaitForSeconds(kBeforeCoins);
    coins.CountTo(MainModel::player.totalCoin, gameObject());
    engine::GameObject* pile = gameObject().FindChild("content/pile");
    co_await coins.Spawn(*this, pile ? pile->transform().position() : transform().position(), 1.f);
    co_await engine::WaitForSeconds(kAfterLastCoin);
    MainController::ClosePopup(PopupType::CoinAds, true);
}

void IngamePopupAdsCoin::OnNoVideoAds(const std::string&) {
    watching_ = false;
    SetButtons(true);
}

void IngamePopupAdsCoin::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::ClosePopup(PopupType::CoinAds, true);
}

engine::GameObject* IngamePopupAdsCoin::Build(engine::Transform* canvas, engine::GameObject* coinBadge,
                                              engine::Text* coinText) {
    PopupFrame f = MakePopupFrame("popup-coin-ads", canvas, kPanelSize, "FREE COINS");
    auto* c = f.root->AddComponent<IngamePopupAdsCoin>();
    c->m_btnClose = f.close;
    ui::MakeImage("pile", f.content, kPileSize, kPileAt, engine::Color::White(), art::Rewards().coinPile[0])
        ->raycastTarget = false;
    ui::MakeText("offer", f.content, "Watch a video\nfor +" + std::to_string(kVideoCoins) + " coins!",
                 kOfferSize, kOfferAt, 52, true, kInkColor);
    c->m_btnClaimReward =
        ui::MakeButton("claim", f.content, "   CLAIM", kClaimSize, kClaimAt, kGreenButton, 64);
    // The play mark says a video comes first.
    ui::MakeText("video", &c->m_btnClaimReward->transform(), "\u25B6", kVideoMarkSize, kVideoMarkAt, 56,
                 true);
    // The scatter area is added over the panel, so the close button is then moved to the end of
    // the siblings to stay on top.
    c->coins.Build(f.content, kScatterSize, kScatterAt, coinBadge, coinText);
    f.close->transform().SetAsLastSibling();
    engine::Ref<IngamePopupAdsCoin> self(c);
    ui::OnClick(c->m_btnClaimReward, [self] {
        if (self) self->OnWatchAds();
    });
    ui::OnClick(f.close, [self] {
        if (self) self->CloseOnclick();
    });
    return f.root;
}

}  // namespace hexpop

/*
 * Shows the continue offer at the end of an attempt and carries out the player's choice.
 * FailRetryCounter drives it: OfferFor turns the counter into a price and extras, ResetView lays
 * the panel out from that on every enable, and OnAddMoves looks the same offer up again to charge
 * and grant it. The other ways out are a video, which adds moves without touching the coins, and
 * the close button, which ends the level. The code here sets the counter to 0 on a first fail and
 * to 5 when the level is ended.
 */
#include "popups/popup_moves_coin.h"

#include <string>

#include "art/ui_sprites.h"
#include "board/assets_controller.h"
#include "hubs/game_constant.h"
#include "hubs/game_controller.h"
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

// What one continue costs and what comes with the moves. The bomb and beam flags decide both the
// markers ResetView shows and the boosters OnAddMoves grants.
struct Offer {
    int price;
    const char* description;
    bool bomb, beam;
};
/// The offer for a FailRetryCounter value; outside 1–4 it is the free one.
Offer OfferFor(int counter) {
    // ResetView and OnAddMoves each call this, so the price shown is the price charged as long as
    // the counter does not change in between. The 5 in the texts is literal, while the amount
    // added is MOVES_AMOUNT_COIN.
    switch (counter) {
        case 1:
            return {100, "Add 5 moves", false, false};
        case 2:
            return {200, "Add 5 moves\n+ bomb", true, false};
        case 3:
        case 4:
            return {300, "Add 5 moves\n+ bomb + beam", true, true};
        default:
            return {0, "Add 5 moves", false, false};
    }
}

// Layout of the continue offer (panel units from its centre).
constexpr engine::Vec2 kPanelSize{860, 980};
constexpr engine::Vec2 kDescriptionAt{0, 200};
// At 120 wide, the markers span -150 to -30 and 30 to 150, which leaves 60 units between them.
constexpr engine::Vec2 kMarkerBombAt{-90, 40}, kMarkerBeamAt{90, 40};
constexpr engine::Vec2 kMarkerSize{120, 120};
// The buy and free buttons share this place, so ResetView must leave just one of them visible.
constexpr engine::Vec2 kBuyAt{0, -110}, kBuySize{420, 140};
constexpr engine::Vec2 kWatchAt{0, -280}, kWatchSize{560, 120};
constexpr engine::Vec2 kCoinsAt{0, -410};
constexpr engine::Vec2 kWalletSize{520, 80};
constexpr engine::Color kWalletColor = engine::Color::Bytes(235, 225, 250, 255);
}  // namespace

void PopupMovesCoin::OnEnable() {
    // Listening while visible: without a video the offer stays as it was, its watch button usable.
    engine::Ref<PopupMovesCoin> self(this);
    subscriptions_ += MainController::noticeEvent.Subscribe([self](const std::string& message) {
        if (self) self->OnNoVideoAds(message);
    });
    subscriptions_ += AdsManager::videoClosedWithoutRewardEvent.Subscribe([self] {
        if (self) self->OnNoVideoAds({});
    });
    ResetView();
}

void PopupMovesCoin::OnDisable() {
    subscriptions_.Clear();
    // Stops the running coin count from writing to a hidden label; the next ResetView puts the
    // real balance there.
    coinTween_.Kill();
}

// Puts every control back to its default first, because the last opening may have left buttons
// disabled or hidden, and then applies what this opening changes. The first-fail case has to come
// before the counter is read, as it resets it.
void PopupMovesCoin::ResetView() {
    if (m_btnBuy) m_btnBuy->interactable = true;
    if (m_btnWatch) m_btnWatch->interactable = true;
    ui::Show(m_bomb, false);
    ui::Show(m_beam, false);
    if (m_btnFree) {
        m_btnFree->interactable = true;
        m_btnFree->gameObject().SetActive(false);
    }
    if (m_btnClose) m_btnClose->gameObject().SetActive(true);
    if (m_btnBuy) m_btnBuy->gameObject().SetActive(true);
    ui::Show(m_sidePanel, true);
    ui::Show(m_outOfMoves, true);
    ui::Show(m_areYouSure, false);
    if (m_title) m_title->text = "Continue?";
    // The starting point of the coin count in OnAddMoves, kept in step with the label.
    shownCoins = static_cast<float>(MainModel::player.totalCoin);
    if (m_userCoinText) m_userCoinText->text = ui::CoinToString(MainModel::player.totalCoin);

    // On a first fail the player gets neither the close button nor the video panel. With the
    // counter at 0, OfferFor returns the free offer, so the free button is the one way on that
    // this panel shows.
    if (MainModel::player.firstFail) {
        if (m_title) m_title->text = "OUT OF MOVES?";
        if (m_btnClose) m_btnClose->gameObject().SetActive(false);
        ui::Show(m_sidePanel, false);
        MainModel::UpdateFirstFail();
        MainModel::attempt.FailRetryCounter = 0;
    }
    const int counter = MainModel::attempt.FailRetryCounter;
    const Offer offer = OfferFor(counter);
    if (m_description) m_description->text = offer.description;
    // Counters 1 to 4 are the paid offers: at 2, for example, the price reads 200 and the bomb
    // marker shows without the beam. Other values fall through to the free button.
    if (counter >= 1 && counter <= 4) {
        if (m_coinAmount) m_coinAmount->text = std::to_string(offer.price);
        ui::Show(m_bomb, offer.bomb);
        ui::Show(m_beam, offer.beam);
        return;
    }
    if (m_btnBuy) m_btnBuy->gameObject().SetActive(false);
    StartRoutine(DelayBtnFree(0.3f));
}

// Pops the free button in: it is active at once but scaled to zero, waits out the delay, then
// grows to full size in 0.2 s. Without a free button the routine ends before it touches anything.
engine::Routine PopupMovesCoin::DelayBtnFree(float delay) {
    if (!m_btnFree) co_return;
    m_btnFree->gameObject().SetActive(true);
    m_btnFree->transform().set_localScale({0, 0, 1});
    co_await engine::WaitForSeconds(delay);
    engine::DOScale(m_btnFree->transform(), 1.f, 0.2f).SetEase(engine::Ease::OutBack);
}

// Serves both the buy and the free button. Both are disabled first, so a double tap cannot charge
// or grant twice while the popup is closing.
void PopupMovesCoin::OnAddMoves() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (m_btnBuy) m_btnBuy->interactable = false;
    if (m_btnFree) m_btnFree->interactable = false;
    const int counter = MainModel::attempt.FailRetryCounter;
    const Offer offer = OfferFor(counter);
    // With 150 coins and counter 2, 150 - 200 = -50, so the coin offer opens and nothing is
    // charged. The free offer's price of 0 passes even with an empty purse. Widening to long long
    // keeps the subtraction from overflowing an int.
    if (static_cast<long long>(MainModel::player.totalCoin) - offer.price < 0) {
        if (m_btnBuy) m_btnBuy->interactable = true;
        MainController::OpenPopup(PopupType::CoinAds, true);
        return;
    }
    // Charged before the tween is built, because the tween takes totalCoin as its end value while
    // shownCoins still holds the old balance. From 500 coins at a price of 100, the label counts
    // from 500 down to 400.
    MainController::UpdateCoin(-offer.price);
    engine::Ref<PopupMovesCoin> self(this);
    coinTween_ = engine::DOTween::To([self] { return self ? self->shownCoins : 0.f; },
                                     [self](float v) {
                                         if (!self) return;
                                         self->shownCoins = v;
                                         if (self->m_userCoinText)
                                             self->m_userCoinText->text =
                                                 ui::CoinToString(static_cast<int>(v + 0.5f));
                                     },
                                     static_cast<float>(MainModel::player.totalCoin), 1.5f)
                     .SetTarget(&gameObject());
    if (offer.bomb) MainModel::UpdateSpecialMoves(Booster::Bomb, 0, 1);
    if (offer.beam) MainModel::UpdateSpecialMoves(Booster::Beam, 0, 1);
    // The boosters and the pool are updated before the two GameController calls, so that those
    // work from the new amounts.
    MainModel::attempt.bulletPool += GameConstant::MOVES_AMOUNT_COIN;
    GameController::GenerateMoves();
    GameController::OnUpdateSpecialBulletPool();
    MainController::ClosePopup(PopupType::MovesCoin, true);
}

void PopupMovesCoin::OnWatchAdsAddMovesOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (m_btnWatch) m_btnWatch->interactable = false;
    // Grants the video's own number of moves, not the offer's: no price is taken, and the bomb or
    // beam shown on the panel is not given here. The callback holds no reference to the popup.
    AdsManager::ShowVideoReward([] {
        MainController::AddMovesAds(GameConstant::MOVES_AMOUNT_ADS);
        if (MainModel::attempt.isChallengeLevel)
            TrackingManager::WatchAdsChallengeRevive(MainModel::attempt.FailRetryCounter);
        else
            TrackingManager::WatchAdsRevive(MainModel::attempt.FailRetryCounter);
        MainController::ClosePopup(PopupType::MovesCoin, true);
    });
}

// Reached from both events OnEnable subscribes to, a notice and a video closed without its reward;
// the second passes an empty message, so the text cannot be relied on here.
void PopupMovesCoin::OnNoVideoAds(const std::string&) {
    if (m_btnWatch) m_btnWatch->interactable = true;
}

// With doCount the level is ended before the popup is asked to close; without it the popup just
// closes and the attempt is left as it is.
void PopupMovesCoin::CloseOnclick(bool doCount) {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (doCount) EndLevel();
    MainController::ClosePopup(PopupType::MovesCoin, true);
}

void PopupMovesCoin::EndLevel() {
    // Set ahead of OnShootFinished, so that whatever runs in that call already sees 5, a value
    // outside the paid offers of 1 to 4.
    MainModel::attempt.FailRetryCounter = 5;
    GameController::OnShootFinished(MainModel::attempt.bulletPool);
}

engine::GameObject* PopupMovesCoin::Build(engine::Transform* canvas) {
    PopupFrame f = MakePopupFrame("popup-moves-coin", canvas, kPanelSize, "Continue?");
    auto* c = f.root->AddComponent<PopupMovesCoin>();
    c->m_title = f.title;
    c->m_btnClose = f.close;
    // A full-size node that holds the whole offer, so one Show call switches all of it. The wallet
    // hangs from the frame's content instead and is not affected.
    engine::RectTransform* outOfMoves = ui::Node("out-of-moves", f.content, kPanelSize);
    c->m_outOfMoves = &outOfMoves->gameObject();
    c->m_description = ui::MakeText("description", &outOfMoves->transform(), "Add 5 moves", {720, 200},
                                    kDescriptionAt, 64, true, kInkColor);
    const auto& balls = ConfigLoader::assets();
    const BallDetail* bomb = balls.GetSpecialBallSprite(Booster::Bomb);
    const BallDetail* beam = balls.GetSpecialBallSprite(Booster::Beam);
    // A ball without details leaves its marker with a null sprite instead of dereferencing a null
    // pointer.
    c->m_bomb = &ui::MakeImage("bomb", &outOfMoves->transform(), kMarkerSize, kMarkerBombAt,
                               engine::Color::White(), bomb ? bomb->sprite : nullptr)
                     ->gameObject();
    c->m_beam = &ui::MakeImage("beam", &outOfMoves->transform(), kMarkerSize, kMarkerBeamAt,
                               engine::Color::White(), beam ? beam->sprite : nullptr)
                     ->gameObject();
    c->m_btnBuy = ui::MakeButton("buy", &outOfMoves->transform(), "", kBuySize, kBuyAt, kGreenButton);
    ui::MakeImage("coin", &c->m_btnBuy->transform(), {80, 80}, {-120, 4}, engine::Color::White(),
                  art::Ui().coin)
        ->raycastTarget = false;
    // The price is a starting text that ResetView overwrites whenever the buy button is shown.
    c->m_coinAmount = ui::MakeText("price", &c->m_btnBuy->transform(), "100", {240, 110}, {40, 4}, 64, true,
                                   engine::Color::White(), {0, 0, 0, 0.45f});
    c->m_btnFree =
        ui::MakeButton("free", &outOfMoves->transform(), "FREE", kBuySize, kBuyAt, kOrangeButton, 72);
    // Wraps the watch button so that hiding the panel on a first fail takes the button with it,
    // leaving its interactable state to the video code.
    engine::RectTransform* side = ui::Node("side-panel", &outOfMoves->transform(), kWatchSize, kWatchAt);
    c->m_sidePanel = &side->gameObject();
    c->m_btnWatch =
        ui::MakeButton("watch", &side->transform(), "+3 MOVES (VIDEO)", kWatchSize, {0, 0}, kBlueButton, 40);
    // The player's coins: a label and a coin beside the figure, on a soft pill.
    engine::Image* wallet =
        ui::MakeImage("wallet", f.content, kWalletSize, kCoinsAt, kWalletColor, art::Ui().pill);
    wallet->raycastTarget = false;
    // The label's centre is -520 / 2 + 120 = -140, so its 200 units run from -240 to -40, just
    // inside the pill's left edge at -260 and clear of the coin, which starts at 2.
    ui::MakeText("label", &wallet->transform(), "YOU HAVE", {200, 60}, {-kWalletSize.x / 2 + 120, 0}, 34,
                 true, kInkColor);
    ui::MakeImage("coin", &wallet->transform(), {56, 56}, {30, 0}, engine::Color::White(), art::Ui().coin)
        ->raycastTarget = false;
    c->m_userCoinText =
        ui::MakeText("coin-count", &wallet->transform(), "0", {200, 70}, {150, 0}, 48, true, kInkColor);
    engine::RectTransform* sure = ui::Node("are-you-sure", f.content, kPanelSize);
    c->m_areYouSure = &sure->gameObject();
    ui::MakeText("text", &sure->transform(), "Are you sure?", {700, 120}, {0, 100}, 64, true, kInkColor);
    c->m_areYouSure->SetActive(false);

    engine::Ref<PopupMovesCoin> self(c);
    // One handler for both buttons: the price comes from the counter, not from which button was
    // tapped.
    auto add = [self] {
        if (self) self->OnAddMoves();
    };
    ui::OnClick(c->m_btnBuy, add);
    ui::OnClick(c->m_btnFree, add);
    ui::OnClick(c->m_btnWatch, [self] {
        if (self) self->OnWatchAdsAddMovesOnClick();
    });
    ui::OnClick(c->m_btnClose, [self] {
        if (self) self->CloseOnclick(true);
    });
    return f.root;
}

}  // namespace hexpop

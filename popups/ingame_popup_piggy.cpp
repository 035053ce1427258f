/*
 * Plays the piggy bank between the end of a level and its result. OnEnable banks the new portions
 * at once; StarSequence and DropCoin then only replay the climb from the old balance. A bank that
 * is not full hands over by itself, while a full one waits for Claim or Skip. Claim leads through
 * the video to StartBreakPig, whose animation end starts Burst. All paths finish in ToNextPopup,
 * where `handedOver_` lets the result open once per showing, and `piggyReady` decides whether a
 * button click counts.
 */
#include "popups/ingame_popup_piggy.h"

#include <algorithm>

#include "art/piggy_art.h"
#include "art/ui_sprites.h"
#include "hubs/game_constant.h"
#include "hubs/game_controller.h"
#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "model/piggy_bank.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/skeleton_animation.h"
#include "platform/engine/time.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "popups/piggy_bank_view.h"
#include "popups/popup_frame.h"
#include "services/ads_manager.h"
#include "services/sound_manager.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace Palette;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kPanelSize{860, 1100};
constexpr float kStarsY = 285;
// The middle star sits 30 units above its neighbours: y is 265, 295 and 265. DropCoin starts its
// coins from the same points.
constexpr std::array<Vec2, 3> kStarAt{{{-200, kStarsY - 20}, {0, kStarsY + 10}, {200, kStarsY - 20}}};
constexpr Vec2 kStarSize{150, 150}, kStarGlowSize{230, 230}, kCoinSize{76, 76};
constexpr Vec2 kBankAt{0, 60}, kBankSize{360, 288};
constexpr Vec2 kCaptionAt{0, -125}, kCaptionSize{760, 60};
constexpr Vec2 kBalanceAt{0, -200}, kBalanceSize{440, 86};
constexpr Vec2 kClaimAt{0, -330}, kClaimSize{460, 130};
constexpr Vec2 kSkipAt{0, -465}, kSkipSize{340, 96};
constexpr Vec2 kScatterAt{0, 60}, kScatterSize{560, 280};
constexpr Color kBalancePill = Color::Bytes(70, 50, 110, 230);

// These times, in seconds, depend on each other. A coin's 0.6 s jump equals the gap between stars,
// so it lands as the next star starts. The wait after the last star is kCoinJump + kAfterStars =
// 1.25 s, just enough for the last flight and its 0.65 s count-up.
constexpr float kStarGap = 0.6f, kStarGrow = 0.5f;
constexpr float kCoinJump = 0.6f, kCoinJumpHeight = 120, kCoinGrow = 0.4f, kCountUp = 0.65f;
constexpr float kBounce = 0.55f, kBounceHeight = 180, kBounceSpread = 300, kCoinShrink = 0.1f;
constexpr float kAfterStars = 0.65f, kHandOverDelay = 0.8f, kButtonsPop = 0.3f;
constexpr float kBeforeCoins = 0.1f, kAfterLastCoin = 2.5f, kAfterBurstDelay = 0.3f, kCloseToResult = 0.2f;
}  // namespace

std::string IngamePopupPiggy::BalanceText(int balance, int capacity) {
    return ui::CoinToString(balance) + "/" + ui::GroupedNumber(capacity);
}

void IngamePopupPiggy::OnEnable() {
    maxBalance = PiggyBank::Capacity();
    const auto& result = MainModel::attempt.levelResult;
    // `stars` is used as an index into the star arrays, hence the clamp to their size; a missing
    // result counts as no stars.
    stars = std::clamp(result ? result->currentPlaythroughStars : 0, 0, static_cast<int>(levelStars.size()));
    const int best = result ? result->highestStars : 0;
    piggyReady = watching_ = handedOver_ = false;
    coins.shown = MainModel::player.totalCoin;
    if (coins.figure) coins.figure->text = ui::CoinToString(coins.shown);
    // The badge stays hidden until a claim or the break, when it takes the place of the bank's
    // balance.
    ui::Show(coinTarget_.get(), false);
    for (std::size_t i = 0; i < levelStars.size(); ++i) {
        if (levelStars[i]) levelStars[i]->transform().set_localScale({0, 0, 1});
        ui::Show(levelStarsSfx[i], false);
        ui::Show(coinsByStars[i], false);
    }
    if (m_piggy) {
        m_piggy->transform().set_localScale({1, 1, 1});
        m_piggy->HideBurst();
    }
    SetButtons(false, 0);
    ui::Show(gameObject().FindChild("content/caption"), false);
    if (m_piggyBalance) ui::Show(&m_piggyBalance->transform().parent()->gameObject(), true);
    if (engine::GameObject* payout = gameObject().FindChild("content/claim/payout"))
        payout->GetComponent<engine::Text>()->text = ui::CoinToString(maxBalance);

    // The new stars' portions go into the bank now (saved); the coins below only show it.
    const int before = PiggyBank::Balance();
    // The old balance has to be read before DropPortions changes it, since the animation starts
    // from it. If StarDropsCoin accepts two of three stars, `newStars` is 2 and both portions are
    // banked in one call, so leaving the popup early loses nothing.
    int newStars = 0;
    for (int i = 0; i < stars; ++i) newStars += PiggyBank::StarDropsCoin(i, best) ? 1 : 0;
    PiggyBank::DropPortions(newStars);
    ShowBalance(before);

    engine::Ref<IngamePopupPiggy> self(this);
    hub_ += MainController::onGetPiggyEvent.Subscribe([self] {
        if (self) self->StartBreakPig();
    });
    hub_ += MainController::noticeEvent.Subscribe([self](const std::string& message) {
        if (self) self->OnNoVideoAds(message);
    });
    hub_ += AdsManager::videoClosedWithoutRewardEvent.Subscribe([self] {
        if (self && self->watching_) self->OnNoVideoAds({});
    });
    // Complete also reports the idle, vibrate and full animations, so the name is checked; only
    // the end of the breaking one may start the coins.
    if (m_piggy && m_piggy->m_piggy)
        brokenEnd_ = m_piggy->m_piggy->Complete.Subscribe([self](engine::TrackEntry& e) {
            if (self && e.animationName == PiggyBankView::kBroken) self->StartRoutine(self->Burst());
        });
    if (m_piggy) m_piggy->Play(PiggyBankView::kIdle, true);
    StartRoutine(StarSequence(before, PiggyBank::Balance()));
}

void IngamePopupPiggy::OnDisable() {
    hub_.Clear();
    brokenEnd_.Reset();
    coins.Stop();
    watching_ = false;
    piggyReady = false;
    for (engine::GameObject* coin : coinsByStars)
        if (coin) engine::DOKill(coin->transform());
    // DropCoin registers its count-up under this object, which is what allows it to be stopped
    // here.
    if (m_piggyBalance) engine::DOTween::Kill(&m_piggyBalance->gameObject());
}

// Keeps the number beside its text, because the count-up in DropCoin reads `shownBalance_` as its
// starting value.
void IngamePopupPiggy::ShowBalance(int balance) {
    shownBalance_ = balance;
    if (m_piggyBalance) m_piggyBalance->text = BalanceText(balance, maxBalance);
}

// Shows the stars in turn and works out for each coin what the figure should read before and after
// it lands. With no stars the loop is skipped and only the final wait and the choice between
// handing over and offering the video remain.
engine::Routine IngamePopupPiggy::StarSequence(int before, int after) {
    const auto& result = MainModel::attempt.levelResult;
    const int best = result ? result->highestStars : 0;
    const int portion = PiggyBank::Portion();
    // Where the bank stands once the coins sent so far have landed.
    int landed = before;
    for (int i = 0; i < stars; ++i) {
        SoundManager::PlaySound(std::string(GameConstant::AUDIO_PIGGY_STAR) + std::to_string(i + 1));
        if (engine::GameObject* star = levelStars[static_cast<std::size_t>(i)]) {
            // The glow starts only once the star has fully grown, half a second later, so it is
            // held by a Ref and checked again.
            engine::Ref<engine::GameObject> effect(levelStarsSfx[static_cast<std::size_t>(i)]);
            star->transform().set_localScale({0, 0, 1});
            engine::DOScale(star->transform(), 1.f, kStarGrow)
                .SetEase(engine::Ease::OutBack)
                .OnComplete([effect] {
                    if (!effect) return;
                    effect->SetActive(true);
                    effect->transform().set_localScale({0.4f, 0.4f, 1});
                    engine::DOScale(effect->transform(), 1.f, 0.4f).SetEase(engine::Ease::OutQuad);
                });
        }
        if (PiggyBank::StarDropsCoin(i, best)) {
            // With a capacity of 100, a portion of 30 and a bank going from 80 to 100, the first
            // coin lands at min(100, 110) = 100. The second finds `landed` already at 100 and
            // bounces off. The test for a positive capacity keeps a capacity of 0 from making
            // every coin bounce.
            const bool bounces = maxBalance > 0 && landed >= maxBalance;
            const int next = std::min(after, landed + portion);
            DropCoin(i, landed, next, bounces);
            landed = next;
        }
        if (i < stars - 1) co_await engine::WaitForSeconds(kStarGap);
    }
    co_await engine::WaitForSeconds(kCoinJump + kAfterStars);
    // Settles the figure on the real balance, whatever the coin animations have shown so far.
    ShowBalance(PiggyBank::Balance());
    if (!PiggyBank::IsFull()) {
        StartRoutine(ToNextPopup(kHandOverDelay));
        co_return;
    }
    // Claim and Skip both do nothing but click until this is set, so it goes with making the
    // buttons visible.
    piggyReady = true;
    ui::Show(gameObject().FindChild("content/caption"), true);
    if (m_piggy) m_piggy->Play(PiggyBankView::kFull, true);
    SetButtons(true, kButtonsPop);
}

// Builds one sequence: jump with growth, landing, an optional bounce, shrink, hide. `shownFrom`
// and `shownTo` are fixed at launch, so the landing does not depend on what the bank holds by
// then.
void IngamePopupPiggy::DropCoin(int star, int shownFrom, int shownTo, bool bounces) {
    engine::GameObject* coin = coinsByStars[static_cast<std::size_t>(star)];
    if (!coin || !m_piggy) return;
    engine::Transform& t = coin->transform();
    engine::DOKill(t);
    coin->SetActive(true);
    const Vec2 from = kStarAt[static_cast<std::size_t>(star)];
    t.set_localPosition({from.x, from.y, 0});
    t.set_localScale({0.3f, 0.3f, 1});
    // The jump works in the coin's local space, so the hole's world position is converted through
    // the coin's parent. Without a hole the coin aims at the middle of the bank.
    const Vec3 hole = m_piggy->hole ? t.parent()->InverseTransformPoint(m_piggy->hole->position())
                                    : Vec3{kBankAt.x, kBankAt.y, 0};
    engine::Ref<IngamePopupPiggy> self(this);
    engine::Ref<engine::GameObject> ref(coin);
    auto seq = engine::DOTween::Sequence();
    seq.Append(engine::DOLocalJump(t, hole, kCoinJumpHeight, 1, kCoinJump).SetEase(engine::Ease::InSine));
    seq.Join(engine::DOScale(t, 1.f, kCoinGrow).SetEase(engine::Ease::Linear));
    seq.AppendCallback([self, shownFrom, shownTo, bounces] {
        if (!self) return;
        SoundManager::PlaySound(GameConstant::AUDIO_EAT_COIN);
        // A bounced coin makes its sound but leaves the figure alone, as the bank is already shown
        // full.
        if (bounces) return;
        if (self->m_piggy) self->m_piggy->Play(PiggyBankView::kVibrate, false);
        self->ShowBalance(shownFrom);
        // The coin that fills the bank sets the figure at once; any other counts up to it over
        // 0.65 s.
        if (shownTo >= self->maxBalance) {
            self->ShowBalance(shownTo);
            return;
        }
        engine::DOTween::To([self] { return self ? static_cast<float>(self->shownBalance_) : 0.f; },
                            [self](float v) {
                                // Adding 0.5 before the cast rounds to the nearest whole coin:
                                // 41.6 becomes 42 instead of 41.
                                if (self) self->ShowBalance(static_cast<int>(v + 0.5f));
                            },
                            static_cast<float>(shownTo), kCountUp)
            .SetTarget(&self->m_piggyBalance->gameObject());
    });
    // The rebound lands up to 300 units to either side of the hole and 60 below it.
    if (bounces)
        seq.Append(engine::DOLocalJump(
                       t, {hole.x + engine::Random::Range(-kBounceSpread, kBounceSpread), hole.y - 60, 0},
                       kBounceHeight, 1, kBounce)
                       .SetEase(engine::Ease::InSine));
    seq.Append(engine::DOScale(t, 0.f, kCoinShrink).SetEase(engine::Ease::OutExpo));
    seq.AppendCallback([ref] {
        if (ref) ref->SetActive(false);
    });
    seq.SetTarget(coin);
}

// Stops a running scale first, so a pop-in and a shrink never pull at the same button.
// `interactable` changes at once even when the scale takes time, so a shrinking button no longer
// accepts clicks. With `seconds` at 0 the size is set directly.
void IngamePopupPiggy::SetButtons(bool shown, float seconds) {
    for (engine::Button* b : {m_btnClaim, m_btnSkip}) {
        if (!b) continue;
        engine::DOKill(b->transform());
        b->interactable = shown;
        if (seconds <= 0) {
            b->transform().set_localScale({shown ? 1.f : 0.f, shown ? 1.f : 0.f, 1});
            continue;
        }
        engine::DOScale(b->transform(), shown ? 1.f : 0.f, seconds)
            .SetEase(shown ? engine::Ease::OutBack : engine::Ease::Linear);
    }
}

void IngamePopupPiggy::ClaimOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (!piggyReady) return;
    // Cleared before the video is requested, so a second Claim or a Skip is ignored while the
    // answer is pending.
    piggyReady = false;
    watching_ = true;
    ui::Show(coinTarget_.get(), true);
    if (m_piggyBalance) ui::Show(&m_piggyBalance->transform().parent()->gameObject(), false);
    SetButtons(false, kButtonsPop);
    // The reward does not depend on this popup still being open when the video answers.
    AdsManager::ShowVideoReward(&PiggyBank::BreakForVideo);
}

// Only shows the break, and is ignored once the popup is inactive or handing over. It repeats the
// display changes made by ClaimOnclick, because OnNoVideoAds may have undone them.
void IngamePopupPiggy::StartBreakPig() {
    if (!isActiveAndEnabled() || handedOver_) return;
    // The answer may come after the buttons came back (the player returned before it did).
    watching_ = piggyReady = false;
    SetButtons(false, kButtonsPop);
    ui::Show(coinTarget_.get(), true);
    if (m_piggyBalance) ui::Show(&m_piggyBalance->transform().parent()->gameObject(), false);
    if (m_piggy) m_piggy->Play(PiggyBankView::kBroken, false);
}

engine::Routine IngamePopupPiggy::Burst() {
    ui::Show(coinTarget_.get(), true);
    if (m_piggy) {
        m_piggy->Shrink(0.1f);
        m_piggy->ShowBurst();
    }
    co_await engine::WaitForSeconds(kBeforeCoins);
    coins.CountTo(MainModel::player.totalCoin, gameObject());
    co_await coins.Spawn(*this, m_piggy ? m_piggy->transform().position() : transform().position(), 1.f);
    co_await engine::WaitForSeconds(kAfterLastCoin);
    ui::Show(coinTarget_.get(), false);
    co_await ToNextPopup(kAfterBurstDelay);
}

void IngamePopupPiggy::OnNoVideoAds(const std::string&) {
    // Notices can concern other things than this video; without the check one of them would bring
    // up the buttons during the star sequence.
    if (!watching_) return;
    watching_ = false;
    ui::Show(coinTarget_.get(), false);
    if (m_piggyBalance) ui::Show(&m_piggyBalance->transform().parent()->gameObject(), true);
    SetButtons(true, kButtonsPop);
    // Taken from the bank rather than simply set, so the buttons act only while there is still a
    // full bank to break.
    piggyReady = PiggyBank::IsFull();
}

void IngamePopupPiggy::SkipOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (!piggyReady) return;  // a video is pending or the bank is bursting: that path hands over
    // Blocks a second click. The bank itself is not touched, so its coins stay in it.
    piggyReady = false;
    SetButtons(false, 0);
    StartRoutine(ToNextPopup(0));
}

engine::Routine IngamePopupPiggy::ToNextPopup(float delay) {
    if (handedOver_) co_return;
    // Set before the first wait, so a second caller returns at once even while this one is still
    // delayed.
    handedOver_ = true;
    const int count = stars;
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    MainController::ClosePopup(PopupType::Piggy, false);
    // The 0.2 s wait is shorter than the manager's 0.25 s closing animation, so the result opens
    // while this popup is still shrinking and active.
    co_await engine::WaitForSeconds(kCloseToResult);
    GameController::OnLevelResultOpen();
    GameController::StarPopup(count);
}

// --- layout ---

engine::GameObject* IngamePopupPiggy::Build(engine::Transform* canvas, engine::GameObject* coinBadge,
                                            engine::Text* coinText) {
    const art::UiSprites& ui = art::Ui();
    // There is no close button, so the player leaves through Claim or Skip, both of which lead on
    // to the level result.
    PopupFrame f = MakePopupFrame("popup-piggy", canvas, kPanelSize, "PIGGY BANK", /*closeButton=*/false);
    auto* c = f.root->AddComponent<IngamePopupPiggy>();
    c->coinTarget_ = engine::Ref<engine::GameObject>(coinBadge);
    // Creation order is drawing order: the empty slot lies below, then the glow, then the lit
    // star.
    for (std::size_t i = 0; i < c->levelStars.size(); ++i) {
        const Vec2 at = kStarAt[i];
        ui::MakeImage("star-slot-" + std::to_string(i + 1), f.content, kStarSize, at, Color::White(),
                      ui.starEmpty)
            ->raycastTarget = false;
        engine::Image* glow = ui::MakeImage("star-glow-" + std::to_string(i + 1), f.content, kStarGlowSize,
                                            at, Color{1, 0.85f, 0.3f, 0.8f}, art::Piggy().sparkle);
        glow->raycastTarget = false;
        glow->gameObject().SetActive(false);
        c->levelStarsSfx[i] = &glow->gameObject();
        engine::Image* star = ui::MakeImage("star-" + std::to_string(i + 1), f.content, kStarSize, at,
                                            Color::White(), ui.starLit);
        star->raycastTarget = false;
        c->levelStars[i] = &star->gameObject();
    }
    c->m_piggy = PiggyBankView::Build(f.content, kBankSize, kBankAt);
    // The object names are part of the logic: OnEnable and StarSequence look up "content/caption",
    // and the payout text is found as "content/claim/payout". Renaming one here silently breaks
    // that lookup.
    engine::Text* caption = ui::MakeText("caption", f.content, "Full! Break it with a video:", kCaptionSize,
                                         kCaptionAt, 42, true, kInkColor);
    caption->gameObject().SetActive(false);
    engine::Image* pill =
        ui::MakeImage("balance", f.content, kBalanceSize, kBalanceAt, kBalancePill, ui.pill);
    pill->raycastTarget = false;
    ui::MakeImage("coin", &pill->transform(), {64, 64}, {-kBalanceSize.x / 2 + 44, 0}, Color::White(),
                  ui.coin)
        ->raycastTarget = false;
    // The text must stay a direct child of the pill, because other methods hide the whole pill
    // through the text's parent.
    c->m_piggyBalance = ui::MakeText("text", &pill->transform(), "0/0", {kBalanceSize.x - 90, kBalanceSize.y},
                                     {30, 0}, 50, true);
    // Made after the bank so that the coins draw over it. Coin `i` belongs to star `i` and starts
    // at its position.
    for (std::size_t i = 0; i < c->coinsByStars.size(); ++i) {
        engine::Image* coin = ui::MakeImage("star-coin-" + std::to_string(i + 1), f.content, kCoinSize,
                                            kStarAt[i], Color::White(), ui.coin);
        coin->raycastTarget = false;
        coin->gameObject().SetActive(false);
        c->coinsByStars[i] = &coin->gameObject();
    }

    c->m_btnClaim = ui::MakeButton("claim", f.content, "", kClaimSize, kClaimAt, kGreenButton, 60);
    ui::MakeText("video", &c->m_btnClaim->transform(), "\u25B6", {70, 70}, {-160, 4}, 56, true);
    ui::MakeImage("coin", &c->m_btnClaim->transform(), {76, 76}, {-80, 4}, Color::White(), ui.coin)
        ->raycastTarget = false;
    ui::MakeText("payout", &c->m_btnClaim->transform(), "0", {260, 100}, {70, 4}, 64, true);
    c->m_btnSkip = ui::MakeButton("skip", f.content, "NO THANKS", kSkipSize, kSkipAt, kBlueButton, 44);
    c->coins.Build(f.content, kScatterSize, kScatterAt, coinBadge, coinText);

    engine::Ref<IngamePopupPiggy> self(c);
    ui::OnClick(c->m_btnClaim, [self] {
        if (self) self->ClaimOnclick();
    });
    ui::OnClick(c->m_btnSkip, [self] {
        if (self) self->SkipOnClick();
    });
    return f.root;
}

}  // namespace hexpop

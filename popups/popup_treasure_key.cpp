/*
 * Runs the treasure room from the draw of gifts on opening to the payout on leaving. A tap on a
 * chest reserves a gift and goes through ItemOnclick, FlyKey and KeyArrived; ChestOpened then
 * spends the key. Key events lead to OnUpdateKey, which chooses the buttons to offer and restarts
 * the lighting of the slots. isOpening lets one chest open at a time, and watching_ records which
 * offer a video is running for, so that an answer without a reward can put that offer back.
 */
#include "popups/popup_treasure_key.h"

#include <algorithm>

#include "art/piggy_art.h"
#include "art/treasure_art.h"
#include "art/ui_sprites.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "model/treasure_keys.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "popups/popup_frame.h"
#include "popups/popup_manager.h"
#include "popups/popup_treasure_key_item.h"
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

constexpr Vec2 kPanelSize{980, 1680};
constexpr Vec2 kPrizeCardAt{-290, 545}, kPrizeCardSize{280, 200}, kPrizeIcon{130, 130};
constexpr float kSlotsY = 545, kSlotX0 = 20, kSlotSpacing = 120;
constexpr Vec2 kSlotSize{110, 110}, kKeyCountAt{390, 545}, kKeyCountSize{120, 70};
constexpr Vec2 kChestCell{270, 230};
constexpr float kChestX = 290, kChestY0 = 300, kChestRow = 240;
constexpr float kGaugeY = -360;
constexpr Vec2 kGaugeAt{50, kGaugeY}, kGaugeSize{560, 56}, kGaugeKeyAt{-300, kGaugeY};
constexpr Vec2 kGetKeysAt{0, -650}, kGetKeysSize{520, 130};
constexpr Vec2 kNoThanksAt{0, -720}, kNoThanksSize{340, 90};
constexpr Vec2 kClaimAt{-225, -560}, kClaimX2At{225, -560}, kClaimSize{420, 140};
constexpr Vec2 kHandSize{150, 150}, kHandOffset{60, -70};

constexpr Color kTrack = Color::Bytes(60, 40, 100, 255);
constexpr Color kFill = Color::Bytes(255, 190, 50, 255);
constexpr Color kKeyUsed = Color::Bytes(70, 60, 90, 255);
constexpr Color kPrizeCard = Color::Bytes(255, 236, 200, 255);
constexpr Color kNoThanks = Color::Bytes(150, 140, 170, 255);

constexpr float kPopSeconds = 0.3f, kRaiseSeconds = 0.4f, kRaiseDelay = 1.8f, kNoThanksDelay = 2.f;
constexpr float kSlotPop = 0.1f;

// Goes from gift code to prize to reward row. A prize without a row gives a null sprite.
engine::SpritePtr GiftPicture(int code) {
    const RewardRow* row = RewardFor(TreasureKeys::PrizeOf(code).picture);
    return row ? RewardPicture(*row) : nullptr;
}
}  // namespace

// --- opening ---

void PopupTreasureKey::OnEnable() {
    // State left by an earlier visit is reset before OnUpdateKey runs, since that refresh reads
    // the gifts, lit_ and the button scales to decide what to animate.
    ResetRoom();
    countAds = 0;
    m_openTime = 0;
    m_closeCounter = 0;
    watching_ = Watching::None;
    isOpening = false;
    canOpen = true;
    clickedItem = nullptr;
    giftType = -1;
    SetGauge(0, false);
    // lit_ and the slot colours are cleared together. UpdateKeys then sees the keys already held
    // as newly lit and pops them in one after another.
    lit_ = {};
    for (engine::Image* slot : m_imageKeys)
        if (slot) {
            slot->color = kKeyUsed;
            slot->transform().set_localScale({1, 1, 1});
        }
    for (engine::GameObject* sfx : m_keySfx) ui::Show(sfx, false);
    adjustBtn = false;
    for (engine::Button* b : {m_btnGetKeys, m_btnNoThank, m_btnClaimReward, m_btnClaimRewardX2})
        if (b) {
            engine::DOKill(b->transform());
            b->transform().set_localScale({0, 0, 1});
            b->interactable = false;
        }
    if (m_btnGetKeys) m_btnGetKeys->transform().set_localPosition({kGetKeysAt.x, getKeysY_, 0});

    engine::Ref<PopupTreasureKey> self(this);
    hub_ += MainController::updateTreasureKeyEvent.Subscribe([self] {
        if (!self) return;
        // The event gives no reason for the change, so watching_ tells whether a key video was
        // pending. It must be cleared here, because the get-keys, no-thanks and claim taps are
        // refused while it is set.
        if (self->watching_ == Watching::Keys && TreasureKeys::Keys() > 0) {
            // The video's keys: the room is back to choosing.
            self->watching_ = Watching::None;
            self->m_closeCounter = 0;
        }
        self->OnUpdateKey();
    });
    hub_ += MainController::noticeEvent.Subscribe([self](const std::string& message) {
        if (self) self->OnNoVideoAds(message);
    });
    hub_ += AdsManager::videoClosedWithoutRewardEvent.Subscribe([self] {
        if (self) self->OnNoVideoAds({});
    });
    TrackingManager::TreasureOpen();
    OnUpdateKey();
    ui::Show(m_hand, false);
    hint_ = StartRoutine(Hint());
}

// Stops what could still act on a closed room: event handlers, routines, the flying key and the
// tweens. The gift taken for an unfinished chest is not put back, as the next OnEnable draws a new
// set.
void PopupTreasureKey::OnDisable() {
    hub_.Clear();
    hint_ = {};
    keys_ = {};
    // A key still in the air is not spent: its chest never opened.
    flight_.Kill();
    if (flying_) engine::Destroy(flying_.get());
    flying_ = {};
    gaugeTween_.Kill();
    isOpening = false;
    watching_ = Watching::None;
    for (engine::Button* b : {m_btnGetKeys, m_btnNoThank, m_btnClaimReward, m_btnClaimRewardX2})
        if (b) engine::DOKill(b->transform());
}

void PopupTreasureKey::ResetRoom() {
    // The featured item is drawn first because DrawGifts takes it as input.
    m_item = TreasureKeys::DrawFeatured();
    m_gifts = TreasureKeys::DrawGifts(m_item);
    m_canGetAds = true;
    ui::Show(m_btnClose ? &m_btnClose->gameObject() : nullptr, false);
    if (m_imageItem) m_imageItem->sprite = GiftPicture(m_item);
    for (PopupTreasureKeyItem* item : m_objectItems)
        if (item) item->ResetChest();
    totalCoinReward = TreasureKeys::Purse();
    ShowClaimLabels();
    TrackingManager::ImpressionOpenTreasure();
}

// Points the hand at the first chest without a gift, chosen after the wait so that the choice is
// current. The pulse loops without end, so it needs the DOKill below, or the one in ItemOnclick
// when a tap cuts the routine short.
engine::Routine PopupTreasureKey::Hint() {
    co_await engine::WaitForSeconds(kHintDelay);
    PopupTreasureKeyItem* target = nullptr;
    for (PopupTreasureKeyItem* item : m_objectItems)
        if (item && item->giftCode < 0 && !target) target = item;
    if (!m_hand || !target) co_return;
    const engine::Vec3 at = target->transform().position();
    m_hand->transform().set_position(at);
    // The offset is added after the world position is set, in local units: 60 right and 70 down.
    m_hand->transform().set_localPosition(m_hand->transform().localPosition() +
                                          engine::Vec3{kHandOffset.x, kHandOffset.y, 0});
    m_hand->SetActive(true);
    engine::DOKill(m_hand->transform());
    engine::DOScale(m_hand->transform(), 0.85f, 0.4f).SetLoops(-1, engine::LoopType::Yoyo);
    co_await engine::WaitForSeconds(kHintSeconds);
    engine::DOKill(m_hand->transform());
    m_hand->SetActive(false);
}

// --- keys ---

int PopupTreasureKey::LitKeys() const {
    // A key in flight still counts in Keys() until its chest has opened, so it is taken off here.
    // With 3 keys and one in flight, 2 slots are lit; with 5 the result is 4, clamped to 3.
    const int held = TreasureKeys::Keys() - (isOpening ? 1 : 0);
    return std::clamp(held, 0, TreasureKeys::kSlots);
}

// Brings the slots in line with LitKeys from left to right, touching only those that differ from
// lit_. Each refresh starts a new run in keys_. Because lit_ is set before the animation, the new
// run does not pop the same slot again.
engine::Routine PopupTreasureKey::UpdateKeys() {
    co_await engine::NextFrame();
    const int held = TreasureKeys::Keys();
    if (m_keyCount) {
        // Unlike the slots, the count includes a key in flight: with 5 held it reads x5 until that
        // key is spent.
        m_keyCount->text = "x" + std::to_string(held);
        ui::Show(&m_keyCount->gameObject(), held > TreasureKeys::kSlots);
    }
    for (std::size_t i = 0; i < m_imageKeys.size(); ++i) {
        engine::Image* slot = m_imageKeys[i];
        if (!slot) continue;
        const bool lit = static_cast<int>(i) < LitKeys();
        if (lit && !lit_[i]) {
            lit_[i] = true;
            engine::Transform& t = slot->transform();
            engine::Ref<engine::Image> image(slot);
            engine::Ref<engine::GameObject> sfx(m_keySfx[i]);
            engine::DOKill(t);
            engine::DOTween::Sequence()
                .Append(engine::DOScale(t, 0.f, kSlotPop))
                .AppendCallback([image, sfx] {
                    if (image) image->color = Color::White();
                    if (sfx) {
                        sfx->SetActive(true);
                        sfx->transform().set_localScale({0.4f, 0.4f, 1});
                        engine::DOScale(sfx->transform(), 1.3f, 0.4f).OnComplete([sfx] {
                            if (sfx) sfx->SetActive(false);
                        });
                    }
                })
                .Append(engine::DOScale(t, 1.f, kSlotPop))
                .SetTarget(&slot->gameObject());
            // A pop takes 0.2 s but the wait is 0.1 s, so the next slot starts shrinking as this
            // one grows back. Three new keys start about 0, 0.1 and 0.2 s into the run.
            co_await engine::WaitForSeconds(kSlotPop);
        } else if (!lit && lit_[i]) {
            lit_[i] = false;
            slot->color = kKeyUsed;
        }
    }
}

// getKeysReady follows the value at once, while the bar and the glow catch up when the tween ends.
// The value is clamped, so with a limit of 3 a fourth key used leaves the gauge at 3. The old
// tween is killed first, or it would go on writing over the new value.
void PopupTreasureKey::SetGauge(int value, bool animate) {
    gauge_ = std::clamp(value, 0, TreasureKeys::kKeysPerVideo);
    getKeysReady = gauge_ >= TreasureKeys::kKeysPerVideo;
    gaugeTween_.Kill();
    if (!animate || !m_sliderGetKeys) {
        if (m_sliderGetKeys) m_sliderGetKeys->set_value(static_cast<float>(gauge_));
        ui::Show(glowBlink, getKeysReady);
        return;
    }
    engine::Ref<PopupTreasureKey> self(this);
    gaugeTween_ = engine::DOValue(*m_sliderGetKeys, static_cast<float>(gauge_), kGaugeSeconds)
                      .SetEase(engine::Ease::Linear)
                      .OnComplete([self] {
                          if (self) ui::Show(self->glowBlink, self->getKeysReady);
                      });
}

// Reserves a gift for the chest and starts the key's flight. The hint ends on any tap, even one
// refused below because the chest has its gift, another is opening, or no key or gift is left.
void PopupTreasureKey::ItemOnclick(PopupTreasureKeyItem* item) {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    hint_ = {};
    if (m_hand) {
        engine::DOKill(m_hand->transform());
        m_hand->SetActive(false);
    }
    if (!item || item->giftCode >= 0 || isOpening || TreasureKeys::Keys() < 1 || m_gifts.empty()) return;
    // Read before isOpening is set, which lowers LitKeys by one. With 3 keys this gives slot 2,
    // the last lit one; LitKeys is then 2 and that slot goes dark.
    const int slot = LitKeys() - 1;
    clickedItem = item;
    if (item->button) item->button->interactable = false;
    // The gift leaves m_gifts here; ChestOpened puts it back if no key can be spent.
    giftType = TreasureKeys::TakeGift(m_gifts);
    item->giftCode = giftType;  // chosen: no second tap takes another gift for it
    ++m_openTime;
    isOpening = true;
    canOpen = false;
    FlyKey(slot);
}

// Flies a copy of m_tmpKey from the slot to the clicked chest and counts the key on the gauge.
// Without a template, slot or chest to fly between, KeyArrived runs at once, so isOpening is not
// left waiting for a tween.
void PopupTreasureKey::FlyKey(int slot) {
    engine::Image* from = slot >= 0 && slot < static_cast<int>(m_imageKeys.size())
                              ? m_imageKeys[static_cast<std::size_t>(slot)]
                              : nullptr;
    // The slot it leaves goes dark (a holding above three keeps its three lit).
    keys_ = StartRoutine(UpdateKeys());
    SetGauge(gauge_ + 1, true);
    if (!m_tmpKey || !from || !clickedItem) {
        KeyArrived();
        return;
    }
    engine::GameObject* copy = engine::Instantiate(m_tmpKey->gameObject(), m_tmpKey->transform().parent());
    copy->set_name("flying-key");
    copy->SetActive(true);
    copy->transform().set_position(from->transform().position());
    copy->transform().set_localScale({1, 1, 1});
    flying_ = engine::Ref<engine::GameObject>(copy);
    engine::Ref<PopupTreasureKey> self(this);
    flight_ = engine::DOMove(copy->transform(), clickedItem->transform().position(), kFlightSeconds)
                  .SetEase(engine::Ease::OutCubic)
                  .OnComplete([self] {
                      if (self) self->KeyArrived();
                  });
}

// Removes the flying copy and starts the chest's opening. isOpening stays true until the callback
// reaches ChestOpened, so other chests refuse taps meanwhile. Without a chest there is no callback
// to wait for, so the flags are released here.
void PopupTreasureKey::KeyArrived() {
    if (flying_) engine::Destroy(flying_.get());
    flying_ = {};
    PopupTreasureKeyItem* item = clickedItem;
    const int code = giftType;
    if (!item) {
        isOpening = false;
        canOpen = true;
        return;
    }
    engine::Ref<PopupTreasureKey> self(this);
    engine::Ref<PopupTreasureKeyItem> chest(item);
    item->Open(code, GiftPicture(code), TreasureKeys::PrizeOf(code).quantity, [self, chest, code] {
        if (self && chest) self->ChestOpened(chest.get(), code);
    });
}

void PopupTreasureKey::ChestOpened(PopupTreasureKeyItem* item, int code) {
    // Cleared before OpenChest because the key now leaves the holding itself. If isOpening were
    // still true when the slots are counted, the key would be taken off twice: from 3 keys, 1 slot
    // lit instead of 2.
    isOpening = false;
    canOpen = true;
    // The key and the gift in one save; the key event refreshes the room.
    if (!TreasureKeys::OpenChest(code)) {
        engine::Debug::LogWarning("Treasure room: no key left to open a chest; it stays shut");
        // Undoes what ItemOnclick reserved, then refreshes the buttons and slots by a direct call.
        m_gifts.push_back(code);
        --m_openTime;
        item->ResetChest();
        OnUpdateKey();
        return;
    }
    const TreasureKeys::ChestPrize prize = TreasureKeys::PrizeOf(code);
    item->rewardIndex = prize.rewardIndex;
    if (item->m_text) item->m_text->text = TreasureKeys::PrizeText(code, true);
    totalCoinReward = TreasureKeys::Purse();
    ShowClaimLabels();
}

void PopupTreasureKey::ShowClaimLabels() {
    if (m_textClaimReward) m_textClaimReward->text = "Get " + std::to_string(totalCoinReward);
    // 2LL widens the product: a purse of 1500000000 shows as 3000000000, which a 32-bit int cannot
    // hold.
    if (m_textClaimRewardX2) m_textClaimRewardX2->text = "Get " + std::to_string(2LL * totalCoinReward);
}

// --- buttons ---

void PopupTreasureKey::Pop(engine::Button* button, bool in, float delay) {
    if (!button) return;
    engine::Transform& t = button->transform();
    // Taps are allowed or refused at once, whatever the delay. The scale checks skip a button that
    // is already full size or already gone, and one stopped at 0.6 goes on from there. OnUpdateKey
    // and NoThankOnclick kill running tweens first, so two do not pull on the same scale.
    button->interactable = in;
    if (in) {
        button->gameObject().SetActive(true);
        if (t.localScale().x < 1)
            engine::DOScale(t, 1.f, kPopSeconds).SetEase(engine::Ease::OutBack).SetDelay(delay);
    } else if (t.localScale().x > 0) {
        engine::DOScale(t, 0.f, kPopSeconds).SetEase(engine::Ease::InBack).SetDelay(delay);
    }
}

// Makes room for the no-thanks button. At y -650 the 130-high get-keys button spans -715 to -585
// and would overlap no-thanks, which spans -765 to -675; raised by 120, its lower edge is at -595.
// The rise starts after 1.8 s, just before no-thanks grows in at 2 s. adjustBtn makes a repeated
// call do nothing.
void PopupTreasureKey::RaiseGetKeys(bool raise) {
    if (!m_btnGetKeys || raise == adjustBtn) return;
    adjustBtn = raise;
    engine::TweenRef move =
        engine::DOLocalMoveY(m_btnGetKeys->transform(), getKeysY_ + (raise ? kRaise : 0), kRaiseSeconds);
    if (raise) move.SetDelay(kRaiseDelay);
}

// Chooses the offers from the keys held and the gifts left. Gifts but no keys bring get-keys and
// no-thanks; no gifts bring the claim buttons. With both keys and gifts, get-keys is lowered but
// not hidden. Tweens are killed first so that a delayed pop from an earlier refresh cannot act
// against the new choice.
void PopupTreasureKey::OnUpdateKey() {
    m_canGetAds = !m_gifts.empty();
    ui::Show(m_btnClose ? &m_btnClose->gameObject() : nullptr, false);
    for (engine::Button* b : {m_btnGetKeys, m_btnNoThank, m_btnClaimReward, m_btnClaimRewardX2})
        if (b) engine::DOKill(b->transform());
    // A raise cut short lands where it was going.
    if (m_btnGetKeys)
        m_btnGetKeys->transform().set_localPosition({kGetKeysAt.x, getKeysY_ + (adjustBtn ? kRaise : 0), 0});
    // Keys() still includes a key in flight, so the offer waits until the last one is spent.
    if (TreasureKeys::Keys() < 1 && m_canGetAds) {
        RaiseGetKeys(true);
        Pop(m_btnGetKeys, true);
        Pop(m_btnNoThank, true, kNoThanksDelay);
        engine::Ref<engine::Button> close(m_btnClose);
        // The close button appears after 2 + 0.3 = 2.3 s, when no-thanks has finished growing.
        if (m_btnNoThank)
            engine::DOTween::Sequence()
                .AppendInterval(kNoThanksDelay + kPopSeconds)
                .AppendCallback([close] { ui::Show(close ? &close->gameObject() : nullptr, true); })
                .SetTarget(&m_btnNoThank->gameObject());
    } else {
        RaiseGetKeys(false);
        Pop(m_btnNoThank, false);
    }
    if (m_canGetAds) {
        Pop(m_btnClaimReward, false);
        Pop(m_btnClaimRewardX2, false);
    } else {
        Pop(m_btnClaimReward, true);
        Pop(m_btnClaimRewardX2, true);
        Pop(m_btnGetKeys, false);
        // From 0 this gives 1, so the close button now claims instead of declining.
        m_closeCounter = std::max(m_closeCounter, 0) + 1;
        ui::Show(m_btnClose ? &m_btnClose->gameObject() : nullptr, true);
    }
    keys_ = StartRoutine(UpdateKeys());
}

void PopupTreasureKey::GetKeyOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (!m_canGetAds || !getKeysReady || watching_ != Watching::None) return;
    // The gauge is emptied and the video counted before it is shown; OnNoVideoAds takes both back
    // if no reward comes. watching_ is set before the call because the events that answer it read
    // it.
    SetGauge(0, false);
    ++countAds;
    watching_ = Watching::Keys;
    const int videos = countAds;
    // The keys do not depend on the room still being open when the video answers.
    AdsManager::ShowVideoReward([videos] { TreasureKeys::GrantVideoKeys(videos); });
}

// Puts back the offer named by watching_. A failed key video returns the gauge from 0 to full and
// is no longer counted in countAds; a failed doubling lets both claim buttons take taps again.
// With no video pending, a notice changes nothing.
void PopupTreasureKey::OnNoVideoAds(const std::string&) {
    if (watching_ == Watching::Keys) {
        SetGauge(TreasureKeys::kKeysPerVideo, false);
        countAds = std::max(0, countAds - 1);
    } else if (watching_ == Watching::Double) {
        if (m_btnClaimRewardX2) m_btnClaimRewardX2->interactable = true;
        if (m_btnClaimReward) m_btnClaimReward->interactable = true;
    }
    watching_ = Watching::None;
}

// Gives up the remaining chests and brings in the claim buttons. Raising m_closeCounter from 0 to
// 1 makes the next tap on close claim. The kill stops a no-thanks pop still waiting out its delay,
// which would otherwise bring that button back.
void PopupTreasureKey::NoThankOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (!m_canGetAds || watching_ != Watching::None) return;
    ++m_closeCounter;
    for (engine::Button* b : {m_btnGetKeys, m_btnNoThank, m_btnClaimReward, m_btnClaimRewardX2})
        if (b) engine::DOKill(b->transform());
    Pop(m_btnClaimReward, true);
    Pop(m_btnClaimRewardX2, true);
    Pop(m_btnGetKeys, false);
    Pop(m_btnNoThank, false);
    ui::Show(m_btnClose ? &m_btnClose->gameObject() : nullptr, true);
}

// Pays the purse and leaves. It is refused while a chest is opening, since that chest's gift is
// not paid until ChestOpened. The buttons go dead first so that a second tap cannot claim again.
void PopupTreasureKey::ClaimRewardOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (watching_ != Watching::None || isOpening) return;
    for (engine::Button* b : {m_btnClaimReward, m_btnClaimRewardX2})
        if (b) b->interactable = false;
    TreasureKeys::ClaimPurse(1);
    MainController::ClosePopup(PopupType::TreasureKeys, false);
}

void PopupTreasureKey::ClaimRewardX2Onclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (watching_ != Watching::None || isOpening) return;
    if (TreasureKeys::Purse() <= 0) {
        // Twice nothing is nothing: no video for it.
        MainController::ClosePopup(PopupType::TreasureKeys, false);
        return;
    }
    for (engine::Button* b : {m_btnClaimReward, m_btnClaimRewardX2})
        if (b) b->interactable = false;
    // Lets OnNoVideoAds know to switch both buttons back on. The callback is a plain function with
    // no hold on the room, so the doubled claim does not need it to be open.
    watching_ = Watching::Double;
    AdsManager::ShowVideoReward(&TreasureKeys::ClaimDoubledForVideo);
}

void PopupTreasureKey::CloseOnclick() {
    if (m_closeCounter <= 0) {
        NoThankOnclick();
    } else if (m_closeCounter == 1) {
        // Set before claiming, so further taps on close match neither branch.
        m_closeCounter = 2;
        ClaimRewardOnclick();
    }
}

// --- layout ---

PopupTreasureKey* PopupTreasureKey::Build(PopupManager& host) {
    const art::UiSprites& ui = art::Ui();
    PopupFrame f = MakePopupFrame("popup-treasure", &host.transform(), kPanelSize, "TREASURE");
    auto* c = f.root->AddComponent<PopupTreasureKey>();
    c->m_btnClose = f.close;
    for (int code = 0; code < static_cast<int>(c->m_spriteGifts.size()); ++code)
        c->m_spriteGifts[static_cast<std::size_t>(code)] = GiftPicture(code);

    // The featured prize and the keys.
    ui::MakePanel("prize", f.content, kPrizeCardSize, kPrizeCardAt, kPrizeCard)->raycastTarget = false;
    ui::MakeText("prize-label", f.content, "PRIZE", {240, 50}, kPrizeCardAt + Vec2{0, -70}, 36, true,
                 kInkColor);
    c->m_imageItem = ui::MakeImage("item", f.content, kPrizeIcon, kPrizeCardAt + Vec2{0, 20}, Color::White());
    c->m_imageItem->raycastTarget = false;
    c->m_imageItem->preserveAspect = true;
    // Slots stand at x 20, 140 and 260. Each sparkle is made before its key, so it is drawn behind
    // it.
    for (std::size_t i = 0; i < c->m_imageKeys.size(); ++i) {
        const Vec2 at{kSlotX0 + kSlotSpacing * static_cast<float>(i), kSlotsY};
        engine::Image* sparkle = ui::MakeImage("key-sfx-" + std::to_string(i), f.content, {170, 170}, at,
                                               kGold, art::Piggy().sparkle);
        sparkle->raycastTarget = false;
        sparkle->gameObject().SetActive(false);
        c->m_keySfx[i] = &sparkle->gameObject();
        c->m_imageKeys[i] =
            ui::MakeImage("key-" + std::to_string(i), f.content, kSlotSize, at, kKeyUsed, ui.keyIcon);
        c->m_imageKeys[i]->raycastTarget = false;
    }
    c->m_keyCount =
        ui::MakeText("key-count", f.content, "x0", kKeyCountSize, kKeyCountAt, 48, true, kInkColor);
    c->m_keyCount->gameObject().SetActive(false);

    // The chests, three rows of three.
    engine::Ref<PopupTreasureKey> self(c);
    for (int i = 0; i < TreasureKeys::kChests; ++i) {
        // Columns come from i % 3 - 1 and rows from i / 3: chest 5 has column 1 and row 1, which
        // puts it at x 290, y 60.
        const Vec2 at{kChestX * static_cast<float>(i % 3 - 1),
                      kChestY0 - kChestRow * static_cast<float>(i / 3)};
        PopupTreasureKeyItem* item = PopupTreasureKeyItem::Build(f.content, i, kChestCell, at);
        c->m_objectItems.push_back(item);
        engine::Ref<PopupTreasureKeyItem> chest(item);
        ui::OnClick(item->button, [self, chest] {
            if (self && chest) self->ItemOnclick(chest.get());
        });
    }

    // The more-keys gauge.
    ui::MakeImage("gauge-key", f.content, {100, 100}, kGaugeKeyAt, Color::White(), ui.keyIcon)
        ->raycastTarget = false;
    // Made before the track and 30 larger each way, so it shows as a rim 15 wide around the gauge.
    c->glowBlink =
        &ui::MakeImage("gauge-glow", f.content, kGaugeSize + Vec2{30, 30}, kGaugeAt, kGold, ui.pill)
             ->gameObject();
    c->glowBlink->GetComponent<engine::Image>()->raycastTarget = false;
    c->glowBlink->SetActive(false);
    engine::Image* track = ui::MakeImage("gauge", f.content, kGaugeSize, kGaugeAt, kTrack, ui.pill);
    track->type = engine::Image::Type::Sliced;
    track->sliceBorder = art::kPillBorder;
    track->raycastTarget = false;
    engine::RectTransform* area = ui::FullNode("fill-area", &track->transform());
    area->sizeDelta = {-10, -10};
    engine::RectTransform* fill = ui::FullNode("fill", &area->transform());
    auto* fillImage = fill->gameObject().AddComponent<engine::Image>();
    fillImage->sprite = ui.pill;
    fillImage->type = engine::Image::Type::Sliced;
    fillImage->sliceBorder = art::kPillBorder;
    fillImage->color = kFill;
    fillImage->raycastTarget = false;
    c->m_sliderGetKeys = track->gameObject().AddComponent<engine::Slider>();
    c->m_sliderGetKeys->fillRect = fill;
    // The slider counts in keys, so SetGauge can write gauge_ to it unscaled.
    c->m_sliderGetKeys->maxValue = static_cast<float>(TreasureKeys::kKeysPerVideo);
    ui::MakeText("gauge-label", &track->transform(), "MORE KEYS", kGaugeSize, {}, 34, true, Color::White(),
                 kOutlineColor);

    // The buttons of the way out.
    c->m_btnGetKeys =
        ui::MakeButton("get-keys", f.content, "   +3 KEYS", kGetKeysSize, kGetKeysAt, kOrangeButton, 60);
    ui::MakeText("video", &c->m_btnGetKeys->transform(), "\u25B6", {80, 80}, {-170, 4}, 56, true);
    c->getKeysY_ = kGetKeysAt.y;
    c->m_btnNoThank =
        ui::MakeButton("no-thanks", f.content, "NO THANKS", kNoThanksSize, kNoThanksAt, kNoThanks, 42);
    c->m_btnClaimReward = ui::MakeButton("claim", f.content, "Get 0", kClaimSize, kClaimAt, kGreenButton, 56);
    c->m_textClaimReward = ui::ButtonLabel(c->m_btnClaimReward);
    c->m_btnClaimRewardX2 =
        ui::MakeButton("claim-x2", f.content, "Get 0", kClaimSize, kClaimX2At, kOrangeButton, 56);
    c->m_textClaimRewardX2 = ui::ButtonLabel(c->m_btnClaimRewardX2);
    if (c->m_textClaimRewardX2) {
        c->m_textClaimRewardX2->transform().set_localPosition({30, 0, 0});
        ui::MakeText("video", &c->m_btnClaimRewardX2->transform(), "\u25B6", {70, 70}, {-150, 4}, 50, true);
    }
    for (engine::Button* b : {c->m_btnGetKeys, c->m_btnNoThank, c->m_btnClaimReward, c->m_btnClaimRewardX2})
        b->transform().set_localScale({0, 0, 1});

    // The flying key, the hint's hand, the close button over everything.
    c->m_tmpKey = ui::MakeImage("tmp-key", f.content, kSlotSize, {0, 0}, Color::White(), ui.keyIcon);
    c->m_tmpKey->raycastTarget = false;
    c->m_tmpKey->gameObject().SetActive(false);
    engine::Image* hand =
        ui::MakeImage("hand", f.content, kHandSize, {0, 0}, Color::White(), art::Treasure().hand);
    // The hand lies over the chest it points at, so it must let taps through.
    hand->raycastTarget = false;
    c->m_hand = &hand->gameObject();
    c->m_hand->SetActive(false);
    f.close->transform().SetAsLastSibling();

    ui::OnClick(c->m_btnGetKeys, [self] {
        if (self) self->GetKeyOnclick();
    });
    ui::OnClick(c->m_btnNoThank, [self] {
        if (self) self->NoThankOnclick();
    });
    ui::OnClick(c->m_btnClaimReward, [self] {
        if (self) self->ClaimRewardOnclick();
    });
    ui::OnClick(c->m_btnClaimRewardX2, [self] {
        if (self) self->ClaimRewardX2Onclick();
    });
    ui::OnClick(f.close, [self] {
        if (self) self->CloseOnclick();
    });
    host.Register(PopupType::TreasureKeys, f.root);
    return c;
}

}  // namespace hexpop

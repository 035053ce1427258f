// GameScene: the HUD — booster buttons, loaded-bullet display, booster-ready glow and notices,
// the moves watch, the ready banner, the quest notice, the gift drop and the treasure keys.

#include <string>

#include "board/assets_controller.h"
#include "hubs/game_constant.h"
#include "level/game_scene.h"
#include "level/level_scene_data.h"
#include "model/booster_flags.h"
#include "model/gift_drop.h"
#include "model/main_model.h"
#include "platform/engine/camera.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "services/sound_manager.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace LevelSceneData;

constexpr int kTenMoves = 10;
constexpr int kAddMovesOffer = 4;
}  // namespace

// --- booster buttons ---

void GameScene::OnUpdateSpecialBullet() {
    if (MainModel::attempt.startLevel) {
        OnSpecialEffectDisable(m_bombGlow, m_bombMat);
        OnSpecialEffectDisable(m_beamGlow, m_beamMat);
    }
    for (SpecialBullet& sb : specialBullets) {
        const Booster b = sb.booster;
        MainModel::attempt.boosterLock[b] = sb.GetSpecialBulletStatus(currentLevel);
        sb.SetMovesQuantity(MainModel::player.boosterPool[b]);
        // Either lookup may give null, which reads as not ready and not unlimited.
        const bool* ready = BoosterReady(b);
        // This points at the flag itself, so each refresh rewrites it: with levelUnlock 9 it is
        // true on level 9 and false again on level 10.
        bool* unlimited = BoosterUnlimited(b);
        // Unlimited on its unlock level, where the armed mark does not show.
        if (unlimited) *unlimited = currentLevel == sb.levelUnlock;
        const bool infinite = unlimited && *unlimited;
        sb.DisplaySpecialBullet(ready && *ready, infinite, !infinite && MainModel::attempt.boosted[b]);
    }
}

void GameScene::ChangeBulletType(int type, engine::GameObject*) {
    // Types 1 to 4 are boosters. Any other type brings the normal HUD back, except that after a
    // win the panels and the pause button stay as they are.
    const bool booster = type >= 1 && type <= 4;
    if (!booster) {
        ui::Show(m_movesPos, true);
        if (!levelWon) {
            ui::Show(m_functionPanel, topLevel + 1 > 2);
            if (m_btnPause) m_btnPause->gameObject().SetActive(topLevel + 1 > 6);
            ui::Show(m_specialBulletsPanel, true);
        }
        ui::Show(m_specialBulletCancel, false);
        return;
    }
    ui::Show(m_movesPos, false);
    ui::Show(m_specialBulletsPanel, false);
    if (!levelWon) ui::Show(m_specialBulletCancel, true);
    // The cancel button was just shown; this test and the two below can only hide it again. It
    // goes when the level introduces an item, a boosted item is pending, or the loaded bomb (1) or
    // beam (4) is a ready one.
    if (MainModel::attempt.newItemLevel || !MainModel::attempt.boostedItem.empty())
        ui::Show(m_specialBulletCancel, false);
    if (MainModel::attempt.bombReady && type == 1) {
        ui::Show(m_specialBulletCancel, false);
        OnSpecialEffectDisable(m_bombGlow, m_bombMat);
    }
    if (MainModel::attempt.beamReady && type == 4) {
        ui::Show(m_specialBulletCancel, false);
        OnSpecialEffectDisable(m_beamGlow, m_beamMat);
    }
}

void GameScene::OnBoostedSpecialBullet(Booster booster, bool isBoosted) {
    for (SpecialBullet& sb : specialBullets)
        if (sb.booster == booster) sb.BoostedReady(isBoosted);
}

void GameScene::DisplaySpecialBulletReady() {
    if (levelWon) return;
    // bombShowNoti is a latch, so the event may arrive many times while the bomb is ready and the
    // notice still plays once. The flag must be cleared elsewhere before another can show.
    if (MainModel::attempt.bombReady && !MainModel::attempt.bombShowNoti) {
        MainModel::attempt.bombShowNoti = true;
        OnSpecialEffectEnable(m_bombGlow, m_bombMat);
        StartRoutine(NotiSpecialBulletReady(m_notiBombReady, 0.3f));
    }
    if (MainModel::attempt.beamReady && !MainModel::attempt.beamShowNoti) {
        // Raised before the routine starts, because NotiSpecialBulletReady reads it to decide
        // whether to wait.
        MainModel::attempt.beamShowNoti = true;
        OnSpecialEffectEnable(m_beamGlow, m_beamMat);
        StartRoutine(NotiSpecialBulletReady(m_notiBeamReady, 0.3f));
    }
}

void GameScene::OnSpecialEffectEnable(engine::GameObject* glow, engine::Image* mat) {
    ui::Show(glow, true);
    BlinkOn(mat);
}

void GameScene::BlinkOn(engine::Image* mat) {
    if (!mat) return;
    engine::DOKill(mat->transform());
    // The blinking look: the button face pulses between its colour and a bright tint.
    const engine::Color base = kBoosterFace;
    // A yoyo swings between the colour it starts from and kBlinkColor. Without this reset, a call
    // in mid-pulse would take a half-tinted face as its base.
    mat->color = base;
    blinks_.push_back(engine::DOColor(*mat, kBlinkColor, 0.4f).SetLoops(-1, engine::LoopType::Yoyo));
}

void GameScene::OnSpecialEffectDisable(engine::GameObject* glow, engine::Image* mat) {
    ui::Show(glow, false);
    if (!mat) return;
    // Stopped before the colour is put back, or the blink would paint over it on the next frame.
    engine::DOKill(mat->transform());
    mat->color = kBoosterFace;
}

engine::Routine GameScene::NotiSpecialBulletReady(engine::GameObject* noti, float delay) {
    if (!noti) co_return;
    // At exactly 10 moves the moves notice is due too, so with beamShowNoti set this one starts
    // 0.3 + 0.7 = 1 s later. In every other case `delay` goes unused and the notice shows at once.
    if (MainModel::attempt.bulletPool == kTenMoves && MainModel::attempt.beamShowNoti)
        co_await engine::WaitForSeconds(delay + 0.7f);
    SoundManager::PlaySound(GameConstant::AUDIO_CHARGED_BOOSTER);
    engine::Transform& t = noti->transform();
    engine::DOKill(t);
    noti->SetActive(true);
    t.set_localScale({0, 0, 1});
    // Grows for 0.2 s, holds for 0.7 s and shrinks for 0.2 s. It ends at scale 0 and still active,
    // which is why each showing starts by killing old tweens and setting the scale.
    engine::DOTween::Sequence()
        .Append(engine::DOScale(t, 1.f, 0.2f).SetEase(engine::Ease::Linear))
        .AppendInterval(0.7f)
        .Append(engine::DOScale(t, 0.f, 0.2f).SetEase(engine::Ease::Linear))
        .SetTarget(noti);
}

// --- moves watch and notices ---

void GameScene::OnCheckMovesLeft() {
    ui::Show(m_specialBulletCancel, false);
    UpdateMovesText();
    // Equality makes this fire on the check that finds the pool at 10, not on every one below it.
    // Moves added later can bring the pool back through 10, so an earlier routine is stopped
    // first.
    if (MainModel::attempt.bulletPool == kTenMoves && !levelWon) {
        StopRoutine(movesNotice_);
        movesNotice_ = StartRoutine(Noti10MovesLeft());
    }
    // The offer comes at exactly 4 moves, and not at all once levelAdsAddMove is set.
    if (MainModel::attempt.bulletPool == kAddMovesOffer && !MainModel::attempt.levelAdsAddMove &&
        m_btnAddMovesAds) {
        engine::Transform& t = m_btnAddMovesAds->transform();
        m_btnAddMovesAds->gameObject().SetActive(true);
        engine::DOKill(t);
        engine::DOScale(t, 1.f, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([&t] {
            // The attention animation: a gentle pulse while the offer stands.
            engine::DOScale(t, 1.08f, 0.6f)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo);
        });
    }
}

engine::Routine GameScene::Noti10MovesLeft() {
    co_await engine::NextFrame();
    if (!m_notiMovesLeft) co_return;
    SoundManager::PlaySound(GameConstant::AUDIO_PLAY_10MOVE);
    engine::Transform& t = m_notiMovesLeft->transform();
    engine::DOKill(t);
    m_notiMovesLeft->SetActive(true);
    t.set_localPosition({kMovesNoticeOffX, kMovesNoticeY, 0});
    // Slides to x 0 in 0.2 s, holds for 1.2 s and leaves on the opposite side in 0.2 s. The
    // callback then moves the panel back to the entry side.
    engine::DOTween::Sequence()
        .Append(engine::DOLocalMoveX(t, 0, 0.2f).SetEase(engine::Ease::Linear))
        .AppendInterval(1.2f)
        .Append(engine::DOLocalMoveX(t, -kMovesNoticeOffX, 0.2f).SetEase(engine::Ease::Linear))
        .AppendCallback([&t] {
            t.set_localPosition({kMovesNoticeOffX, kMovesNoticeY, 0});
        })
        .SetTarget(m_notiMovesLeft);
}

void GameScene::ShowReadyPopup() {
    SoundManager::PlaySound(GameConstant::AUDIO_PLAY_READY);
    // Without the banner the method stops here, so the gift button is not revealed either;
    // OnGiftDrop still does that.
    if (!m_readyPopup) return;
    m_readyPopup->SetActive(true);
    auto images = m_readyPopup->GetComponentsInChildren<engine::Image>();
    for (auto* image : images) {
        engine::DOKill(image->transform());
        image->color.a = 0;
    }
    auto seq = engine::DOTween::Sequence();
    for (auto* image : images) seq.Join(engine::DOFade(*image, 1, 0.25f));
    if (m_readyText) {
        m_readyText->transform().set_localScale({0, 0, 1});
        seq.Join(engine::DOScale(m_readyText->transform(), 1.f, 0.25f).SetEase(engine::Ease::OutBack));
    }
    seq.AppendInterval(0.8f);
    // Insert takes a time from the start of the sequence. The fade-in ends at 0.25 s and the hold
    // at 1.05 s, so images and text leave together from 1.05 s to 1.3 s, and the callback appended
    // last runs at 1.3 s.
    const float fadeOutAt = 0.25f + 0.8f;
    for (auto* image : images) seq.Insert(fadeOutAt, engine::DOFade(*image, 0, 0.25f));
    if (m_readyText)
        seq.Insert(fadeOutAt,
                   engine::DOScale(m_readyText->transform(), 0.f, 0.25f).SetEase(engine::Ease::OutBack));
    engine::Ref<GameScene> self(this);
    seq.AppendCallback([self] {
        if (!self) return;
        ui::Show(self->m_readyPopup, false);
        // Also on the level that introduces the present, where the launcher drops it early.
        if (self->m_btnGiftDropAds && GiftDrop::DropsThisLevel())
            self->m_btnGiftDropAds->gameObject().SetActive(true);
    });
    seq.SetTarget(m_readyPopup);
    readySequence_ = seq;
}

void GameScene::SetUpQuest() {
    if (!m_notiQuestType) return;
    const AssetsController& assets = ConfigLoader::assets();
    const int type = MainModel::player.playerQuestType;
    // Stays null for a quest type with no sprite here, and the image then keeps the one it has.
    const BallDetail* detail = nullptr;
    if (type >= 0 && type <= 5)
        detail = assets.GetBallSprite(type);
    else if (type == kQuestBombShots)
        detail = assets.GetSpecialBallSprite(Booster::Bomb);
    else if (type == kQuestBeamShots)
        detail = assets.GetSpecialBallSprite(Booster::Beam);
    if (detail && detail->sprite) m_notiQuestType->sprite = detail->sprite;
}

void GameScene::OnQuestTraking(int count) {
    questProgressCount += count;
    if (m_notiQuestCount) m_notiQuestCount->text = "+" + std::to_string(questProgressCount);
    if (!m_notiQuestProgressPanel) return;
    engine::Transform& t = m_notiQuestProgressPanel->transform();
    // A step that arrives while the notice is out replaces the sequence. The new one slides on
    // from the current x and holds for a full second again.
    questSequence_.Kill();
    questSequence_ =
        engine::DOTween::Sequence()
            .Append(engine::DOLocalMoveX(t, kQuestNoticeInX, 0.5f).SetEase(engine::Ease::Linear))
            .AppendInterval(1.f)
            .Append(engine::DOLocalMoveX(t, kQuestNoticeOutX, 0.5f).SetEase(engine::Ease::Linear))
            .SetTarget(m_notiQuestProgressPanel);
}

void GameScene::OnGiftDrop(float delay) {
    if (!m_btnGiftDropAds) return;
    // The present comes into view as it drops, whatever the level start showed.
    m_btnGiftDropAds->gameObject().SetActive(true);
    engine::GameObject* gift = m_btnGiftDropAds->gameObject().FindChild("gift-drop-obj");
    engine::Ref<engine::Button> button(m_btnGiftDropAds);
    auto ready = [button] {
        if (button) button->interactable = true;
    };
    // With no child to animate there is no landing to wait for, so the button is enabled at once.
    // Otherwise it takes no taps until the drop has run its `delay` seconds.
    if (!gift) {
        ready();
        return;
    }
    engine::DOLocalMoveY(gift->transform(), kGiftDropRestY, delay).OnComplete(ready);
}

// --- treasure keys ---

namespace {
/// Where a HUD key slot is among the board's objects: the key flying to it is one of them, and the
/// HUD's canvas has units of its own.
engine::Vec3 SlotInWorld(const engine::Image& slot) {
    const auto* rect = slot.gameObject().GetComponent<engine::RectTransform>();
    engine::Camera* camera = engine::Camera::main();
    if (!rect || !camera) return slot.transform().position();
    const engine::Vec2 c = rect->canvasRect().center();
    // Canvas coordinates are centred on 0 and screen pixels start at a corner, hence the added
    // 0.5: on a screen 1080 wide, x 0 gives 540 and half the canvas width gives 1080.
    const engine::Vec3 screen{
        (c.x / engine::kCanvasWidth + 0.5f) * static_cast<float>(engine::Screen::width()),
        (c.y / engine::kCanvasHeight + 0.5f) * static_cast<float>(engine::Screen::height()), 0};
    engine::Vec3 world = camera->ScreenToWorldPoint(screen);
    world.z = 0;
    return world;
}
}  // namespace

void GameScene::OnUpdateTreasureKey(int value, engine::Transform* icon) {
    if (m_spriteTreasureKeys.size() < 2) return;
    const engine::SpritePtr filled = m_spriteTreasureKeys[0], empty = m_spriteTreasureKeys[1];
    engine::Image* last = nullptr;
    for (std::size_t i = 0; i < treasureKeys.size(); ++i) {
        engine::Image* slot = treasureKeys[i];
        if (!slot) continue;
        // With three slots and a value of 2, slots 0 and 1 are filled, slot 2 is empty and `last`
        // is slot 1, the key just gained. A value of 0 leaves `last` null and the method ends
        // after the loop.
        if (static_cast<int>(i) < value) {
            slot->sprite = filled;
            // Filled slots must sit under the panel, because its fades reach only its children;
            // passing true keeps the slot where it is on screen.
            if (treasureKeyPanel && slot->transform().parent() != &treasureKeyPanel->transform())
                slot->transform().SetParent(&treasureKeyPanel->transform(), true);
            last = slot;
        } else {
            slot->sprite = empty;
        }
    }
    if (!last || !icon || !treasureKeyPanel) return;
    for (auto* image : treasureKeyPanel->GetComponentsInChildren<engine::Image>())
        engine::DOFade(*image, 1, 0.5f).SetEase(engine::Ease::InCubic);
    // Shown empty again until the flying key lands, so the key is not seen twice.
    last->sprite = empty;
    engine::Transform& flying = *icon;
    if (auto* renderer = flying.gameObject().GetComponent<engine::SpriteRenderer>())
        renderer->sortingOrder = 1001;
    flying.set_localScale({0, 0, 1});
    engine::Ref<engine::Image> slot(last);
    engine::Ref<engine::GameObject> panel(treasureKeyPanel);
    const engine::Vec3 target = SlotInWorld(*last);
    engine::DOTween::Sequence()
        .Append(engine::DOMove(flying, target, 0.7f).SetEase(engine::Ease::InOutQuint))
        .Join(engine::DOScale(flying, engine::Vec3{2.2f, 2.2f, 0}, 0.7f))
        .AppendCallback([&flying, slot, panel, filled] {
            // Destroyed before the slot test, so the key goes even if the slot is gone.
            engine::Destroy(&flying.gameObject());
            if (!slot) return;
            engine::Transform& st = slot->transform();
            // The sprite changes from empty to filled at scale 0, where the swap cannot be seen:
            // 0.2 s to shrink, 0.2 s to grow back, then the panel fades out over 0.5 s.
            engine::DOTween::Sequence()
                .Append(engine::DOScale(st, 0.f, 0.2f).SetEase(engine::Ease::Linear))
                .AppendCallback([slot, filled] {
                    if (slot) slot->sprite = filled;
                })
                .Append(engine::DOScale(st, 1.f, 0.2f).SetEase(engine::Ease::OutBack))
                .AppendCallback([panel] {
                    if (!panel) return;
                    for (auto* image : panel->GetComponentsInChildren<engine::Image>())
                        engine::DOFade(*image, 0, 0.5f).SetEase(engine::Ease::InCubic);
                })
                .SetTarget(&slot->gameObject());
        })
        .SetTarget(&flying.gameObject());
}

}  // namespace hexpop

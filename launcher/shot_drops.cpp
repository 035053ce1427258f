// After the pops: bubbles falling as bonus (some flying into the bomb button to fill the drop
// bar), clouds left alone bursting, the pop-sound loop, praise and the two charge steps.

#include <cmath>

#include "board/ball_object.h"
#include "board/impact_effects.h"
#include "board/key_object.h"
#include "board/rescue_girl_object.h"
#include "hubs/game_controller.h"
#include "launcher/launcher_scene_data.h"
#include "launcher/praise.h"
#include "launcher/shooter.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/text_mesh.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "services/board_sound.h"

namespace hexpop {

namespace {
// Falling bubbles enter at DoFall, which marks them popped and hands them to FallInto for a jump,
// a bounce and a fade; then they are destroyed or sent on by FlyToBombButton. The count
// dropBallCount ties these steps together: it rises as a fall starts, while the slider catches up
// when a bubble reaches the button, and a full count leads to AddBombProgress. Tween callbacks run
// long after the calls that made them, so they hold references and test them before use. The
// cloud, sound, praise and beam parts serve the pop phase of a shot.
constexpr float kFallSeconds = 0.9f;
constexpr float kFallFadeSeconds = 0.3f;
// The hop off the bottom edge ends inside the fade, before a bubble may fly on to the bomb button.
constexpr float kFallBounceSeconds = 0.8f * kFallFadeSeconds;
constexpr float kFlyToButtonSeconds = 0.2f;
constexpr int kFallOrder = 5;
constexpr int kFlyOrder = 1001;
constexpr float kPopSoundStep = 0.05f;
constexpr int kComboTutorialValue = 2;
constexpr int kProgressTutorialLevel = 3;

// The result grows in proportion to the distance, at about 0.55 of it: a distance of 4 gives
// sqrt(19.6 * 16) = 17.7, and an eighth of that is 2.2.
float JumpPower(engine::Vec3 from, engine::Vec3 to) {
    float d = engine::Vec3::Distance(from, to);
    return std::sqrt(19.6f * d * d) * 0.5f * 0.25f;
}
}  // namespace

int Shooter::DoFall(engine::GameObject* go, float fallRatio, float) {
    BallObject* ball = go ? go->GetComponent<BallObject>() : nullptr;
    if (!ball) return 0;
    const float barMax = m_bombProgress ? m_bombProgress->maxValue : launcher_scene::kBombBarMax;
    // Only an ordinary shot's bubbles fly into the bar; a booster's would be counted for nothing
    // and, while another batch is on its way, carried into the bar with it.
    DropShare drop;
    // The cap stops the count at a full bar: with a maximum of 30 and a count of 28, a fall of
    // five raises the count twice and the other three bubbles carry a default share.
    if (MainModel::attempt.bulletType == kBulletNormal && dropBallCount < barMax) {
        ++dropBallCount;
        drop = dropsOnTheWay_.share;
    }
    const int bonus = MainModel::attempt.bonusScore;

    ball->SetPopped(true);
    go->set_layer(engine::kIgnoreRaycastLayer);
    if (ball->m_spriteRenderer) ball->m_spriteRenderer->sortingOrder = kFallOrder;
    // Ends any tween still moving this bubble, such as the punch from a landing, which would
    // otherwise fight the jump for its position.
    engine::DOKill(go->transform());
    if (ball->colorIndex == MainModel::player.playerQuestType && ball->colorIndex <= 5)
        ++MainModel::attempt.totalQuestProgressCount;

    const engine::Vec3 from = go->transform().position();
    // With the -2 that DropPhases passes, the bubble lands 0.5 to 3.5 to the left of its start:
    // from x = 1 it comes down between -2.5 and 0.5. A ratio of 4 or more is replaced by -4. The
    // height follows the launcher, not the bubble.
    const engine::Vec3 target{
        from.x + (fallRatio < 4 ? fallRatio : -4.f) + engine::Random::Range(-1.5f, 1.5f),
        transform().position().y + engine::Random::Range(-0.25f, 0.75f), 0};
    const float power = JumpPower(from, target);
    if (auto* captive = go->GetComponent<RescueGirlObject>()) {
        engine::Transform* cheer =
            ball->x < kCaptiveLeftColumns ? rescueGirlCheerLeftPositiopn : rescueGirlCheerRightPosition;
        captive->IsRescued(cheer, power);
        GameController::TrackingRescuedGirl(ball->colorIndex);
        return bonus;
    }
    FallInto(go, ball, target, power, std::move(drop));
    return bonus;
}

// Chains the jump, the bounce, the fade and the choice of ending through callbacks. The kind of
// shot is noted at the start because a fall takes at least 0.9 seconds while DropPhases waits only
// 0.8, so the bullet type may have changed by the landing.
void Shooter::FallInto(engine::GameObject* go, BallObject* ball, engine::Vec3 target, float jumpPower,
                       DropShare drop) {
    engine::Ref<Shooter> self(this);
    engine::Ref<engine::GameObject> ref(go);
    engine::Ref<BallObject> ballRef(ball);
    const bool ordinaryShot = MainModel::attempt.bulletType == kBulletNormal;
    engine::DOJump(go->transform(), target, jumpPower, 1, kFallSeconds)
        .SetEase(engine::Ease::Linear)
        .SetDelay(engine::Random::Range(0.f, 0.08f))
        .OnComplete([self, ref, ballRef, ordinaryShot, drop] {
            if (!ref || !ballRef) return;
            BoardSound::Play("bubble_fall");
            ImpactEffects::Bounce(ref->transform(), kFallBounceSeconds);
            engine::TweenRef fade;
            if (ballRef->m_spriteRenderer)
                fade = engine::DOFade(*ballRef->m_spriteRenderer, 0, kFallFadeSeconds);
            auto done = [self, ref, ballRef, ordinaryShot, drop] {
                if (!ref || !ballRef) return;
                ballRef->DoSnap(MainModel::attempt.bonusScore, -1);
                if (auto* key = ref->GetComponent<KeyObject>()) {
                    key->OnShoot(MainModel::attempt.bonusScore);
                    engine::Destroy(ref.get());
                    return;
                }
                Shooter* s = self.get();
                // The test looks at the slider, not at dropBallCount, so bubbles beyond the cap
                // can still fly while the slider lags behind the count.
                if (s && ordinaryShot && s->m_bombProgress && s->m_btnBomb &&
                    s->m_bombProgress->value() < s->m_bombProgress->maxValue &&
                    !MainModel::attempt.boosterLock[Booster::Bomb]) {
                    s->FlyToBombButton(ref.get(), ballRef.get(), drop);
                    return;
                }
                engine::Destroy(ref.get());
            };
            if (fade)
                fade.SetEase(engine::Ease::InSine)
                    .SetDelay(engine::Random::Range(0.f, 0.02f))
                    .OnComplete(done);
            else
                done();
        });
}

void Shooter::FlyToBombButton(engine::GameObject* go, BallObject* ball, DropShare drop) {
    ball->OnTrailActive(true);
    if (ball->m_spriteRenderer) {
        ball->m_spriteRenderer->sortingOrder = kFlyOrder;
        // FallInto has just faded the sprite to 0, so without this the flight would be invisible.
        ball->m_spriteRenderer->color.a = 1;
    }
    engine::Ref<Shooter> self(this);
    engine::Ref<engine::GameObject> ref(go);
    engine::DOScale(go->transform(), 0.5f, kFlyToButtonSeconds).SetEase(engine::Ease::OutCirc);
    engine::DOMove(go->transform(), m_btnBomb->transform().position(), kFlyToButtonSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, ref, drop] {
            if (ref) engine::Destroy(ref.get());
            Shooter* s = self.get();
            if (!s || !s->m_bombProgress) return;
            BoardSound::Play("common_fill");
            // Heads for the whole count, not one more: if the count went from 5 to 15, the first
            // bubble to arrive already sends the slider towards 15. The callback holds its own
            // copy of drop, so that copy lives until the slider has finished.
            engine::DOValue(*s->m_bombProgress, static_cast<float>(s->dropBallCount),
                            launcher_scene::kSmoothTime)
                .SetEase(engine::Ease::InQuint)
                .OnComplete([self, drop] {
                    Shooter* s = self.get();
                    if (!s || !s->m_bombProgress) return;
                    // Several bubbles of a batch can end their tweens at the full count. The first
                    // charges the bomb and pushes the count past the maximum, for example from 30
                    // to 31, so the equality fails for the rest.
                    if (s->dropBallCount == static_cast<int>(s->m_bombProgress->maxValue)) {
                        s->AddBombProgress();
                        ++s->dropBallCount;
                    }
                });
            if (MainModel::attempt.newProgressItemLevel && s->currentLevel == kProgressTutorialLevel) {
                GameController::OnTutorialItemLevel();
                MainModel::attempt.newProgressItemLevel = false;
            }
        });
}

void Shooter::CheckCloudFloating(engine::GameObject* goObj) {
    BallObject* ball = goObj ? goObj->GetComponent<BallObject>() : nullptr;
    if (ball) CheckCloudsAround(ball->GetNeighborList());
}

// A cloud bursts when it has no live neighbour left. Another cloud counts as a neighbour, so two
// clouds touching only each other both stay.
void Shooter::CheckCloudsAround(const std::vector<TilePtr>& neighbours) {
    for (const TilePtr& tile : neighbours) {
        BallObject* k = tile ? tile->GetBallObj() : nullptr;
        if (!k || !k->isCloudFloating() || k->IsRemoved()) continue;
        int holding = 0;
        for (const TilePtr& around : k->GetNeighborList()) {
            BallObject* n = around ? around->GetBallObj() : nullptr;
            if (n && !n->IsRemoved()) ++holding;
        }
        if (holding > 0) continue;
        k->OnShoot(score);
        k->StartPopCloudSfx();
        k->SetRemoved(true);
        engine::Destroy(&k->gameObject());
    }
}

// Runs beside PopPhase and stops when that clears isSnapping. The flag is tested after each wait,
// so the loop may linger up to 0.05 seconds without another sound.
engine::Routine Shooter::PlayBallSnapSound() {
    isSnapping = true;
    while (isSnapping) {
        BoardSound::Play("bubble_pop1");
        co_await engine::WaitForSeconds(kPopSoundStep);
    }
}

// Needs at least one word, which DisplayPraise checks: with none the deck would stay empty and
// back() would be undefined.
int Shooter::NextPraiseIndex() {
    const int n = static_cast<int>(m_praiseTexts.size());
    if (praiseDeck_.empty()) {
        // A fresh shuffle of every word: each shows once before any repeats, and a new round
        // never opens with the word that closed the last one.
        for (int i = 0; i < n; ++i) praiseDeck_.push_back(i);
        for (int i = n - 1; i > 0; --i)
            std::swap(praiseDeck_[i], praiseDeck_[engine::Random::cosmetic().Range(0, i + 1)]);
        // Words are drawn from the back, so the back opens the round. With a last word of 2 and a
        // deck of 0, 3, 1, 2 the swap gives 2, 3, 1, 0, and 0 comes first.
        if (n > 1 && praiseDeck_.back() == lastPraise_) std::swap(praiseDeck_.front(), praiseDeck_.back());
    }
    lastPraise_ = praiseDeck_.back();
    praiseDeck_.pop_back();
    return lastPraise_;
}

void Shooter::DisplayPraise(engine::Vec3 pos) {
    if (!m_comboPraise || m_praiseTexts.empty()) return;
    m_comboPraise->text = PraiseCaption(m_praiseTexts[NextPraiseIndex()]);
    engine::Vec3 at = pos;
    bool moved = false;
    // Near a side the caption shifts two units inwards and two down: (-4.5, 3) becomes (-2.5, 1).
    if (at.x <= -4) {
        at.x += 2;
        at.y -= 2;
        moved = true;
    }
    if (at.x >= 4) {
        at.x -= 2;
        at.y -= 2;
        moved = true;
    }
    if (moved) at.z = 0;
    at = PraiseSpot(at, m_comboPraise->text, m_comboPraise->characterSize, launcher_scene::kPraiseTopY,
                    launcher_scene::kPraiseHalfWidth);
    engine::Transform& t = m_comboPraise->transform();
    // A praise cut short leaves the caption part scaled, raised or faded, so its tweens must end
    // before position, scale and alpha are set again.
    praiseSequence_.Kill();
    engine::DOKill(t);
    t.set_position(at);
    t.set_localScale({1, 1, 1});
    m_comboPraise->color.a = 0;
    auto seq = engine::DOTween::Sequence();
    seq.Append(engine::DOPunchScale(t, {1, 1, 1}, 0.5f).SetEase(engine::Ease::OutCubic));
    seq.Append(engine::DOFade(*m_comboPraise, 1, 0.5f).SetEase(engine::Ease::OutCubic));
    seq.Join(engine::DOMoveY(t, at.y + launcher_scene::kPraiseRise, 0.5f).SetEase(engine::Ease::OutCubic));
    seq.Append(engine::DOFade(*m_comboPraise, 0, 0.5f).SetEase(engine::Ease::OutCubic));
    seq.SetTarget(&m_comboPraise->gameObject());
    praiseSequence_ = seq;
}

// Called when the slider tween started by a match has ended. Below 2 there is no combo to show,
// and a miss puts an unfilled bar back to 0.
void Shooter::AddBeamProgress() {
    if (!m_beamProgress || m_beamProgress->value() < 2 || MainModel::attempt.boosterLock[Booster::Beam])
        return;
    const int value = static_cast<int>(m_beamProgress->value());
    if (MainModel::attempt.newProgressItemLevel && value == kComboTutorialValue && !comboTutorialShown) {
        comboTutorialShown = true;
        GameController::OnTutorialItemLevel();
    }
    if (m_comboCount) {
        m_comboCount->text = "Combo\nx" + std::to_string(value);
        engine::Transform& label = m_comboCount->transform();
        comboSequence_.Kill();
        auto seq = engine::DOTween::Sequence();
        seq.Append(engine::DOLocalMoveY(label, 200, 0.7f).SetEase(engine::Ease::Linear));
        seq.AppendInterval(0.5f);
        seq.Append(engine::DOLocalMoveY(label, 0, 0.4f));
        comboSequence_ = seq;
    }
    if (value == static_cast<int>(launcher_scene::kBeamBarMax)) {
        // With the level already complete the hint is held back and its flag stays set; the beam
        // is charged all the same.
        const bool complete = MainModel::attempt.levelResult && MainModel::attempt.levelResult->isComplete;
        if (MainModel::attempt.newProgressItemLevel && !complete) {
            MainModel::attempt.newProgressItemLevel = false;
            GameController::OnTutorialItemLevel();
        }
        BoardSound::Play("charging_Booster_max");
        MainModel::attempt.beamReady = true;
        GameController::OnUpdateSpecialBulletPool();
        GameController::DisplaySpecialNoti();
    }
}

// Does nothing unless the slider stands exactly on the full value, so the call belongs after its
// tween has ended, not at the moment the last bubble is counted.
void Shooter::AddBombProgress() {
    if (!m_bombProgress || m_bombProgress->value() != launcher_scene::kBombBarMax) return;
    MainModel::attempt.bombReady = true;
    GameController::OnUpdateSpecialBulletPool();
    GameController::DisplaySpecialNoti();
}

}  // namespace hexpop

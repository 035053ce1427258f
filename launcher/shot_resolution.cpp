// Shot resolution: one timed routine per shot, phases in order —
//   A wait a frame · B landing (by bullet kind) · C rainbow range · D popping the cluster ·
//   E settle · F pushed-off bubbles · G hanging bubbles · end of shot.

#include <algorithm>
#include <cmath>

#include "board/ball_object.h"
#include "board/beam_object.h"
#include "board/bomb_object.h"
#include "board/duo_object.h"
#include "board/floating_check.h"
#include "board/hex_grid_layout.h"
#include "board/impact_effects.h"
#include "board/lightning_object.h"
#include "board/rainbow_object.h"
#include "hubs/game_controller.h"
#include "launcher/launcher_scene_data.h"
#include "launcher/shooter.h"
#include "model/booster_flags.h"
#include "model/main_model.h"
#include "model/remote_config.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/ui_tweens.h"
#include "services/board_sound.h"
#include "services/booster_tracking.h"

namespace hexpop {

namespace {

// Each shot is resolved by one routine: CheckSurround waits a frame, handles the landing by bullet
// kind, awaits the pops and ends in DropPhases. The steps run in turn because each changes the
// board that the next one searches, so the grid is refreshed before the landing and again before
// the search for hanging bubbles. The cells noted while firing, flightCell_ and ghostCell_, tell
// the landing where the bullet belongs. Falls are only started here; their tweens run on by
// themselves and may outlast the shot.
constexpr float kPopWait = 0.015f;
constexpr float kPopWaitShrink = 0.0005f;
constexpr int kPopShrinkFrom = 15;
constexpr float kSettleWait = 0.1f;
constexpr float kHangingFallWait = 0.8f;
constexpr int kMatchSize = 3;

bool BarFull(const engine::Slider* bar) { return bar && std::abs(bar->value() - bar->maxValue) < 1e-4f; }

/// Rounded drop bar value, halves to even.
int RoundedBar(const engine::Slider* bar) { return bar ? static_cast<int>(std::nearbyint(bar->value())) : 0; }

}  // namespace

// While counted bubbles are still on their way the slider lags, and reading it would lose them:
// with a count of 12 and a slider at 8, the next batch goes on from 12. The hanging phase can
// begin 0.1 seconds after the pushed-off one, well inside a fall.
void Shooter::StartDropBatch() {
    if (!dropsOnTheWay_.any()) dropBallCount = RoundedBar(m_bombProgress);
}

// Looks up the board's top child once and keeps it. The result is null when there is no board or
// no such child, and it is passed to both floating searches.
engine::Transform* Shooter::DropParent() {
    if (!m_topBorder)
        if (HexGridLayout* board = HexGridLayout::Current())
            if (engine::Transform* top = board->transform().Find("top")) m_topBorder = &top->gameObject();
    engine::GameObject* top = m_topBorder.get();
    return top ? top->transform().parent() : nullptr;
}

// A stored move is spent only if the shot was not covered otherwise: by a ready charge, an
// unlimited booster or one listed in boostedItem. The ready flag must still stand here, so
// CheckSurround clears bombReady and beamReady after this call.
void Shooter::ConsumeBooster(Booster booster) {
    const bool* ready = BoosterReady(booster);
    const bool* unlimited = BoosterUnlimited(booster);
    const std::vector<Booster>& armed = MainModel::attempt.boostedItem;
    const bool armedCharge = std::find(armed.begin(), armed.end(), booster) != armed.end();
    if (!(ready && *ready) && !(unlimited && *unlimited) && !armedCharge)
        MainModel::UpdateSpecialMoves(booster, 0, -1);
    if (MainModel::attempt.boosted[booster]) {
        GameController::UpdateBoosterSpecialMoves(booster, false);
        MainModel::ClearBoostedItems();
    }
}

// Hands over the running total, not the rise since the last report. The reset after the hanging
// phase keeps the closing call of the shot from reporting the same bubbles again.
void Shooter::QuestReport(bool reset) {
    if (MainModel::player.playerQuestProgress <= 2 && MainModel::attempt.totalQuestProgressCount > 0 &&
        currentLevel >= RemoteConfig::values.levelBackToMain && canStartQuest) {
        GameController::TrackingQuestProgress(MainModel::attempt.totalQuestProgressCount);
        if (reset) MainModel::attempt.totalQuestProgressCount = 0;
    }
}

engine::Routine Shooter::CheckSurround(engine::Ref<engine::GameObject> b) {
    // Phase A. No other shot is fired while this one flies: the count is this shot's.
    co_await engine::NextFrame();
    const int shot = shootCount;
    // Phase B: landing.
    GameController::UpdateGridLayout();
    const int type = MainModel::attempt.bulletType;
    const int level = currentLevel;
    // A bullet that is gone (nothing to land) still ends the shot, so play goes on.
    if (b) {
        const engine::Vec3 pos = b->transform().position();
        BallObject* ball = BallObject::Of(b.get());
        if (type == kBulletBomb) {
            onStreak = true;
            ConsumeBooster(Booster::Bomb);
            MainModel::attempt.bombReady = false;
            MainModel::attempt.bombShowNoti = false;
            DisplayPraise(pos);
            OnImpact(ball, kBulletBomb);
            if (auto* bomb = b->GetComponent<BombObject>()) {
                // The returned range is not needed here; the call is made for its effect on the
                // bomb and so has to come before OnShoot.
                if (flightCell_) bomb->BlastRange(flightCell_->x, flightCell_->y);
                bomb->OnShoot(score);
            }
            // Counted once the blast is done: recomputing its range at landing starts the count again.
            if (MainModel::player.playerQuestType == kQuestBombShots)
                ++MainModel::attempt.totalQuestProgressCount;
            BoosterTracking::Use(Booster::Bomb, level, reportedUses[Booster::Bomb]);
        } else if (type == kBulletRainbow) {
            onStreak = true;
            ConsumeBooster(Booster::Rainbow);
            DisplayPraise(pos);
            OnImpact(ball, kBulletRainbow);
            std::vector<TilePtr> range;
            if (auto* rainbow = b->GetComponent<RainbowObject>()) {
                // Here the returned range is kept, because the rainbow itself is destroyed before
                // RainbowPhase works through the tiles.
                if (flightCell_) range = rainbow->BlastRange(flightCell_->x, flightCell_->y);
                rainbow->OnShoot(score);
            }
            engine::DOKill(b->transform());
            engine::Destroy(b.get());
            BoardSound::Play("item_rainbow_paint");
            co_await RainbowPhase(std::move(range));
            BoosterTracking::Use(Booster::Rainbow, level, reportedUses[Booster::Rainbow]);
        } else if (type == kBulletLightning) {
            onStreak = true;
            ConsumeBooster(Booster::Lightning);
            DisplayPraise(pos);
            OnImpact(ball, kBulletLightning);
            if (auto* lightning = b->GetComponent<LightningObject>()) {
                if (flightCell_) lightning->BlastRange(flightCell_->x, flightCell_->y);
                lightning->OnShoot(score);
            }
            BoosterTracking::Use(Booster::Lightning, level, reportedUses[Booster::Lightning]);
        } else if (type == kBulletBeam) {
            // This branch leaves onStreak as it was: a beam neither starts nor breaks a streak.
            if (MainModel::player.playerQuestType == kQuestBeamShots)
                ++MainModel::attempt.totalQuestProgressCount;
            ConsumeBooster(Booster::Beam);
            OnImpact(ball, kBulletBeam);
            if (auto* beam = b->GetComponent<BeamObject>()) beam->OnShoot(score);
            MainModel::attempt.beamReady = false;
            MainModel::attempt.beamShowNoti = false;
            BoosterTracking::Use(Booster::Beam, level, reportedUses[Booster::Beam]);
            if (b) engine::Destroy(b.get());
        } else if (ball) {
            const int c = ball->colorIndex;
            OnImpact(ball, kBulletNormal);
            BallObject* g = BallObject::Of(ghostCell_.get());
            const bool onGhost = g && g->IsPhasedOutGhost();
            bool forceFall = false;
            // With a ghost in the cell the search starts from the ghost and also gets the bullet,
            // which SetPosition has not given a cell. FindCluster may raise forceFall, which lets
            // a cluster of fewer than three pop.
            std::deque<engine::GameObject*> cluster =
                onGhost ? MainModel::FindClusterForGhost(&g->gameObject(), b.get(), true, true, false)
                        : MainModel::FindCluster(b.get(), true, true, false, forceFall);
            if (forceFall || static_cast<int>(cluster.size()) >= kMatchSize) {
                DisplayPraise(pos);
                onStreak = true;
                // Each match adds one and a miss sets the bar to 0, until it is full: from then on
                // neither changes it, so the charge survives later misses.
                if (m_beamProgress && !BarFull(m_beamProgress) &&
                    !MainModel::attempt.boosterLock[Booster::Beam]) {
                    engine::Ref<Shooter> self(this);
                    engine::DOValue(*m_beamProgress, m_beamProgress->value() + 1, launcher_scene::kSmoothTime)
                        .SetEase(engine::Ease::InQuint)
                        .OnComplete([self] {
                            if (self) self->AddBeamProgress();
                        });
                }
                // Started before PopPhase, which clears isSnapping at its end; the other way round
                // the loop would set the flag again and never stop.
                snapSoundRoutine_ = StartRoutine(PlayBallSnapSound());
                co_await PopPhase(std::move(cluster), c);
            } else {
                if (onGhost) {
                    // The bullet takes the ghost's cell.
                    g->SetRemoved(true);
                    engine::Destroy(&g->gameObject());
                    ghostCell_ = {};
                    if (flightCell_ && flightCell_->go()) {
                        ball->x = flightCell_->x;
                        ball->y = flightCell_->y;
                        ball->OnTrailActive(false);
                        b->set_name(kLevelBallName);
                        b->set_layer(0);
                        b->transform().SetParent(&flightCell_->go()->transform(), true);
                        GameController::UpdateGridLayout();  // its neighbours, for a black hole beside it
                    }
                }
                // Breaking wood in OnImpact marks the bullet removed; such a bullet pops instead
                // of staying on the board.
                if (ball->IsRemoved()) {
                    ball->StartPopSfx(0);
                    engine::Destroy(b.get());
                } else {
                    ball->SnapBlackHoleBall();
                }
                onStreak = false;
                if (m_beamProgress && !BarFull(m_beamProgress)) m_beamProgress->set_value(0);
            }
        }
    }
    co_await DropPhases(shot);
}

// Works through the range one tile at a time. Wood is left to DoSnap, which can mark it removed,
// while other bubbles are marked before DoSnap and destroyed after it.
engine::Routine Shooter::RainbowPhase(std::vector<TilePtr> range) {
    for (const TilePtr& tile : range) {
        BallObject* r = tile ? tile->GetBallObj() : nullptr;
        if (!r || r->IsRemoved()) continue;
        const bool wood = r->isWood();
        if (!wood) {
            engine::DOKill(r->transform());
            r->SetRemoved(true);
            r->SetPopped(true);
        }
        if (engine::GameObject* glow = r->gameObject().FindChild("GlowRainbow")) {
            // Moved to the bubble's own parent so that the glow outlives the bubble.
            glow->transform().SetParent(r->transform().parent(), true);
            glow->SetActive(true);
        }
        r->DoSnap(score, -1);
        GameController::UpdateScore(score);
        engine::GameObject* go = &r->gameObject();
        if (!wood) engine::Destroy(go);
        CheckCloudFloating(go);
        co_await engine::WaitForSeconds(kPopWait);
    }
}

// Each step looks at the clouds around the previous pop, not the current one, so one more check
// follows the loop for the last bubble.
engine::Routine Shooter::PopPhase(std::deque<engine::GameObject*> cluster, int c) {
    float popWait = kPopWait;
    int pops = 0;
    // The bubble popped last is gone by the next step: keep its neighbour cells.
    std::vector<TilePtr> lastNeighbours;
    // Objects may be destroyed by earlier pops (a two-colour bubble, a cloud): hold weak refs.
    std::vector<engine::Ref<engine::GameObject>> queue(cluster.begin(), cluster.end());
    for (auto& entry : queue) {
        engine::GameObject* o = entry.get();
        if (!o) continue;
        BallObject* p = BallObject::Of(o);
        if (!p) continue;
        if (pops > 0) CheckCloudsAround(lastNeighbours);
        ++pops;
        auto* duo = o->GetComponent<DuoObject>();
        // Taken before DoSnap, and numColor is read again after it: a bubble at 2 is not marked
        // removed, and if DoSnap brings it to 1 it is not destroyed either. A bubble at 1 is
        // marked, and goes once the number is 0.
        const bool duoKeeps = p->isDuo() && duo && duo->numColor > 1;
        if (!duoKeeps) {
            engine::DOKill(o->transform());
            p->SetRemoved(true);
        }
        p->SetPopped(true);
        if (p->isBubbleSoap())
            p->StartPopBubbleSfx();
        else
            p->StartPopSfx(0);
        p->SnapFrozenBall(c);
        if (p->isPlusBall() || p->isMinusBall() || p->isPaint()) p->OnShoot(score);
        p->DoSnap(score, c);
        if (p->colorIndex == MainModel::player.playerQuestType) ++MainModel::attempt.totalQuestProgressCount;
        GameController::UpdateScore(score);
        if (!(p->isDuo() && duo && duo->numColor > 0)) engine::Destroy(o);
        lastNeighbours = p->GetNeighborList();
        // The 15th pop waits 0.0145 seconds, the 16th 0.014, and by about the 44th the wait is
        // down to zero; max keeps it from going negative.
        if (pops >= kPopShrinkFrom) popWait = std::max(0.f, popWait - kPopWaitShrink);
        co_await engine::WaitForSeconds(popWait);
    }
    if (pops > 0) CheckCloudsAround(lastNeighbours);
    isSnapping = false;
    // One is taken off whatever was counted, so a count of four becomes three, and zero stays
    // zero.
    if (MainModel::attempt.totalQuestProgressCount > 0) --MainModel::attempt.totalQuestProgressCount;
}

// The number of moves left is copied before the first wait, so OnShootFinished gets the value that
// held when the drops began.
engine::Routine Shooter::DropPhases(int shot) {
    // Phase E.
    const int movesLeft = MainModel::attempt.bulletPool;
    co_await engine::WaitForSeconds(kSettleWait);

    // Phase F: bubbles pushed off by soap and clouds.
    std::deque<engine::GameObject*> floated =
        BoardFloating::CheckCloudFloatingCluster(HexGridLayout::CurrentGrid(), DropParent());
    if (!floated.empty()) {
        int bonus = 0;
        StartDropBatch();
        const float step = static_cast<float>(floated.size()) / 15.f;
        std::vector<engine::Ref<engine::GameObject>> batch(floated.begin(), floated.end());
        for (auto& entry : batch) {
            engine::GameObject* o = entry.get();
            BallObject* ball = BallObject::Of(o);
            if (!ball) continue;
            // Soap bursts where it is and adds nothing to the bonus; other bubbles fall.
            if (ball->isBubbleSoap()) {
                ball->OnShoot(score);
                ball->StartPopBubbleSfx();
                engine::Destroy(o);
            } else {
                bonus += DoFall(o, -2, step);
            }
        }
        QuestReport(false);
        GameController::UpdateScore(bonus);
        co_await engine::WaitForSeconds(kSettleWait);
    }

    // Phase G: bubbles left hanging.
    GameController::UpdateGridLayout();
    std::deque<engine::GameObject*> falling =
        BoardFloating::CheckFloatingCluster(HexGridLayout::CurrentGrid(), DropParent());
    if (!falling.empty()) {
        int bonus = 0;
        StartDropBatch();
        const float step = static_cast<float>(falling.size()) / 15.f;
        // A big fall rises in pitch as it goes.
        if (static_cast<int>(falling.size()) >= ImpactEffects::kBigFall) BoardSound::Play("bubble_fall_big");
        std::vector<engine::Ref<engine::GameObject>> batch(falling.begin(), falling.end());
        for (auto& entry : batch)
            if (engine::GameObject* o = entry.get()) bonus += DoFall(o, -2, step);
        QuestReport(true);
        // Shorter than the 0.9 seconds of a fall, so bubbles may still be in the air when the shot
        // closes; FallInto and StartDropBatch allow for that.
        co_await engine::WaitForSeconds(kHangingFallWait);
        GameController::UpdateScore(bonus);
    }

    // End of the shot.
    if (resolvingShots_ > 0) --resolvingShots_;
    // Set before OnShootFinished, so whatever that call starts already sees this shot as finished.
    finishedShot = shot;
    GameController::OnUpdateSpecialBulletPool();
    GameController::OnShootFinished(movesLeft);
    QuestReport(false);
}

}  // namespace hexpop

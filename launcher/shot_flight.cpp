// Firing a shot: booking the move, the flight along the traced waypoints, settling into the
// predicted cell and the neighbours' reactions to the landing.

#include <numeric>

#include "board/ball_object.h"
#include "hubs/game_constant.h"
#include "hubs/game_controller.h"
#include "launcher/launcher_scene_data.h"
#include "launcher/shooter.h"
#include "model/main_model.h"
#include "model/reduced_motion.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/text_mesh.h"
#include "services/board_sound.h"

namespace hexpop {

// Firing books the shot, starts the flight and hands the result to CheckSurround; an empty bubble
// queue leaves everything as it was. Fire copies the traced hits and the landing cell, so
// MoveBullet and SetPosition do not depend on an aim that changes later. A beam skips the flight
// and goes straight to its resolution. Each exit of MoveBullet starts CheckSurround, even for a
// lost bullet, because the resolution lowers the resolvingShots_ count raised here. OnImpact is
// called from there, after the bullet has settled, and lets the neighbours react.
void Shooter::Fire() {
    if (bulletPoolObject.empty()) return;
    BoardSound::Play("bubble_shoot");
    MainModel::attempt.isShooting = true;
    ++resolvingShots_;
    // The streak flag comes from earlier shots: after two matches in a row the third shot is worth
    // three times BONUS_POINT, and after a miss the next is worth one.
    score = onStreak ? score + GameConstant::BONUS_POINT : GameConstant::BONUS_POINT;
    MainModel::attempt.bonusScore = GameConstant::SCORE_RATIO * score;
    flightHits_.assign(rays.begin(), rays.end());
    flightCell_ = predictPos;
    ghostCell_ = {};

    const int type = MainModel::attempt.bulletType;
    if (type == kBulletNormal) {
        MainModel::attempt.totalQuestProgressCount = 0;
        // Only the queue entry goes; unlike the booster branch, nothing is destroyed here.
        bulletPoolObject.erase(bulletPoolObject.begin());
    } else {
        // A booster shot costs a move too: the last queued bubble goes.
        if (engine::GameObject* last = bulletPoolObject.back().get()) engine::Destroy(last);
        bulletPoolObject.pop_back();
    }
    MainModel::attempt.bulletPool = static_cast<int>(bulletPoolObject.size());
    if (m_textAmmo) m_textAmmo->text = std::to_string(MainModel::attempt.bulletPool);
    if (type == kBulletBeam) {
        GameController::GetMovesLeft();
        StartRoutine(CheckSurround(bullet));  // the beam does not fly
        return;
    }
    GameController::GetMovesLeft();
    if (engine::GameObject* b = bullet.get()) {
        b->SetActive(true);
        b->transform().set_position(spawnPos);
    }
    StartRoutine(MoveBullet());
}

engine::Routine Shooter::MoveBullet() {
    engine::Ref<engine::GameObject> b = bullet;
    std::vector<AimHit> hits = flightHits_;
    TilePtr cell = flightCell_;
    if (!b || hits.empty() || !cell) {
        engine::Debug::LogError("Shooter: a shot was fired without a traced path; it lands nowhere");
        StartRoutine(CheckSurround(b));
        co_return;
    }
    std::vector<engine::Vec3> waypoints;
    float duration = 0;
    for (const AimHit& hit : hits) {
        waypoints.push_back({hit.point, 0});
        // Flight time follows path length: legs of 6 and 4 at speed 20 take 0.5 seconds. A speed
        // of 0 or less falls back to the default, which avoids dividing by zero.
        duration += hit.distance / (speed > 0 ? speed : launcher_scene::kBulletSpeed);
    }
    // The trace ends where the bullet touches, but the flight must end at the centre of the cell.
    // The duration still comes from the traced legs.
    waypoints.back() = {CellCentre(*cell), 0};
    if (auto* ball = b->GetComponent<BallObject>()) ball->OnTrailActive(true);

    engine::TweenRef flight =
        engine::DOPath(b->transform(), waypoints, duration).SetEase(engine::Ease::Linear);
    // A bounce sound as the bullet passes each wall.
    std::vector<float> lengths;
    engine::Vec3 previous = b->transform().position();
    for (const engine::Vec3& w : waypoints) {
        lengths.push_back((lengths.empty() ? 0.f : lengths.back()) + engine::Vec3::Distance(previous, w));
        previous = w;
    }
    auto seq = engine::DOTween::Sequence();
    seq.Append(flight);
    // The last hit is the landing, so the loop stops before it. With running lengths 6 and 10 and
    // a duration of 0.5, a wall at 6 sounds at 0.3 seconds.
    for (std::size_t i = 0; i + 1 < hits.size(); ++i)
        if (hits[i].kind == AimHitKind::Wall && lengths.back() > 0)
            seq.InsertCallback(duration * lengths[i] / lengths.back(),
                               [] { BoardSound::Play("bubble_bounce"); });
    seq.SetTarget(b.get());
    co_await engine::WaitWhile([seq] { return seq.IsActive(); });
    if (!b) {
        StartRoutine(CheckSurround(b));
        co_return;
    }
    engine::DOKill(b->transform());
    b->transform().set_position({CellCentre(*cell), 0});
    // Has to run before CheckSurround, whose grid update and cluster search need the bullet to
    // have its cell already.
    SetPosition();
    StartRoutine(CheckSurround(b));
}

void Shooter::SetPosition() {
    engine::GameObject* b = bullet.get();
    TilePtr cell = flightCell_;
    if (!b || !cell || MainModel::attempt.bulletType == kBulletLightning) return;
    // CheckSurround later either starts the match from the ghost or removes it and gives the cell
    // to the bullet.
    if (BallObject* there = cell->GetBallObj()) {
        // A phased-out ghost keeps the cell until the shot's outcome is known.
        ghostCell_ = &there->gameObject();
        return;
    }
    ghostCell_ = {};
    auto* ball = b->GetComponent<BallObject>();
    if (!ball) return;
    ball->x = cell->x;
    ball->y = cell->y;
    ball->OnTrailActive(false);
    b->set_name(kLevelBallName);
    b->set_layer(0);
    b->transform().SetParent(&cell->go()->transform(), true);
}

void Shooter::OnImpact(BallObject* b, int bulletType) {
    BoardSound::Play("bubble_join");
    if (b) {
        const auto neighbours = b->GetNeighborList();
        const bool reducedMotion = ReducedMotion::IsOn();
        // The index doubles as the index into kHexDirection, so the neighbour list and that table
        // have to keep the same order.
        for (int direction = 0; direction < static_cast<int>(neighbours.size()) && direction < 6;
             ++direction) {
            const TilePtr& tile = neighbours[direction];
            BallObject* n = tile ? tile->GetBallObj() : nullptr;
            if (!n || n == b || n->IsRemoved()) continue;
            if (n->isCloudFloating()) {
                n->OnShoot(score);
                n->StartPopCloudSfx();
                n->SetRemoved(true);
                engine::Destroy(&n->gameObject());
                continue;
            }
            if (bulletType == kBulletNormal && n->isWood()) {
                n->DoSnap(score, -1);
                if (n->IsRemoved()) {
                    b->SetRemoved(true);  // the breaking wood takes the bullet with it
                    continue;
                }
            }
            // The ripple through the board is for show: reduced motion leaves it out.
            if (reducedMotion) continue;
            const engine::Vec2 punch = launcher_scene::kHexDirection[direction];
            engine::DOPunchPosition(n->transform(), {punch, 0}, 0.35f, 0, 0).SetEase(engine::Ease::Linear);
        }
    }
    GameController::OnImpact();
}

}  // namespace hexpop

/*
 * Predicts a shot by casting it segment by segment and then choosing the cell it lands in.
 * TraceAim mirrors x at each wall and casts again until something other than a wall is met; Land
 * then picks the snap rule by what that was. The grid is only read and nothing is kept between
 * calls. `valid` has to be checked before `cell` is used, and a beam leaves `cell` null even when
 * its aim is valid.
 */
#include "launcher/aim_trace.h"

#include <limits>

#include "board/ball_object.h"
#include "hubs/game_constant.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/physics2d.h"

namespace hexpop {

namespace {

AimHit Cast(engine::Vec2 origin, engine::Vec2 direction) {
    AimHit out;
    out.origin = origin;
    engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, direction);
    if (!hit) return out;  // kind Other, no object: nothing was hit
    engine::GameObject* go = hit.gameObject();
    out.point = hit.point;
    out.distance = hit.distance;
    out.object = go;
    // The names are tested ahead of the wall tag; anything else that is hit stays Other, which
    // ends a trace without a landing cell.
    if (go->name() == "top")
        out.kind = AimHitKind::Ceiling;
    else if (go->name() == kLevelBallName)
        out.kind = AimHitKind::Ball;
    else if (go->CompareTag(GameConstant::TAG_MAP_BORDER)) {
        out.kind = AimHitKind::Wall;
        out.rightWall = go->name() == "right";
    }
    return out;
}

/// The bubble a ball hit touched, when it sits on the grid.
const BallObject* HitBall(const AimHit& hit, const TileGrid& grid) {
    engine::GameObject* go = hit.object.get();
    const BallObject* b = go ? go->GetComponent<BallObject>() : nullptr;
    // A bubble whose coordinates have no cell in the grid is dropped, so nothing snaps next to it.
    if (!b || !CellAt(grid, b->x, b->y)) return nullptr;
    return b;
}

/// The landing cell for the last hit of a finished trace.
TilePtr Land(const AimHit& last, int bulletType, const TileGrid& grid) {
    if (last.kind == AimHitKind::Ceiling) return SnapAtCeiling(last.point, grid);
    if (last.kind != AimHitKind::Ball) return nullptr;
    const BallObject* b = HitBall(last, grid);
    if (!b) return nullptr;
    // Lightning settles nowhere: it strikes the row of the bubble it hits.
    if (bulletType == kBulletLightning) return CellAt(grid, b->x, b->y);
    return SnapAtBubble(*b, last.point, grid);
}

}  // namespace

bool IsFreeCell(const TilePtr& tile) {
    // A tile without its object has no position; refusing it here keeps CellCentre from
    // dereferencing null in the snap loops.
    if (!tile || !tile->go()) return false;
    BallObject* b = tile->GetBallObj();
    return !b || b->IsPhasedOutGhost();
}

engine::Vec2 CellCentre(const Tile& tile) { return tile.go()->transform().position().xy(); }

TilePtr SnapAtBubble(const BallObject& b, engine::Vec2 hitPoint, const TileGrid& grid) {
    TilePtr best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int direction = 0; direction < 4; ++direction) {
        MainModel::GridPoint p = MainModel::NeighbourInDirection(b.x, b.y, direction);
        TilePtr cell = CellAt(grid, p.x, p.y);
        if (!IsFreeCell(cell)) continue;
        // Squared distances keep the order of real ones without a root: 0.09 beats 0.25 just as
        // 0.3 beats 0.5.
        float d = (CellCentre(*cell) - hitPoint).SqrMagnitude();
        if (d < bestDistance) {  // strict: the earlier direction keeps a tie
            bestDistance = d;
            best = cell;
        }
    }
    return best;
}

TilePtr SnapAtCeiling(engine::Vec2 hitPoint, const TileGrid& grid) {
    // Has to come before grid[0], which does not exist in an empty grid.
    if (grid.empty()) return nullptr;
    TilePtr best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const TilePtr& cell : grid[0]) {
        if (!IsFreeCell(cell)) continue;
        float d = (CellCentre(*cell) - hitPoint).SqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = cell;
        }
    }
    return best;
}

AimPath TraceAim(engine::Vec2 origin, engine::Vec2 direction, int bulletType, const TileGrid& grid) {
    AimPath path;
    engine::Vec2 d = direction.Normalized();
    path.direction = d;
    if (d == engine::Vec2{}) return path;
    path.hits.push_back(Cast(origin, d));
    if (bulletType == kBulletBeam) {
        // The beam does not bounce and does not settle: any first hit aims it.
        path.valid = path.hits.back().object.get() != nullptr;
        return path;
    }
    int bounces = 0;
    while (path.hits.back().kind == AimHitKind::Wall) {
        // 64 wall hits are followed; the 65th ends the trace with `valid` still false and `cell`
        // null.
        if (++bounces > kMaxBounces) {
            engine::Debug::LogWarning("Shooter: aim path bounces without end; no valid aim");
            return path;
        }
        const AimHit& wall = path.hits.back();
        d.x = -d.x;
        // A ray starting exactly on the wall could hit it again. With walls at x = 3 and x = -3
        // the next rays start at 2.999 and -2.999. `wall` must not be used after the push_back
        // below, which may move the hits.
        engine::Vec2 start{wall.point.x + (wall.rightWall ? -kWallSkin : kWallSkin), wall.point.y};
        path.hits.push_back(Cast(start, d));
    }
    path.cell = Land(path.hits.back(), bulletType, grid);
    path.valid = path.cell != nullptr;
    return path;
}

}  // namespace hexpop

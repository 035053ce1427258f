#pragma once
// The launcher's path trace and snap rule as pure functions over the ray casts and the grid, so
// the launcher and the bot predict shots with the same code.
//
// A trace casts from the launch point, bounces off the side walls (tag "map-border", the right one
// named "right") by mirroring x, and ends at the ceiling ("top") or at a bubble ("level-ball").
// It is valid only when it ends there and the snap rule finds a free cell: a ray into nothing, a
// bubble whose lower and side cells are all taken, or a full row 0 give no valid aim.

#include <optional>
#include <vector>

#include "board/booster_range.h"
#include "board/tile.h"
#include "hubs/booster.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace engine {
class GameObject;
}

namespace hexpop {

class BallObject;

enum class AimHitKind { Wall, Ceiling, Ball, Other };

/// One traced segment: the ray's start and what it hit.
struct AimHit {
    engine::Vec2 origin;
    engine::Vec2 point;
    float distance = 0;
    AimHitKind kind = AimHitKind::Other;
    bool rightWall = false;
    engine::Ref<engine::GameObject> object;  ///< the hit collider's object
};

struct AimPath {
    std::vector<AimHit> hits;  ///< one per segment, in order
    TilePtr cell;              ///< the landing cell (lightning: the cell it strikes)
    engine::Vec2 direction;    ///< the first ray's direction (the beam's)
    bool valid = false;
};

/// Bullet kinds (MainModel::attempt.bulletType).
inline constexpr int kBulletNormal = 0, kBulletBomb = 1, kBulletRainbow = 2, kBulletLightning = 3,
                     kBulletBeam = 4;
/// The bullet kind of a booster: its table row after the ordinary bullet.
constexpr int BulletTypeOf(Booster b) { return kBulletBomb + static_cast<int>(Index(b)); }
/// The booster of a bullet kind; nothing for the ordinary bullet.
constexpr std::optional<Booster> BoosterOfBullet(int type) {
    if (type < kBulletBomb || type >= kBulletBomb + static_cast<int>(kBoosterCount)) return std::nullopt;
    return static_cast<Booster>(type - kBulletBomb);
}
static_assert(BulletTypeOf(Booster::Rainbow) == kBulletRainbow && BulletTypeOf(Booster::Beam) == kBulletBeam);
/// Bounces after which a trace gives up (the fan keeps real paths far below it).
inline constexpr int kMaxBounces = 64;
/// How far a bounced ray starts off the wall.
inline constexpr float kWallSkin = 0.001f;

/// Traces a shot of `bulletType` from `origin` along `direction` over `grid`.
AimPath TraceAim(engine::Vec2 origin, engine::Vec2 direction, int bulletType, const TileGrid& grid);

/// A cell a bullet may settle in: on the grid and empty, or holding a phased-out ghost.
bool IsFreeCell(const TilePtr& tile);
/// World centre of a cell.
engine::Vec2 CellCentre(const Tile& tile);
/// Snap next to bubble `b` hit at `hitPoint`: the free cell of directions 0–3 (right, left, lower
/// right, lower left) nearest the hit point, the earlier direction on ties; null when none is free.
TilePtr SnapAtBubble(const BallObject& b, engine::Vec2 hitPoint, const TileGrid& grid);
/// Snap at the ceiling: the free row-0 cell nearest the hit point, the lowest column on ties.
TilePtr SnapAtCeiling(engine::Vec2 hitPoint, const TileGrid& grid);

}  // namespace hexpop

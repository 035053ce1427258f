// Aiming: the path trace with wall bounces, the snap rules at a bubble and at the ceiling, the
// booster previews and the cell highlights.

#include "board/ball_object.h"
#include "board/beam_object.h"
#include "board/bomb_object.h"
#include "board/hex_grid_layout.h"
#include "board/lightning_object.h"
#include "board/rainbow_object.h"
#include "hubs/game_controller.h"
#include "launcher/aim_geometry.h"
#include "launcher/shooter.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite_renderer.h"

namespace hexpop {

namespace {
constexpr float kLandingCellAlpha = 1.f;

template <typename T>
T* LoadedBooster(const engine::Ref<engine::GameObject>& bullet) {
    engine::GameObject* go = bullet.get();
    return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace

void Shooter::DrawPoints() {
    if ((aim - oldAim).SqrMagnitude() < kSameAimSqr) {
        Render();
        return;
    }
    const TileGrid& grid = HexGridLayout::CurrentGrid();
    const int type = MainModel::attempt.bulletType;
    AimPath path = TraceAim(spawnPos.xy(), aim.xy(), type, grid);
    rays.assign(path.hits.begin(), path.hits.end());
    if (!path.valid) {
        // No cell to fire into: hide the aim; releasing now does not fire.
        ClearAim();
        oldAim = aim;
        return;
    }
    const AimHit& last = rays.back();
    if (last.kind == AimHitKind::Ceiling)
        GetTopPosition(last);
    else if (last.kind == AimHitKind::Ball)
        GetPredictPosition(last);
    if (type == kBulletBeam) DisplayBeamBullet(spawnPos.xy(), path.direction);
    if (type == kBulletNormal && predictPos && !PreviewHolds(predictPos->x, predictPos->y)) {
        // An ordinary bullet lights the one cell it will settle in, in its own colour.
        ClearHighlights();
        const TilePtr cell = predictPos;
        ShowPreview({cell}, cell->x, cell->y);
        if (engine::SpriteRenderer* highlight = cell->sprite())
            highlight->color = {bulletColor.r, bulletColor.g, bulletColor.b, kLandingCellAlpha};
    }
    if (type != kBulletBeam && !predictPos) {  // the snap found nothing after all
        ClearAim();
        oldAim = aim;
        return;
    }
    Render();
}

void Shooter::GetTopPosition(const AimHit& hit) {
    const TileGrid& grid = HexGridLayout::CurrentGrid();
    predictPos = SnapAtCeiling(hit.point, grid);
    if (!predictPos) return;
    switch (MainModel::attempt.bulletType) {
        case kBulletLightning:
            DisplayLightningBullet(predictPos->x, predictPos->y);
            break;
        case kBulletRainbow:
            DisplayRainbowBullet(predictPos->x, predictPos->y);
            break;
        case kBulletBomb:
            DisplayBombBullet(predictPos->x, predictPos->y);
            break;
        default:
            break;
    }
}

void Shooter::GetPredictPosition(const AimHit& hit) {
    const TileGrid& grid = HexGridLayout::CurrentGrid();
    engine::GameObject* go = hit.object.get();
    BallObject* b = go ? go->GetComponent<BallObject>() : nullptr;
    if (!b || !CellAt(grid, b->x, b->y)) {
        predictPos.reset();
        return;
    }
    const int type = MainModel::attempt.bulletType;
    if (type == kBulletLightning) {
        // Lightning settles nowhere: it strikes the row of the bubble it hits.
        predictPos = DisplayLightningBullet(b->x, b->y);
        return;
    }
    predictPos = SnapAtBubble(*b, hit.point, grid);
    if (!predictPos) return;
    if (type == kBulletRainbow) DisplayRainbowBullet(predictPos->x, predictPos->y);
    if (type == kBulletBomb) DisplayBombBullet(predictPos->x, predictPos->y);
}

// Each preview hides the highlights of the previous one. The whole-board ClearGridLayout (which
// also refreshes every bubble's look) runs once when the aim ends, not on every changed aim:
// walking an 11 × 100 board each frame would cost more than the whole trace may take.
void Shooter::ClearHighlights() {
    for (const TilePtr& tile : finalBurstRange)
        if (tile) tile->SetHighlighted(false);
    finalBurstRange.clear();
    previewCell_ = {-1, -1};
}

// While aiming the board does not change, so a range found for a cell holds until the aim moves
// to another cell; the pointer moving within one cell costs no new range search.
bool Shooter::PreviewHolds(int x, int y) const {
    return previewCell_.x == x && previewCell_.y == y && previewBullet_ == bullet;
}

void Shooter::ShowPreview(std::vector<TilePtr> range, int x, int y) {
    finalBurstRange = std::move(range);
    for (const TilePtr& tile : finalBurstRange) SetTileNoti(tile);
    previewCell_ = {x, y};
    previewBullet_ = bullet;
}

void Shooter::DisplayBombBullet(int x, int y) {
    if (PreviewHolds(x, y)) return;
    ClearHighlights();
    auto* bomb = LoadedBooster<BombObject>(bullet);
    ShowPreview(bomb ? bomb->BlastRange(x, y) : std::vector<TilePtr>{}, x, y);
}

void Shooter::DisplayRainbowBullet(int x, int y) {
    if (PreviewHolds(x, y)) return;
    ClearHighlights();
    auto* rainbow = LoadedBooster<RainbowObject>(bullet);
    ShowPreview(rainbow ? rainbow->BlastRange(x, y) : std::vector<TilePtr>{}, x, y);
}

TilePtr Shooter::DisplayLightningBullet(int x, int y) {
    if (!PreviewHolds(x, y)) {
        ClearHighlights();
        auto* lightning = LoadedBooster<LightningObject>(bullet);
        ShowPreview(lightning ? lightning->BlastRange(x, y) : std::vector<TilePtr>{}, x, y);
    }
    return CellAt(HexGridLayout::CurrentGrid(), x, y);
}

void Shooter::DisplayBeamBullet(engine::Vec2 start, engine::Vec2 direction) {
    ClearHighlights();
    auto* beam = LoadedBooster<BeamObject>(bullet);
    if (beam) finalBurstRange = beam->BlastRange(start, direction);
    for (const TilePtr& tile : finalBurstRange) SetTileNoti(tile);
}

void Shooter::SetTileNoti(const TilePtr& tile) {
    if (!tile) return;
    engine::SpriteRenderer* highlight = tile->sprite();
    if (!highlight) return;
    tile->SetHighlighted(true);
    highlight->color = {1, 1, 1, tile->GetBallObj() ? 1.f : 0.5f};
}

}  // namespace hexpop

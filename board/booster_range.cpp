/*
 * Grid look-ups and hit steps that the boosters build on. Ranges are lists of cells rather than
 * bubbles, so each function looks up the current bubble and skips cells that are null or empty.
 */
#include "board/booster_range.h"

#include <algorithm>

#include "board/ball_object.h"
#include "hubs/game_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"

namespace hexpop {

TilePtr CellAt(const TileGrid& grid, int x, int y) {
    if (y < 0 || y >= static_cast<int>(grid.size())) return nullptr;
    // The row is read only after y is checked, and x is tested against that row's own length,
    // since rows may differ.
    const TileRow& row = grid[y];
    if (x < 0 || x >= static_cast<int>(row.size())) return nullptr;
    return row[x];
}

std::vector<TilePtr> GridNeighbours(const TileGrid& grid, int x, int y) {
    std::vector<TilePtr> out;
    for (int d = 0; d < 6; ++d) {
        auto p = MainModel::NeighbourInDirection(x, y, d);
        // Off-grid directions are dropped, so an index in the result is not a direction number: a
        // cell at the edge may return fewer than six.
        if (TilePtr t = CellAt(grid, p.x, p.y)) out.push_back(t);
    }
    return out;
}

int CountQuestBubbles(const std::vector<TilePtr>& cells) {
    int n = 0;
    for (const TilePtr& t : cells)
        if (BallObject* b = t ? t->GetBallObj() : nullptr;
            b && b->colorIndex == MainModel::player.playerQuestType)
            ++n;
    return n;
}

void AddUnique(std::vector<TilePtr>& range, const TilePtr& tile) {
    if (tile && std::find(range.begin(), range.end(), tile) == range.end()) range.push_back(tile);
}

void BoosterHit(BallObject& b, int score) {
    if (!b.m_isWood) {
        // Both flags are set before DoSnap runs; wood skips them and stays on the board.
        b.m_removed = true;
        b.m_popped = true;
        b.StartPopSfx(0);
    }
    b.DoSnap(score, -1);
    GameController::UpdateScore(score);
    if (!b.m_isWood) engine::Destroy(&b.gameObject());
}

int BlastCells(const std::vector<TilePtr>& range, const BallObject* self, int score,
               void (*hit)(BallObject&, int score)) {
    int quest = 0;
    for (const TilePtr& cell : range) {
        BallObject* b = cell ? cell->GetBallObj() : nullptr;
        if (!b || b == self) continue;
        // Tweens stop before the immunity test, so immune bubbles are halted too.
        engine::DOKill(b->transform());
        if (b->IsBoosterImmune()) continue;
        // Counted first because the hit may destroy the bubble.
        if (b->colorIndex == MainModel::player.playerQuestType) ++quest;
        hit(*b, score);
    }
    return quest;
}

void ReleaseGlow(engine::GameObject& booster, engine::Vec3 at, std::optional<engine::Vec2> up) {
    engine::GameObject* glow = booster.FindChild("Glow");
    if (!glow) return;
    // As a child the glow would be destroyed with the booster, so callers release it before
    // destroying the booster.
    glow->transform().SetParent(booster.transform().parent());
    glow->transform().set_position(at);
    if (up) glow->transform().set_up(*up);
    glow->SetActive(true);
    engine::Destroy(glow, 2.f);
}

}  // namespace hexpop

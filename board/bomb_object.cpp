/*
 * Computes a two-step blast around a grid cell and sets it off. BlastRange fills finalBurstRange
 * and OnShoot hits that stored list, so without an earlier BlastRange the list is empty and no
 * bubble is hit. OnShoot hands FireHit to BlastCells, which calls it on the bubbles that are not
 * immune to boosters.
 */
#include "board/bomb_object.h"

#include "board/ball_object.h"
#include "board/booster_range.h"
#include "board/impact_effects.h"
#include "hubs/game_constant.h"
#include "hubs/game_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "services/board_sound.h"

namespace hexpop {

namespace {
constexpr engine::Color kFireColor{1, 0.32f, 0, 1};

/// A bomb burns: fire-coloured pops, and a phased-out ghost only shows the score.
void FireHit(BallObject& b, int score) {
    if (!b.m_isWood) b.StartPopSfxWithColor(kFireColor);
    GameController::UpdateScore(score);
    if (!b.m_isWood) {
        if (b.IsPhasedOutGhost()) {
            b.ShowScoreText(score);
        } else {
            b.m_removed = true;
            b.m_popped = true;
            engine::Destroy(&b.gameObject());
        }
    }
    // Runs for wood and ghosts too, and after Destroy, so Destroy must leave b usable until this
    // returns.
    b.DoSnap(score, -1);
}
}  // namespace

void BombObject::OnEnable() { ballObj = GetComponent<BallObject>(); }

std::vector<TilePtr> BombObject::BlastRange(int x, int y) {
    MainModel::attempt.totalQuestProgressCount = 0;
    firstBurstRange.clear();
    finalBurstRange.clear();
    if (!ballObj) return finalBurstRange;
    const TileGrid& grid = ballObj->tiles();
    firstBurstRange = GridNeighbours(grid, x, y);
    // The centre and the first ring come in as neighbours of ring cells: away from the edges, 36
    // look-ups leave 19 unique cells.
    for (const TilePtr& ring : firstBurstRange)
        for (const TilePtr& cell : GridNeighbours(grid, ring->x, ring->y)) {
            BallObject* b = cell->GetBallObj();
            if (b && b->IsPhasedOutGhost()) continue;
            AddUnique(finalBurstRange, cell);
        }
    if (MainModel::player.playerQuestType != kQuestBombShots)
        MainModel::attempt.totalQuestProgressCount = CountQuestBubbles(finalBurstRange);
    return finalBurstRange;
}

void BombObject::OnShoot(int score) {
    BoardSound::Play(GameConstant::AUDIO_BUBBLE_BOMB);
    ReleaseGlow(gameObject(), transform().position());
    ImpactEffects::BombBlast(transform().parent(), transform().position());
    const int quest = BlastCells(finalBurstRange, ballObj, score, FireHit);
    // Replaces BlastRange's forecast over the whole range with the count of bubbles actually hit.
    if (MainModel::player.playerQuestType != kQuestBombShots)
        MainModel::attempt.totalQuestProgressCount = quest;
    engine::Destroy(&gameObject());
}

}  // namespace hexpop

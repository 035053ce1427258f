/*
 * Collects the row a lightning shot clears, then pops it. BlastRange fills finalBurstRange and
 * startPos and has to run before OnShoot, which blasts exactly the stored cells. Both leave their
 * quest count in the shared attempt model.
 */
#include "board/lightning_object.h"

#include "board/ball_object.h"
#include "board/booster_range.h"
#include "hubs/game_constant.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "services/board_sound.h"

namespace hexpop {

void LightningObject::OnEnable() { ballObj = GetComponent<BallObject>(); }

std::vector<TilePtr> LightningObject::BlastRange(int x, int y) {
    MainModel::attempt.totalQuestProgressCount = 0;
    finalBurstRange.clear();
    if (!ballObj) return finalBurstRange;
    const TileGrid& grid = ballObj->tiles();
    if (y >= 0 && y < static_cast<int>(grid.size()))
        for (const TilePtr& cell : grid[y]) {
            BallObject* b = cell->GetBallObj();
            if (b && b->IsPhasedOutGhost()) continue;
            finalBurstRange.push_back(cell);
        }
    // The hit cell is added on its own, so it is in the range even when the loop skipped it as a
    // ghost.
    TilePtr centre = CellAt(grid, x, y);
    AddUnique(finalBurstRange, centre);
    // With x fixed at 0, the glow starts at the same horizontal place whichever column was hit.
    if (centre && centre->go()) startPos = {0, centre->go()->transform().position().y, 0.1f};
    MainModel::attempt.totalQuestProgressCount = CountQuestBubbles(finalBurstRange);
    return finalBurstRange;
}

void LightningObject::OnShoot(int score) {
    BoardSound::Play(GameConstant::AUDIO_BUBBLE_LIGHTNING);
    ReleaseGlow(gameObject(), startPos);
    engine::Destroy(&gameObject());
    MainModel::attempt.totalQuestProgressCount = BlastCells(finalBurstRange, ballObj, score, BoosterHit);
}

}  // namespace hexpop

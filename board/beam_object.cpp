/*
 * Traces a straight ray across the board and hits the bubbles it meets. BlastRange gathers their
 * cells and keeps the start, direction and range in the object. OnShoot works from those stored
 * values, so BlastRange has to run first.
 */
#include "board/beam_object.h"

#include "board/ball_object.h"
#include "board/booster_range.h"
#include "hubs/game_constant.h"
#include "hubs/game_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/physics2d.h"
#include "services/board_sound.h"

namespace hexpop {

void BeamObject::OnEnable() { ballObj = GetComponent<BallObject>(); }

std::vector<TilePtr> BeamObject::BlastRange(engine::Vec2 start, engine::Vec2 dir) {
    MainModel::attempt.totalQuestProgressCount = 0;
    finalBurstRange.clear();
    startPos = start;
    direction = dir;
    const TileGrid* grid = ballObj ? &ballObj->tiles() : nullptr;
    for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll(start, dir, kBeamLength)) {
        engine::GameObject* g = hit.gameObject();
        // The first hit not named kLevelBallName ends the range, so hits listed after it are
        // ignored.
        if (!g || g->name() != kLevelBallName) break;  // a wall or the ceiling
        BallObject* b = g->GetComponent<BallObject>();
        // A phased-out ghost is left out without stopping the beam.
        if (!b || b->IsPhasedOutGhost() || !grid) continue;
        AddUnique(finalBurstRange, CellAt(*grid, b->x, b->y));
    }
    if (finalBurstRange.empty()) GameController::ClearGridLayout();
    // For beam-shot quests the count stays at the zero set above.
    if (MainModel::player.playerQuestType != kQuestBeamShots)
        MainModel::attempt.totalQuestProgressCount = CountQuestBubbles(finalBurstRange);
    return finalBurstRange;
}

void BeamObject::OnShoot(int score) {
    BoardSound::Play(GameConstant::AUDIO_BUBBLE_BEAM);
    ReleaseGlow(gameObject(), engine::Vec3(startPos, 0), direction);
    engine::Destroy(&gameObject());
    if (ballObj) {
        ballObj->m_removed = true;
        ballObj->m_popped = true;
        ballObj->DoSnap(score, -1);
        GameController::UpdateScore(score);
    }
    int quest = 0;
    for (const TilePtr& cell : finalBurstRange) {
        BallObject* b = cell ? cell->GetBallObj() : nullptr;
        // The beam's own bubble was snapped and scored above, so skipping it here avoids a second
        // hit.
        if (!b || b == ballObj || b->IsBoosterImmune()) continue;
        // Counted before the hit, which destroys the bubble unless it is wood.
        if (b->colorIndex == MainModel::player.playerQuestType) ++quest;
        BoosterHit(*b, score);
    }
    if (MainModel::player.playerQuestType != kQuestBeamShots)
        MainModel::attempt.totalQuestProgressCount = quest;
}

}  // namespace hexpop

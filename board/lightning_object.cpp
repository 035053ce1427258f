#include "board/lightning_object.h"

#include "board/ball_object.h"
#include "board/board_sound.h"
#include "board/booster_range.h"
#include "board/game_constant.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"

namespace hexpop {

void LightningObject::OnEnable() { ballObj = GetComponent<BallObject>(); }

std::vector<TilePtr> LightningObject::BlastRange(int x, int y) {
    MainModel::totalQuestProgressCount = 0;
    finalBurstRange.clear();
    if (!ballObj) return finalBurstRange;
    const TileGrid& grid = ballObj->tiles();
    if (y >= 0 && y < static_cast<int>(grid.size()))
        for (const TilePtr& cell : grid[y]) {
            BallObject* b = cell->GetBallObj();
            if (b && b->IsPhasedOutGhost()) continue;
            finalBurstRange.push_back(cell);
        }
    TilePtr centre = CellAt(grid, x, y);
    AddUnique(finalBurstRange, centre);
    if (centre && centre->go()) startPos = {0, centre->go()->transform().position().y, 0.1f};
    MainModel::totalQuestProgressCount = CountQuestBubbles(finalBurstRange);
    return finalBurstRange;
}

void LightningObject::OnShoot(int score) {
    BoardSound::Play(GameConstant::AUDIO_BUBBLE_LIGHTNING);
    if (engine::GameObject* glow = gameObject().FindChild("Glow")) {
        glow->transform().SetParent(transform().parent());
        glow->transform().set_position(startPos);
        glow->SetActive(true);
        engine::Destroy(glow, 2.f);
    }
    engine::Destroy(&gameObject());
    int quest = 0;
    for (const TilePtr& cell : finalBurstRange) {
        BallObject* b = cell ? cell->GetBallObj() : nullptr;
        if (!b || b == ballObj) continue;
        engine::DOKill(b->transform());
        if (b->IsBoosterImmune()) continue;
        if (b->colorIndex == MainModel::playerQuestType) ++quest;
        BoosterHit(*b, score);
    }
    MainModel::totalQuestProgressCount = quest;
}

}  // namespace hexpop

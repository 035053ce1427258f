#include "board/bomb_object.h"

#include "board/ball_object.h"
#include "board/board_sound.h"
#include "board/booster_range.h"
#include "board/game_constant.h"
#include "level/game_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"

namespace hexpop {

namespace {
constexpr int kQuestBombShots = 6;  // this quest kind counts bomb shots, not bubbles
constexpr engine::Color kFireColor{1, 0.32f, 0, 1};

void ShowGlow(engine::GameObject& booster, engine::Vec3 at) {
    engine::GameObject* glow = booster.FindChild("Glow");
    if (!glow) return;
    glow->transform().SetParent(booster.transform().parent());
    glow->transform().set_position(at);
    glow->SetActive(true);
    engine::Destroy(glow, 2.f);
}
}  // namespace

void BombObject::OnEnable() { ballObj = GetComponent<BallObject>(); }

std::vector<TilePtr> BombObject::BlastRange(int x, int y) {
    MainModel::totalQuestProgressCount = 0;
    firstBurstRange.clear();
    finalBurstRange.clear();
    if (!ballObj) return finalBurstRange;
    const TileGrid& grid = ballObj->tiles();
    firstBurstRange = GridNeighbours(grid, x, y);
    for (const TilePtr& ring : firstBurstRange)
        for (const TilePtr& cell : GridNeighbours(grid, ring->x, ring->y)) {
            BallObject* b = cell->GetBallObj();
            if (b && b->IsPhasedOutGhost()) continue;
            AddUnique(finalBurstRange, cell);
        }
    if (MainModel::playerQuestType != kQuestBombShots)
        MainModel::totalQuestProgressCount = CountQuestBubbles(finalBurstRange);
    return finalBurstRange;
}

void BombObject::OnShoot(int score) {
    BoardSound::Play(GameConstant::AUDIO_BUBBLE_BOMB);
    ShowGlow(gameObject(), transform().position());
    int quest = 0;
    for (const TilePtr& cell : finalBurstRange) {
        BallObject* b = cell ? cell->GetBallObj() : nullptr;
        if (!b || b == ballObj) continue;
        engine::DOKill(b->transform());
        if (b->IsBoosterImmune()) continue;
        if (b->colorIndex == MainModel::playerQuestType) ++quest;
        if (!b->m_isWood) b->StartPopSfxWithColor(kFireColor);
        GameController::UpdateScore(score);
        if (!b->m_isWood) {
            if (b->IsPhasedOutGhost()) {
                b->ShowScoreText(score);
            } else {
                b->m_removed = true;
                b->m_popped = true;
                engine::Destroy(&b->gameObject());
            }
        }
        b->DoSnap(score, -1);
    }
    if (MainModel::playerQuestType != kQuestBombShots) MainModel::totalQuestProgressCount = quest;
    engine::Destroy(&gameObject());
}

}  // namespace hexpop

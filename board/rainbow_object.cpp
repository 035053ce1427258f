/*
 * Works out which bubbles a rainbow takes, turning them colourless on the way, and shows the
 * effect when it is shot. BlastRange gathers the cluster of each neighbouring bubble into
 * finalBurstRange and leaves the number of quest-coloured members in MainModel::attempt. It can
 * run again over the same bubbles, because each keeps its earlier colour in m_indexBeforeRainbow.
 */
#include "board/rainbow_object.h"

#include <algorithm>

#include "board/ball_object.h"
#include "board/ball_type.h"
#include "board/booster_range.h"
#include "hubs/game_constant.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "services/board_sound.h"

namespace hexpop {

namespace {
bool Excluded(const BallObject& b) { return b.IsBoosterImmune() || b.IsPhasedOutGhost(); }
}  // namespace

void RainbowObject::OnEnable() { ballObj = GetComponent<BallObject>(); }

std::vector<TilePtr> RainbowObject::BlastRange(int x, int y) {
    // Zeroed ahead of the early return, so a missing ballObj leaves no count from an earlier call.
    MainModel::attempt.totalQuestProgressCount = 0;
    finalBurstRange.clear();
    neighbors.clear();
    if (!ballObj) return finalBurstRange;
    const TileGrid& grid = ballObj->tiles();
    neighbors = GridNeighbours(grid, x, y);
    int quest = 0;
    for (const TilePtr& cell : neighbors) {
        BallObject* n = cell->GetBallObj();
        if (!n || Excluded(*n)) continue;
        bool forceFall = false;
        burstRange = MainModel::FindCluster(&n->gameObject(), true, true, false, forceFall);
        for (engine::GameObject* g : burstRange) {
            BallObject* m = g ? g->GetComponent<BallObject>() : nullptr;
            if (!m || Excluded(*m)) continue;
            TilePtr mine = CellAt(grid, m->x, m->y);
            // Two neighbours can belong to one group; a cell already in the range must not raise
            // the quest count twice.
            const bool counted =
                std::find(finalBurstRange.begin(), finalBurstRange.end(), mine) != finalBurstRange.end();
            // The aim's preview may have marked it colourless already: its colour is the one before.
            const int colour = m->colorIndex == kNoColor ? m->m_indexBeforeRainbow : m->colorIndex;
            if (!counted && colour == MainModel::player.playerQuestType) ++quest;
            // Saved only while a real colour is present, otherwise a second pass would overwrite
            // the saved colour with kNoColor.
            if (m->colorIndex != kNoColor) m->m_indexBeforeRainbow = m->colorIndex;
            m->ColorGenerator(kNoColor);
            AddUnique(finalBurstRange, mine);
        }
    }
    MainModel::attempt.totalQuestProgressCount = quest;
    return finalBurstRange;
}

void RainbowObject::OnShoot(int score) {
    BoardSound::Play(GameConstant::AUDIO_BUBBLE_MAGIC);
    _score = score;
    if (engine::GameObject* glow = gameObject().FindChild("GlowRainbow")) {
        engine::Vec3 at = transform().position();
        // Under the parent the glow no longer depends on this bubble's lifetime; its world
        // position is put back after the move.
        glow->transform().SetParent(transform().parent());
        glow->transform().set_position(at);
        glow->SetActive(true);
        engine::Destroy(glow, 2.f);
    }
    if (ballObj) ballObj->DoSnap(score, -1);
}

}  // namespace hexpop

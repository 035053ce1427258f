#include "board/floating_check.h"

#include <vector>

#include "board/ball_object.h"
#include "level/game_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"

namespace hexpop::BoardFloating {

namespace {
void TakeOff(BallObject& b, engine::Transform* dropParent) {
    engine::DOKill(b.transform());
    b.m_removed = true;
    b.transform().SetParent(dropParent, true);
}
}  // namespace

std::deque<engine::GameObject*> CheckFloatingCluster(const TileGrid& grid, engine::Transform* dropParent) {
    GameController::ResetGridProperties();
    std::deque<engine::GameObject*> falling;
    std::vector<BallObject*> ordinary, obstacles;
    for (const TileRow& row : grid)
        for (const TilePtr& tile : row) {
            BallObject* b = tile->GetBallObj();
            if (!b) continue;
            if (!b->m_removed) (b->IsObstacle() ? obstacles : ordinary).push_back(b);
            if (b->m_processed) continue;
            bool forceFall = false;
            std::deque<engine::GameObject*> group = MainModel::FindCluster(&b->gameObject(), false, false, true, forceFall);
            bool anchored = false;
            std::vector<BallObject*> members;
            members.reserve(group.size());
            for (engine::GameObject* g : group) {
                BallObject* m = g->GetComponent<BallObject>();
                if (!m) continue;
                members.push_back(m);
                anchored = anchored || m->y == 0 || m->m_isCloudFloating;
            }
            if (anchored) continue;
            for (BallObject* m : members) {
                TakeOff(*m, dropParent);
                falling.push_back(&m->gameObject());
            }
        }
    bool ordinaryStays = false;
    for (BallObject* b : ordinary) ordinaryStays = ordinaryStays || !b->m_removed;
    if (!ordinaryStays)
        for (BallObject* b : obstacles)
            if (!b->m_removed) {
                b->m_removed = true;
                falling.push_back(&b->gameObject());
            }
    GameController::OnBallCountChange();
    GameController::OnLevelHeightChange();
    return falling;
}

std::deque<engine::GameObject*> CheckCloudFloatingCluster(const TileGrid& grid, engine::Transform* dropParent) {
    GameController::ResetGridProperties();
    std::deque<engine::GameObject*> floated;
    for (const TileRow& row : grid)
        for (const TilePtr& tile : row) {
            BallObject* b = tile->GetBallObj();
            if (!b || !b->m_floated || b->m_removed) continue;  // removed ones are leaving already
            TakeOff(*b, dropParent);
            floated.push_back(&b->gameObject());
        }
    return floated;
}

}  // namespace hexpop::BoardFloating

/*
 * Turns a booster button's state into which of its parts are visible. The lock, the stock display
 * and the boosted fill are set by separate calls, and a part left null is skipped, so a button may
 * lack some of them.
 */
#include "launcher/booster_button_model.h"

#include "platform/engine/game_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"

namespace hexpop {

namespace {
void Show(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

bool SpecialBullet::GetSpecialBulletStatus(int currentLevel) {
    // The unlock level itself is open: with levelUnlock 10, level 9 is locked and level 10 is not.
    bool locked = currentLevel < levelUnlock;
    if (m_contentGroup) m_contentGroup->alpha = locked ? 0.f : 1.f;
    if (m_lock) m_lock->gameObject().SetActive(locked);
    return locked;
}

void SpecialBullet::DisplaySpecialBullet(bool isReady, bool infinite, bool isBoosted) {
    // The first match wins: a boosted button hides the stock and the unlimited mark even when
    // `infinite` is set or moves remain.
    if (isBoosted) {
        Show(m_addMoves, false);
        Show(m_moves, false);
        Show(m_infiMoves, false);
    } else if (infinite) {
        Show(m_addMoves, false);
        Show(m_moves, false);
        Show(m_infiMoves, true);
    } else if (isReady) {
        Show(m_addMoves, false);
        Show(m_moves, false);
    } else if (moves > 0) {
        Show(m_addMoves, false);
        Show(m_moves, true);
        if (m_textMoves) m_textMoves->text = std::to_string(moves);
    } else {
        Show(m_addMoves, true);
        Show(m_moves, false);
    }
}

void SpecialBullet::BoostedReady(bool active) { Show(m_boostedFill, active); }

}  // namespace hexpop

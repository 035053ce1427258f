/*
 * Flips a ghost bubble between solid and phased out on each impact event: the handler starts a
 * routine that waits a frame, toggles the flag and applies it to collider and sprite.
 */
#include "board/ghost_object.h"

#include "hubs/game_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/physics2d.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite_renderer.h"

namespace hexpop {

void GhostObject::Awake() {
    BallObject::Awake();
    m_isGhosted = false;
    m_col = GetComponent<engine::Collider2D>();
    impact_ = GameController::onImpact.Subscribe([this] { UpdateState(); });
}

void GhostObject::RemapReferences(const engine::CloneMap& map) {
    BallObject::RemapReferences(map);
    map.Remap(m_col);
}

void GhostObject::UpdateState() {
    if (isActiveAndEnabled()) StartRoutine(IUpdateState());
}

engine::Routine GhostObject::IUpdateState() {
    co_await engine::NextFrame();
    // Checked after the wait, because the shot that raised the impact may have removed this bubble
    // in the meantime.
    if (m_removed) co_return;
    TogglePhase();
}

void GhostObject::TogglePhase() {
    m_isGhosted = !m_isGhosted;
    UpdateLook();
}

void GhostObject::UpdateLook() {
    if (m_col) m_col->set_enabled(!m_isGhosted);
    if (m_spriteRenderer) m_spriteRenderer->color.a = m_isGhosted ? 0.5f : 1.f;
}

}  // namespace hexpop

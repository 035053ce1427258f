/*
 * Plays the falling key's effect and hands its icon to the hub, which is told to add one key; both
 * children are looked up once in Awake.
 */
#include "board/key_object.h"

#include "board/ball_object.h"
#include "hubs/game_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"

namespace hexpop {

void KeyObject::Awake() {
    ballObj = GetComponent<BallObject>();
    if (auto* icon = gameObject().FindChild("key-icon")) m_icon = &icon->transform();
    m_sfx = gameObject().FindChild("Key_fx");
}

void KeyObject::RemapReferences(const engine::CloneMap& map) {
    map.Remap(m_icon);
    map.Remap(m_sfx);
    map.Remap(ballObj);
}

void KeyObject::OnShoot(int) {
    // Effect and icon move to the bubble's own parent, so they no longer depend on the bubble
    // staying active. With two keys held this grants a third; with three, only the effect shows.
    engine::Transform* parent = transform().parent();
    if (m_sfx) {
        m_sfx->transform().SetParent(parent);
        m_sfx->SetActive(true);
    }
    if (MainModel::attempt.levelTreasureKeys < kMaxLevelKeys && m_icon) {
        m_icon->SetParent(parent);
        m_icon->gameObject().SetActive(true);
        engine::DOKill(*m_icon);  // the icon's idle animation starts over as it flies
        GameController::UpdateTreasureKey(1, m_icon);
    }
}

}  // namespace hexpop

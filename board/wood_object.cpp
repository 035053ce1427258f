/*
 * Counts hits on a wood bubble and shows the sprite for the hits left. Every hit enters through
 * DoSnap, which either cracks the wood or hands over to the base class and destroys the object.
 */
#include "board/wood_object.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/sprite_renderer.h"

namespace hexpop {

void WoodObject::Awake() {
    BallObject::Awake();
    m_woodBreakSfx = gameObject().FindChild("WoodBreak");
}

void WoodObject::RemapReferences(const engine::CloneMap& map) {
    BallObject::RemapReferences(map);
    map.Remap(m_woodBreakSfx);
}

void WoodObject::DoSnap(int scoreValue, int bulletColorIndex) {
    --countBreak;
    // From the default 2, hits one and two leave 1 and 0 and only change the sprite; the third
    // gives −1 and breaks it.
    if (countBreak < 0) {
        m_removed = true;
        BallObject::DoSnap(scoreValue, bulletColorIndex);
        StartPopSfx(0);
        engine::Destroy(&gameObject());
        return;
    }
    if (m_woodBreakSfx && transform().parent()) {
        engine::GameObject* fx =
            engine::Instantiate(*m_woodBreakSfx, transform().position(), transform().parent());
        fx->SetActive(true);
        engine::Destroy(fx, 2.f);
    }
    SetWoodBall(countBreak, false);
}

void WoodObject::SetWoodBall(int index, bool init) {
    (void)init;
    // Clamping keeps the array index valid for any argument.
    currentIndex = std::clamp(index, 0, 2);
    if (m_spriteRenderer && m_spritesWood[currentIndex])
        m_spriteRenderer->sprite = m_spritesWood[currentIndex];
}

}  // namespace hexpop

/*
 * Passes a popped bubble's colour on to the plain bubbles around it: Awake finds the glow and the
 * effect template among the children, and OnShoot refreshes the paint colour before it repaints
 * the neighbours.
 */
#include "board/paint_object.h"

#include "platform/engine/game_object.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/sprite_renderer.h"

namespace hexpop {

void PaintObject::Awake() {
    BallObject::Awake();
    if (auto* g = gameObject().FindChild("glow-color")) glowColor = g->GetComponent<engine::SpriteRenderer>();
    glowPaintSfx = gameObject().FindChild("GlowPaint");
}

void PaintObject::RemapReferences(const engine::CloneMap& map) {
    BallObject::RemapReferences(map);
    map.Remap(glowColor);
    map.Remap(glowPaintSfx);
}

void PaintObject::ChangeColor() {
    paintColor = colorIndex;
    if (glowColor) glowColor->color = color;
}

void PaintObject::OnShoot(int) {
    // The colour is read at the pop: a paint bubble set up after Start still paints its own colour.
    ChangeColor();
    for (const TilePtr& tile : GetNeighborList()) {
        BallObject* n = tile ? tile->GetBallObj() : nullptr;
        // Empty cells, bubbles that are not normal and bubbles already removed are passed over and
        // keep their colour.
        if (!n || !n->m_isNormalBall || n->m_removed) continue;
        if (glowPaintSfx) {
            engine::GameObject* fx =
                engine::Instantiate(*glowPaintSfx, n->transform().position(), &n->transform());
            // The tint is set before SetActive, so particles started by the activation already
            // have the paint colour.
            for (auto* ps : fx->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->startColor = color;
            fx->SetActive(true);
            engine::Destroy(fx, 2.f);
        }
        n->ColorGenerator(paintColor);
    }
}

}  // namespace hexpop

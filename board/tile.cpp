#include "board/tile.h"

#include "board/ball_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite_renderer.h"

namespace hexpop {

namespace {
/// Draw order of the cell highlight: above the board background, below the bubbles' effects.
constexpr int kTileSortingOrder = 5;
}  // namespace

Tile::Tile(int x_, int y_, engine::SpritePtr sprite, int color_) : x(x_), y(y_), color(color_) {
    if (x_ < 0 && y_ < 0) return;
    auto* object = engine::GameObject::Create(std::to_string(x_) + "," + std::to_string(y_));
    object->set_layer(engine::kIgnoreRaycastLayer);  // aiming rays pass through cells
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = kTileSortingOrder;
    renderer->set_enabled(false);
    obj = object;
    m_spriteRenderer = renderer;
}

BallObject* Tile::GetBallObj() const {
    engine::GameObject* cell = obj.get();
    if (!cell) return nullptr;
    for (engine::Transform* child : cell->transform().children()) {
        engine::GameObject& g = child->gameObject();
        if (g.name() == kLevelBallName && !g.destroyed()) return g.GetComponent<BallObject>();
    }
    return nullptr;
}

TilePtr MakeOutsideTile() { return std::make_shared<Tile>(-1, -1, nullptr, -1); }

}  // namespace hexpop

#include "board/tile.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "board/ball_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite_renderer.h"

namespace hexpop {

namespace {
constexpr std::string_view kBallName = kLevelBallName;  // compared by length first
/// Draw order of the cell highlight: above the board background, below the bubbles' effects.
constexpr int kTileSortingOrder = 5;
}  // namespace

Tile::Tile(int x_, int y_, engine::SpritePtr sprite, int color_) : x(x_), y(y_), color(color_) {
    if (x_ < 0 && y_ < 0) return;
    ++tilesVersion_;
    counted_ = true;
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
    // Fast path: the bubble found last time is alive and still this cell's "level-ball" child.
    // Its parent is alive while it is (destroying an object destroys its children), so comparing
    // handles tells that the cell is alive too, with one liveness check instead of two.
    if (BallObject* b = cachedBall_.get()) {
        engine::GameObject& g = b->gameObject();
        const engine::Transform* parent = g.transform().parent();
        if (parent && parent->gameObject().handle() == obj.handle() && !g.destroyed() &&
            g.name() == kBallName)
            return b;
    }
    engine::GameObject* cell = obj.get();
    if (!cell) return nullptr;
    for (engine::Transform* child : cell->transform().children()) {
        engine::GameObject& g = child->gameObject();
        if (!g.destroyed() && g.name() == kBallName) {
            BallObject* b = g.GetComponent<BallObject>();
            cachedBall_ = b;
            return b;
        }
    }
    return nullptr;
}

namespace {
std::vector<Tile*>& LitTiles() {
    static std::vector<Tile*> lit;
    return lit;
}
void Forget(Tile* tile) {
    auto& lit = LitTiles();
    if (auto it = std::find(lit.begin(), lit.end(), tile); it != lit.end()) {
        *it = lit.back();
        lit.pop_back();
    }
}
}  // namespace

Tile::~Tile() {
    if (counted_) ++tilesVersion_;
    if (lit_) Forget(this);
}

void Tile::SetHighlighted(bool on) {
    if (engine::SpriteRenderer* r = sprite()) r->set_enabled(on);
    if (on == lit_) return;
    lit_ = on;
    if (on)
        LitTiles().push_back(this);
    else
        Forget(this);
}

void Tile::HideAllHighlights() {
    std::vector<Tile*> lit;
    lit.swap(LitTiles());
    for (Tile* tile : lit) {
        tile->lit_ = false;
        if (engine::SpriteRenderer* r = tile->sprite()) r->set_enabled(false);
    }
}

TilePtr MakeOutsideTile() { return std::make_shared<Tile>(-1, -1, nullptr, -1); }

}  // namespace hexpop

#include "board/board_scene.h"

#include "art/ui_sprites.h"
#include "board/board_scene_data.h"
#include "board/hex_grid_layout.h"
#include "hubs/game_constant.h"
#include "platform/engine/game_object.h"
#include "platform/engine/physics2d.h"
#include "platform/engine/sprite_renderer.h"

namespace hexpop {

namespace {
/// A sprite child of `parent` stretched to `size` world units at `at` (local).
void Look(engine::GameObject& parent, const engine::SpritePtr& sprite, engine::Vec2 size, engine::Vec2 at,
          engine::Color tint) {
    if (!sprite) return;
    auto* go = engine::GameObject::Create("look", &parent.transform());
    go->set_layer(engine::kIgnoreRaycastLayer);
    go->transform().set_localPosition({at.x, at.y, 0});
    const engine::Vec2 native = sprite->worldSize();
    go->transform().set_localScale({size.x / native.x, size.y / native.y, 1});
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->color = tint;
    r->sortingOrder = BoardSceneData::kFrameSortingOrder;
}

engine::GameObject* Wall(const char* name, float x, float inward) {
    using namespace BoardSceneData;
    auto* wall = engine::GameObject::Create(name);
    wall->set_tag(GameConstant::TAG_MAP_BORDER);
    wall->transform().set_position({x, kBoardPosition.y - kWallHeight / 2 + 2, 0});
    wall->AddComponent<engine::BoxCollider2D>()->size = {kWallThickness, kWallHeight};
    // The visible strip runs from the inner face to the edge of the view.
    const float shown = kViewHalfWidth - kWallRightX;
    Look(*wall, art::Ui().wall, {shown, kWallHeight}, {inward * (kWallThickness / 2 - shown / 2), 0},
         kFrameTint);
    return wall;
}

BoardFrame Frame(const LevelRequest* request, const std::string& levelOverride) {
    using namespace BoardSceneData;
    BoardFrame f;
    f.board = engine::GameObject::Create("board");
    f.board->transform().set_position(kBoardPosition);
    f.board->SetActive(false);  // the level must be set before the board loads
    auto* layout = f.board->AddComponent<HexGridLayout>();
    if (request) layout->request = *request;
    layout->levelOverride = levelOverride;
    f.ceiling = engine::GameObject::Create(kCeilingName, &f.board->transform());
    // Row 0's centres are one cell below the board; the ceiling's lower face touches row 0's tops.
    const float rowTop = -kTileSize + kTileSize / 2;
    f.ceiling->transform().set_localPosition({kColumns * kTileSize / 2, rowTop + kCeilingThickness / 2, 0});
    f.ceiling->AddComponent<engine::BoxCollider2D>()->size = {kColumns * kTileSize + 2 * kWallThickness,
                                                              kCeilingThickness};
    // The ceiling bar shows its lower part, flush with the collider's lower face.
    Look(*f.ceiling, art::Ui().ceiling, {kColumns * kTileSize + 2 * kWallThickness, kCeilingShown},
         {0, -kCeilingThickness / 2 + kCeilingShown / 2}, kFrameTint);
    f.leftWall = Wall(kLeftWallName, kWallLeftX - kWallThickness / 2, 1);
    f.rightWall = Wall(kRightWallName, kWallRightX + kWallThickness / 2, -1);
    f.board->SetActive(true);
    return f;
}
}  // namespace

BoardFrame CreateBoardFrame(const std::string& levelOverride) { return Frame(nullptr, levelOverride); }

BoardFrame CreateBoardFrame(const LevelRequest* request) { return Frame(request, {}); }

}  // namespace hexpop

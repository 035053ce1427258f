#include "board/board_scene.h"

#include "board/board_scene_data.h"
#include "board/game_constant.h"
#include "board/hex_grid_layout.h"
#include "platform/engine/game_object.h"
#include "platform/engine/physics2d.h"

namespace hexpop {

namespace {
engine::GameObject* Wall(const char* name, float x) {
    using namespace BoardSceneData;
    auto* wall = engine::GameObject::Create(name);
    wall->set_tag(GameConstant::TAG_MAP_BORDER);
    wall->transform().set_position({x, kBoardPosition.y - kWallHeight / 2 + 2, 0});
    wall->AddComponent<engine::BoxCollider2D>()->size = {kWallThickness, kWallHeight};
    return wall;
}
}  // namespace

BoardFrame CreateBoardFrame(const std::string& levelOverride) {
    using namespace BoardSceneData;
    BoardFrame f;
    f.board = engine::GameObject::Create("board");
    f.board->transform().set_position(kBoardPosition);
    f.board->SetActive(false);  // the level name must be set before the board loads
    f.board->AddComponent<HexGridLayout>()->levelOverride = levelOverride;
    f.ceiling = engine::GameObject::Create(kCeilingName, &f.board->transform());
    // Row 0's centres are one cell below the board; the ceiling's lower face touches row 0's tops.
    const float rowTop = -kTileSize + kTileSize / 2;
    f.ceiling->transform().set_localPosition({kColumns * kTileSize / 2, rowTop + kCeilingThickness / 2, 0});
    f.ceiling->AddComponent<engine::BoxCollider2D>()->size = {kColumns * kTileSize + 2 * kWallThickness,
                                                              kCeilingThickness};
    f.leftWall = Wall(kLeftWallName, kWallLeftX - kWallThickness / 2);
    f.rightWall = Wall(kRightWallName, kWallRightX + kWallThickness / 2);
    f.board->SetActive(true);
    return f;
}

}  // namespace hexpop

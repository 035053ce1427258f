/*
 * Measures the running level scene and prints the result as one JSON object. Positions are read
 * back from live objects and colliders where they exist, so the output follows the board as it
 * stands. Nothing is changed in the scene. Parts that are absent give zeros, or null for the
 * camera view, so the object has the same keys either way.
 */
#include "app/hexpop-sim/geometry.h"

#include "app/hexpop-sim/json_output.h"
#include "board/board_scene_data.h"
#include "board/hex_grid_layout.h"
#include "hubs/game_constant.h"
#include "launcher/shooter.h"
#include "level/level_scene.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/physics2d.h"

namespace hexpop::simapp {

namespace {

std::string Point(engine::Vec2 p) { return "[" + JsonNumber(p.x) + "," + JsonNumber(p.y) + "]"; }

/// The collider's box in world units (null when the object has none).
const engine::BoxCollider2D* Box(const engine::GameObject* go) {
    return go ? go->GetComponent<engine::BoxCollider2D>() : nullptr;
}

}  // namespace

std::string GeometryJson() {
    const HexGridLayout* board = HexGridLayout::Current();
    const TileGrid& grid = HexGridLayout::CurrentGrid();
    // A missing board gives a tile size of 0, and with it a row spacing of 0.
    const float w = board ? board->tileSize : 0;
    // The origin the cell formula uses, read back from cell (0, 0), which moves with the board.
    engine::Vec2 origin = board ? board->mapPosistion.xy() : engine::Vec2{};
    // The centre of cell (0, 0) lies half a tile to the right of the origin: with tile size 1 and
    // the cell at x -4.5, the origin is at x -5. With an empty grid or no object in that cell, the
    // board's own map position stands.
    if (!grid.empty() && !grid[0].empty())
        if (engine::GameObject* cell = grid[0][0]->go())
            origin = cell->transform().position().xy() - engine::Vec2{0.5f * w, 0};
    float left = 0, right = 0, ceiling = 0;
    // Walls are looked for among the root objects by tag. The right one is known by its name and
    // any other tagged object counts as the left. The inner face is half a width from the centre:
    // a right wall at x 6 with width 1 gives 5.5.
    for (engine::GameObject* root : engine::Engine::Current().SceneRoots()) {
        const engine::BoxCollider2D* box = Box(root);
        if (!box) continue;
        const engine::Vec2 at = root->transform().position().xy();
        if (root->CompareTag(GameConstant::TAG_MAP_BORDER)) {
            if (root->name() == BoardSceneData::kRightWallName)
                right = at.x - box->size.x / 2;
            else
                left = at.x + box->size.x / 2;
        }
    }
    // The ceiling is a child of the board, so the loop over root objects doesn't meet it. Its
    // lower face is half a height below its centre.
    if (board)
        if (engine::GameObject* top = board->gameObject().FindChild(BoardSceneData::kCeilingName))
            if (const engine::BoxCollider2D* box = Box(top))
                ceiling = top->transform().position().y - box->size.y / 2;
    const Shooter* shooter = CurrentLevelScene().shooter.get();
    const engine::Vec2 launch = shooter ? shooter->spawnPos.xy() : engine::Vec2{};
    // Without a limit object the aim origin falls back to the launch point, and without a shooter
    // both are (0, 0).
    const engine::Vec2 fan =
        shooter && shooter->spawnerLimit ? shooter->spawnerLimit->position().xy() : launch;
    // Inserted unquoted, so a scene without a main camera yields a JSON null. The half width
    // follows from the half height: 8 with aspect 0.5 gives 4.
    std::string view = "null";
    if (const engine::Camera* cam = engine::Camera::main())
        view = "{\"centre\":" + Point(cam->transform().position().xy()) +
               ",\"half_height\":" + JsonNumber(cam->orthographicSize) +
               ",\"half_width\":" + JsonNumber(cam->orthographicSize * cam->aspect()) + "}";
    return "{\"tile_size\":" + JsonNumber(w) + ",\"row_spacing\":" + JsonNumber(0.9 * w) +
           ",\"grid_origin\":" + Point(origin) +
           ",\"columns\":" + std::to_string(board ? board->hexGridSize.x : 0) +
           ",\"rows\":" + std::to_string(board ? board->hexGridSize.y : 0) +
           ",\"launch_point\":" + Point(launch) + ",\"aim_origin\":" + Point(fan) +
           ",\"walls\":{\"left\":" + JsonNumber(left) + ",\"right\":" + JsonNumber(right) +
           ",\"ceiling\":" + JsonNumber(ceiling) + "},\"view\":" + view + "}";
}

}  // namespace hexpop::simapp

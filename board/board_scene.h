#pragma once
// Builds the board's frame in the level scene: the board object with its HexGridLayout, the
// ceiling "top" under it and the two side walls tagged "map-border".

#include <string>

#include "hubs/level_request.h"

namespace engine {
class GameObject;
}

namespace hexpop {

struct BoardFrame {
    engine::GameObject* board = nullptr;  ///< carries HexGridLayout; parent of the cells
    engine::GameObject* ceiling = nullptr;
    engine::GameObject* leftWall = nullptr;
    engine::GameObject* rightWall = nullptr;
};

/// Creates the frame; the board loads its level as it is made (`levelOverride`, when given, is
/// the level name loaded instead of the map level).
BoardFrame CreateBoardFrame(const std::string& levelOverride = {});
/// The same, with the board playing `request` (null: the stored map level).
BoardFrame CreateBoardFrame(const LevelRequest* request);

}  // namespace hexpop

#pragma once
// HexGridLayout: the board. It reads the level file, builds the grid of cells laid out as offset
// hexagon rows, places the bubbles and keeps their neighbour lists up to date. The grid is
// class-wide: one board at a time, and it survives from level to level.

#include <optional>
#include <string>
#include <vector>

#include "board/level_data.h"
#include "board/tile.h"
#include "hubs/level_request.h"
#include "model/main_model.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace hexpop {

class HexGridLayout : public engine::Cloneable<HexGridLayout> {
public:
    static GridSize hexGridSize;
    static TileGrid gridLayout;
    static float tileSize;
    static engine::SpritePtr tileSprite;
    static int mapLevel;
    static engine::Vec3 mapPosistion;
    static engine::Ref<engine::GameObject> thisTransform;  ///< the board object (parent of every cell)
    // Results of the last coordinate computation.
    static float width, height, horizontalDistance, verticalDistance, xOffset, xPosition, yPosition;
    static bool shouldOffset;
    /// Back to the process-start state.
    static void Reset();

    std::vector<int> tutorialGamplayIndex{1, 2, 4};
    std::vector<int> tutorialObjIndex{7, 15, 69};
    std::vector<int> tutorialItemIndex{19, 29};
    std::vector<int> tutorialProgressItemIndex{3, 9};

    /// When set, the level played instead of the stored map level (read when the board loads).
    std::optional<LevelRequest> request;
    /// When set, this level name is loaded from the assets instead of the level's own file (tools
    /// and tests).
    std::string levelOverride;
    /// Why the last load failed; empty after a good load.
    std::optional<LevelError> loadError;

    /// Loads the level (the request's file, else its test substitute, else its own file) and
    /// reports the start; false when it failed.
    bool LoadLevelData(int levelIndex);
    /// Parses `mapText` and builds the grid and the level state; on error nothing changes.
    bool ProcessGameDataFromString(const std::string& mapText, const std::string& fileName = "level");
    /// World point of the cell at column coordinate.x, row coordinate.y.
    static engine::Vec2 GetTileCoordinate(MainModel::GridPoint coordinate);
    void CheckTutorialLevel(int level);
    void GridLayout();
    void AddBallGrid();
    void UpdateNeighborsTileGrid();
    void resetGridProperties();
    void clearGridSprite();
    void generateEmptyTiles();
    void safeGuardLevel(int count);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { subscriptions_.Clear(); }

private:
    /// Rows the neighbour lists and search marks cover: 0..levelHeight, within the grid.
    int OccupiedRowLimit() const;
    /// Parses level `levelIndex`'s file from the assets (its test substitute first).
    bool LoadLevelFile(int levelIndex);
    void FailLoad(LevelError error);
    engine::Subscriptions subscriptions_;
    bool loaded_ = false;
    bool placed_ = false;
};

}  // namespace hexpop

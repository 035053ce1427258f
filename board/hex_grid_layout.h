#pragma once
// HexGridLayout: the board. It reads the level file, builds the grid of cells laid out as offset
// hexagon rows, places the bubbles and keeps their neighbour lists up to date. The grid belongs to
// the component and ends with its scene; Current() finds the board of the running scene.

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

namespace hexpop {

class HexGridLayout : public engine::Cloneable<HexGridLayout> {
  public:
    /// The board made last that is still there, or null: none was made, or its scene ended.
    static HexGridLayout* Current() { return current_; }
    /// The current board's grid; an empty grid when there is no board.
    static const TileGrid& CurrentGrid();

    GridSize hexGridSize;
    TileGrid gridLayout;
    float tileSize = 0;
    engine::SpritePtr tileSprite;
    int mapLevel = 0;
    engine::Vec3 mapPosistion;  ///< the grid's origin, one cell below the board object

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
    engine::Vec2 GetTileCoordinate(MainModel::GridPoint coordinate) const;
    void CheckTutorialLevel(int level);
    void GridLayout();
    void AddBallGrid();
    void UpdateNeighborsTileGrid();
    void resetGridProperties();
    void clearGridSprite();
    void generateEmptyTiles();
    void safeGuardLevel(int count);

  protected:
    void Awake() override { current_ = this; }
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { subscriptions_.Clear(); }
    void OnDestroy() override;

  private:
    /// Rows the neighbour lists and search marks cover: 0..levelHeight, within the grid.
    int OccupiedRowLimit() const;
    /// Parses level `levelIndex`'s file from the assets (its test substitute first).
    bool LoadLevelFile(int levelIndex);
    void FailLoad(LevelError error);
    static inline HexGridLayout* current_ = nullptr;
    engine::Subscriptions subscriptions_;
    bool loaded_ = false;
    bool placed_ = false;
};

}  // namespace hexpop

/*
 * Turns a level's text into a grid of cells, puts a bubble on each filled cell and links each
 * bubble to its six neighbours. Enabling the component loads the level and positions the cells.
 * Start then creates the bubbles and links them, or reports the error if the load left one in
 * `loadError`. Afterwards the board reacts to hub events that rebuild the links, reset the search
 * marks or clear the aim's highlights. The cells' parsed kinds drive the placing, while
 * `attempt.levelHeight` limits how many rows the later passes visit.
 */
#include "board/hex_grid_layout.h"

#include <algorithm>

#include "board/assets_controller.h"
#include "board/ball_object.h"
#include "board/ball_type.h"
#include "board/cell_index.h"
#include "board/color_blind.h"
#include "board/level_parser.h"
#include "hubs/game_controller.h"
#include "model/remote_config.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/sprite_renderer.h"
#include "services/tracking_manager.h"

namespace hexpop {

namespace {
/// Rows of random colours the empty-level safeguard builds.
constexpr int kSafeGuardRows = 15;
bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
}  // namespace

const TileGrid& HexGridLayout::CurrentGrid() {
    // Static, so the returned reference stays valid after the call even when there is no board.
    static const TileGrid none;
    return current_ ? current_->gridLayout : none;
}

void HexGridLayout::OnDestroy() {
    // A newer board may already have registered itself in Awake before this one is destroyed; its
    // pointer must survive.
    if (current_ == this) current_ = nullptr;
}

void HexGridLayout::OnEnable() {
    // Subscribed before the `loaded_` check because OnDisable clears the subscriptions, so each
    // enabling has to make them again.
    subscriptions_ += GameController::updateHexLayoutEvent.Subscribe([this] { UpdateNeighborsTileGrid(); });
    subscriptions_ += GameController::resetGridLayoutEvent.Subscribe([this] { resetGridProperties(); });
    subscriptions_ += GameController::clearGridLayoutEvent.Subscribe([this] { clearGridSprite(); });
    if (loaded_) return;  // re-enabling keeps the board that is already there
    const AssetsController& assets = ConfigLoader::assets();
    tileSprite = assets.GetTileSprites();
    const BallObjectDetail* ordinary = assets.GetBallObjects(0);
    // The cell size comes from the scale of template 0, or is 1 without one. It has to be known
    // before the origin below and before GridLayout, since both are computed from it.
    tileSize = ordinary && ordinary->go ? ordinary->go->transform().localScale().x : 1.f;
    const engine::Vec3 p = transform().position();
    mapPosistion = {p.x, p.y - tileSize, 0};
    mapLevel = LevelToPlay(request ? &*request : nullptr);
    // Set before the outcome is known, so a failed load is not tried again when the component is
    // re-enabled.
    loaded_ = true;
    if (LoadLevelData(mapLevel)) GridLayout();
}

void HexGridLayout::Start() {
    if (loadError) {
        // The level flow sends the player back with this notice instead of a half-built board.
        GameController::OnLevelLoadFailed(loadError->Message());
        return;
    }
    // Neighbour lists are stored in the bubbles, so the bubbles must exist before the lists are
    // filled.
    AddBallGrid();
    UpdateNeighborsTileGrid();
}

void HexGridLayout::FailLoad(LevelError error) {
    // Logged before the move below, which may leave `error` without its text.
    engine::Debug::LogError("level did not load: " + error.Message());
    loadError = std::move(error);
}

bool HexGridLayout::LoadLevelData(int levelIndex) {
    // The tutorial flags are set ahead of parsing, so they change even when the level then fails
    // to load.
    CheckTutorialLevel(levelIndex);
    const bool loaded = request && request->file
                            ? ProcessGameDataFromString(request->file->text, request->file->name)
                            : LoadLevelFile(levelIndex);
    if (!loaded) return false;
    if (MainModel::attempt.isChallengeLevel)
        TrackingManager::StartChallengeLevel(MainModel::GetChallengeLevelIndex(levelIndex) + 1);
    else
        TrackingManager::StartLevel(levelIndex);
    return true;
}

bool HexGridLayout::LoadLevelFile(int levelIndex) {
    std::string name = levelOverride.empty() ? RemoteConfig::GetTestLevel(levelIndex) : levelOverride;
    engine::Resources::TextLoad load = MainModel::GetLevelTextAssests(name);
    // The fallback applies only without an override: a wrong override name has to fail visibly.
    // Comparing the names avoids reading the same file twice.
    if (!load.text && levelOverride.empty() && name != std::to_string(levelIndex)) {
        name = std::to_string(levelIndex);  // a missing test level falls back to the level's own file
        load = MainModel::GetLevelTextAssests(name);
    }
    if (!load.text) {
        FailLoad({"level-" + name, 0,
                  load.missing ? "the level file is missing" : "the level file " + load.problem});
        return false;
    }
    return ProcessGameDataFromString(*load.text, "level-" + name);
}

bool HexGridLayout::ProcessGameDataFromString(const std::string& mapText, const std::string& fileName) {
    std::optional<GridSize> previous;
    // Lets a text without a SIZE line reuse the grid size of the load before it. On the first load
    // the size is still 0, nothing is passed on, and such a text is rejected.
    if (hexGridSize.x > 0) previous = hexGridSize;
    LevelParseResult parsed = ParseLevelText(mapText, fileName, previous);
    if (!parsed.ok()) {
        FailLoad(parsed.error());
        return false;
    }
    // Clears the error of an earlier attempt; otherwise Start would still refuse to build the
    // board.
    loadError.reset();
    const LevelData& level = parsed.level();
    for (const std::string& warning : level.warnings) engine::Debug::LogWarning(warning);
    hexGridSize = {level.columns, level.rowCount};
    MainModel::attempt.bulletPool = level.moveLimit;
    MainModel::attempt.definedBulletColor = level.definedBulletColor;
    MainModel::attempt.levelStar1 = level.stars[0];
    MainModel::attempt.levelStar2 = level.stars[1];
    MainModel::attempt.levelMaxScore = level.stars[2];
    gridLayout.clear();
    gridLayout.reserve(level.rowCount);
    // Covers only the rows the file lists. With 12 listed rows in a grid of 100, this loop builds
    // rows 0 to 11 and generateEmptyTiles adds 12 to 99.
    for (int y = 0; y < static_cast<int>(level.rows.size()); ++y) {
        TileRow row;
        row.reserve(level.columns);
        for (int x = 0; x < level.columns; ++x) {
            const int value = level.rows[y][x];
            auto tile = std::make_shared<Tile>(x, y, tileSprite, value);
            if (value == -1) tile->canPlaceTile = false;
            row.push_back(std::move(tile));
        }
        gridLayout.push_back(std::move(row));
    }
    generateEmptyTiles();
    safeGuardLevel(level.emptyCells);
    return true;
}

void HexGridLayout::generateEmptyTiles() {
    // Starts at the current row count, so it must run after the file's rows are in place; it adds
    // nothing when they already fill the grid.
    for (int y = static_cast<int>(gridLayout.size()); y < hexGridSize.y; ++y) {
        TileRow row;
        row.reserve(hexGridSize.x);
        for (int x = 0; x < hexGridSize.x; ++x) {
            auto tile = std::make_shared<Tile>(x, y, tileSprite, -1);
            tile->canPlaceTile = false;
            row.push_back(std::move(tile));
        }
        gridLayout.push_back(std::move(row));
    }
}

void HexGridLayout::safeGuardLevel(int count) {
    // `count` covers only the -1 cells in the file's own rows, so this passes only if the file
    // spells out the whole grid as empty. For 11 columns and 100 rows that takes 1100 cells.
    if (count < hexGridSize.x * hexGridSize.y) return;
    for (int y = 0; y < kSafeGuardRows && y < static_cast<int>(gridLayout.size()); ++y)
        for (int x = 0; x < static_cast<int>(gridLayout[y].size()); ++x) {
            // The odd-row rule holds here too: that cell would sit on the right wall.
            if (y % 2 == 1 && x == static_cast<int>(gridLayout[y].size()) - 1) continue;
            Tile& t = *gridLayout[y][x];
            t.color = (x == 0 || x == 4 || x == 6) ? engine::Random::Range(6, 9) : 9;
            // These cells were built from -1 and so were closed; AddBallGrid would skip them if
            // they stayed that way.
            t.canPlaceTile = true;
            if (t.go()) t.go()->set_layer(engine::kIgnoreRaycastLayer);
        }
}

engine::Vec2 HexGridLayout::GetTileCoordinate(MainModel::GridPoint c) const {
    const float w = tileSize;
    const float height = 1.2f * w;
    const float horizontalDistance = w;
    // Rows are 0.9 of a cell apart (1.2 * 0.75), so they interlock. With size 1 and origin (0, 0),
    // column 2 of row 3 lies at (1 + 2, -2.7) = (3, -2.7), and column 2 of row 2 at (2.5, -1.8).
    const float verticalDistance = height * 0.75f;
    const float xOffset = c.y % 2 != 0 ? w : 0.5f * w;  // odd rows sit half a cell to the right
    return {mapPosistion.x + xOffset + horizontalDistance * c.x, mapPosistion.y - verticalDistance * c.y};
}

void HexGridLayout::CheckTutorialLevel(int level) {
    MainModel::attempt.tutorialGameplayLevel = Contains(tutorialGamplayIndex, level);
    MainModel::attempt.newObjLevel = Contains(tutorialObjIndex, level);
    MainModel::attempt.newItemLevel = Contains(tutorialItemIndex, level);
    MainModel::attempt.movesCount = MainModel::attempt.newItemLevel ? 0 : -1;
    MainModel::attempt.newProgressItemLevel = Contains(tutorialProgressItemIndex, level);
}

void HexGridLayout::GridLayout() {
    for (int y = 0; y < hexGridSize.y && y < static_cast<int>(gridLayout.size()); ++y)
        for (int x = 0; x < hexGridSize.x && x < static_cast<int>(gridLayout[y].size()); ++x) {
            engine::GameObject* cell = gridLayout[y][x]->go();
            if (!cell) continue;
            // Parent first, position second: the world point is written last, so the change of
            // parent cannot displace the cell.
            cell->transform().SetParent(&transform(), false);
            cell->transform().set_position(engine::Vec3(GetTileCoordinate({x, y}), 0));
        }
}

void HexGridLayout::AddBallGrid() {
    const AssetsController& assets = ConfigLoader::assets();
    for (int y = 0; y < static_cast<int>(gridLayout.size()); ++y)
        for (int x = 0; x < hexGridSize.x && x < static_cast<int>(gridLayout[y].size()); ++x) {
            const Tile& tile = *gridLayout[y][x];
            if (!tile.canPlaceTile || !tile.go()) continue;
            const BallObjectDetail* detail = assets.GetBallObjects(TemplateIdForKind(tile.color));
            if (!detail || !detail->go) {
                // A kind without a template leaves its cell without a bubble, and the rest of the
                // board is still built.
                engine::Debug::LogWarning("no bubble template for kind " + std::to_string(tile.color));
                continue;
            }
            engine::GameObject* ball = engine::Instantiate(*detail->go, tile.go()->transform().position());
            ball->set_name(kLevelBallName);
            ball->transform().SetParent(&tile.go()->transform(), true);
            if (auto* b = ball->GetComponent<BallObject>()) {
                // The bubble carries its own grid coordinates, which must match the cell it is
                // parented to.
                b->x = x;
                b->y = y;
                b->ColorGenerator(tile.color);
            }
        }
    placed_ = true;
    // Raised once, after the last bubble is placed, so listeners see the complete board.
    GameController::OnBallCountChange();
    GameController::OnLevelHeightChange();
}

int HexGridLayout::OccupiedRowLimit() const {
    // `levelHeight` is the index of the last row to cover, hence the + 1: a height of 12 in a
    // 100-row grid gives 13 rows, 0 to 12. The other two terms keep the loops inside the grid, and
    // an empty grid gives 0.
    return std::min({MainModel::attempt.levelHeight + 1, hexGridSize.y, static_cast<int>(gridLayout.size())});
}

void HexGridLayout::UpdateNeighborsTileGrid() {
    const int rows = OccupiedRowLimit();
    // The grid keeps its shape while the lists change: its rows and width are read once here
    // rather than through `this` after every call in the loop.
    const TileRow* const grid = gridLayout.data();
    const int gridRows = static_cast<int>(gridLayout.size());
    const int columns = hexGridSize.x;
    for (int y = 0; y < rows; ++y) {
        const TileRow& row = grid[y];
        for (int x = 0; x < columns && x < static_cast<int>(row.size()); ++x) {
            BallObject* b = row[x]->GetBallObj();
            if (!b) continue;
            // Measured before the direction loop. A list with fewer than six entries has no slots
            // to compare, so all its directions are written.
            const bool full = b->GetNeighborList().size() >= 6;
            for (int d = 0; d < 6; ++d) {
                // The direction number is also the slot in the neighbour list, so the order of
                // directions must stay the same everywhere the list is read.
                const MainModel::GridPoint n = MainModel::NeighbourInDirection(x, y, d);
                // The row is checked before the column because the column check reads `grid[n.y]`.
                const bool inside =
                    n.y >= 0 && n.y < gridRows && n.x >= 0 && n.x < static_cast<int>(grid[n.y].size());
                // An entry that already names the right cell (or is already a sentinel) stays:
                // rebuilding every list after each shot would otherwise copy thousands of shared
                // pointers and allocate every sentinel anew.
                if (full) {
                    const TilePtr& current = b->GetNeighborList()[static_cast<std::size_t>(d)];
                    if (inside ? current == grid[n.y][n.x]
                               : current && current->IsOutside() && current->x < 0 && current->y < 0)
                        continue;
                }
                b->SetNeighborList(d, inside ? grid[n.y][n.x] : MakeOutsideTile());
            }
        }
    }
}

void HexGridLayout::resetGridProperties() {
    const int rows = OccupiedRowLimit();
    if (hexGridSize.y < 1 || rows <= 0) return;
    const CellIndex& cells = CellIndex::Of(gridLayout);
    // One past the last cell to visit. When the limit reaches the index's row count there is no
    // following row to ask for, so the total cell count is used.
    const int end = rows < cells.rows() ? cells.RowStart(rows) : cells.cells();
    for (const int c : cells.occupied()) {
        // Stopping here relies on occupied() listing cells in ascending order.
        if (c >= end) break;
        if (BallObject* b = cells.ball(c); b && !b->m_removed) b->m_processed = false;
    }
}

void HexGridLayout::clearGridSprite() {
    Tile::HideAllHighlights();
    // Highlights are hidden even during a shot, but the bubbles' colours are left alone until it
    // is over.
    if (MainModel::attempt.isShooting) return;
    // A copy: a bubble's new look may add a symbol child, which makes the index read again.
    const std::vector<BallObject*> balls = CellIndex::Of(gridLayout).balls();
    const ColorBlind::SettingHeld symbols;
    for (BallObject* b : balls) {
        if (!b) continue;
        // A rainbow preview marks bubbles colourless; clearing the aim gives them their colour back.
        if (b->colorIndex == kNoColor && b->m_indexBeforeRainbow >= 0) {
            b->colorIndex = b->m_indexBeforeRainbow;
            // Emptied once used, so a later clear cannot bring back an outdated colour.
            b->m_indexBeforeRainbow = -1;
        }
        // A bubble that is still colourless had no saved colour, and its look is left as it is.
        if (b->colorIndex != kNoColor) b->ColorGenerator(b->colorIndex);
    }
}

}  // namespace hexpop

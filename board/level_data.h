#pragma once
// A level file, parsed: what the board and the level state take from it.

#include <array>
#include <string>
#include <vector>

namespace hexpop {

/// Column count and row count of a grid.
struct GridSize {
    int x = 0, y = 0;
    bool operator==(const GridSize&) const = default;
};

struct LevelData {
    int columns = 0;   ///< column count of the grid
    int rowCount = 0;  ///< rows of the grid: max(SIZE rows, 100), never fewer than the file's rows
    int moveLimit = 0;
    /// Bullet colours in firing order, at most moveLimit of them (a shorter list is allowed).
    std::vector<int> definedBulletColor;
    std::array<int, 3> stars{0, 0, 0};  ///< levelStar1, levelStar2, levelMaxScore
    bool hardLevel = false;
    /// The file's grid rows, top first, each exactly `columns` values (odd rows end in −1).
    std::vector<std::vector<int>> rows;
    /// −1 cells among the file's rows (after the odd-row rule).
    int emptyCells = 0;
    /// Things the file may do but a designer most likely did not mean ("level-3, line 3: …").
    std::vector<std::string> warnings;
};

/// Why a level file did not load: the file, the 1-based line (0 for the file as a whole) and what.
struct LevelError {
    std::string file;
    int line = 0;
    std::string what;
    /// "level-12, line 4: …" — the text of the log line and of the player's notice.
    std::string Message() const;
};

}  // namespace hexpop

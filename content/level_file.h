#pragma once
// A generated level as the level file stores it, and its text form.

#include <array>
#include <string>
#include <vector>

namespace hexpop::content {

struct LevelFile {
    int columns = 11;
    std::vector<std::vector<int>> rows;  ///< top row first; odd rows end in −1
    int moveLimit = 0;
    std::array<int, 3> stars{0, 0, 0};  ///< first star, second star, maximum (third star)
    bool hard = false;
    /// Bullet colours in firing order; at least moveLimit entries (two more per plus bubble).
    std::vector<int> definedBullets;
};

/// The level file text: SIZE, LIMIT, HARD_LEVEL (hard levels only), STARS, DEFINED_BULLET, rows.
std::string WriteLevelText(const LevelFile& level);

/// Bubbles that count towards the win (everything but obstacles).
int CountedBubbles(const LevelFile& level);
/// Plus bubbles on the board (each can add two moves).
int PlusBubbles(const LevelFile& level);

}  // namespace hexpop::content

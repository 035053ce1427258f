/*
 * Formats a level as line-based text and counts bubbles in its rows by kind number.
 */
#include "content/level_file.h"

#include "content/board_painter.h"

namespace hexpop::content {

std::string WriteLevelText(const LevelFile& level) {
    std::string out;
    // The column count is taken from the field, not from the row lengths, so the two must agree.
    out += "SIZE " + std::to_string(level.columns) + "/" + std::to_string(level.rows.size()) + "\n";
    out += "LIMIT 0/" + std::to_string(level.moveLimit) + "\n";
    if (level.hard) out += "HARD_LEVEL 1\n";
    out += "STARS " + std::to_string(level.stars[0]) + "/" + std::to_string(level.stars[1]) + "/" +
           std::to_string(level.stars[2]) + "\n";
    out += "DEFINED_BULLET ";
    // The separator goes before every entry but the first; an empty list leaves just the keyword.
    for (std::size_t i = 0; i < level.definedBullets.size(); ++i)
        out += (i ? "-" : "") + std::to_string(level.definedBullets[i]);
    out += "\n";
    for (const auto& row : level.rows) {
        for (std::size_t i = 0; i < row.size(); ++i) out += (i ? " " : "") + std::to_string(row[i]);
        out += "\n";
    }
    return out;
}

int CountedBubbles(const LevelFile& level) {
    int n = 0;
    for (const auto& row : level.rows)
        for (int v : row) n += v >= 0 && !IsObstacle(v);
    // The sign test comes first, so IsObstacle is never asked about an empty cell.
    return n;
}

int PlusBubbles(const LevelFile& level) {
    int n = 0;
    for (const auto& row : level.rows)
        for (int v : row) n += v >= 16 && v <= 21;
    return n;
}

}  // namespace hexpop::content

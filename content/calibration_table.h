#pragma once
// The designers' table (assets/level-calibration.md): one line per level with what the curve
// asked for, what the expert bot and the player model did with it and the thresholds that were
// written. The generator reads
// it back to rebuild a level exactly (its attempt, move limit and stars).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hexpop::content {

struct LevelRecord {
    int level = 0;
    int attempt = 0;  ///< generator attempt that was kept
    int colours = 0;
    int rows = 0;
    int bubbles = 0;  ///< counted bubbles
    int moveLimit = 0;
    bool hard = false;
    std::string shape, intent, kinds;
    int wins = 0, seeds = 0;               ///< bot wins out of seeds played (0/0: not played)
    int medianScore = 0, medianMoves = 0;  ///< over the bot's wins
    int targetPercent = 0;                 ///< the curve's win rate for the player model
    int playerWins = 0, playerSeeds = 0;   ///< player model wins within the limit out of seeds
    int playerMedianMoves = 0;             ///< over the player model's wins
    std::array<int, 3> stars{0, 0, 0};
};

struct CalibrationTable {
    std::uint64_t seed = 0;
    int version = 0;
    std::string note;  ///< how the thresholds were set (bot or estimate)
    std::vector<LevelRecord> records;

    const LevelRecord* Find(int level) const;
};

/// One table line, and back (nothing when the line is not one).
std::string WriteRecordLine(const LevelRecord& record);
std::optional<LevelRecord> ReadRecordLine(const std::string& line);

/// The table as Markdown.
std::string WriteCalibrationTable(const CalibrationTable& table);
/// Reads a table written by WriteCalibrationTable; nothing when the text is not one.
std::optional<CalibrationTable> ReadCalibrationTable(const std::string& text);

}  // namespace hexpop::content

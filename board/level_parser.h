#pragma once
// The level text format, parsed without the engine (the fuzz harness runs it alone).
//
//   SIZE 11/30                 columns / rows (rows used: at least 100)
//   LIMIT 0/25                 the second number is the move limit
//   HARD_LEVEL 1/...           the level map marks the level hard when the first field is 1
//   DEFINED_BULLET 0-1-2-...   bullet colours in firing order (after LIMIT)
//   STARS 1000/3000/6000       star thresholds: first, second, maximum
//   0 0 1 1 2 2 3 3 4 4 5      a grid row: bubble kinds −1..67, exactly `columns` of them
//
// A malformed file yields an error naming the file, the line and the fault; it never yields a
// half-read level.

#include <optional>
#include <string_view>
#include <variant>

#include "board/level_data.h"

namespace hexpop {

/// Limits that keep a damaged file from asking for an absurd board or queue.
inline constexpr int kMaxLevelColumns = 32;
inline constexpr int kMaxLevelRows = 1000;
inline constexpr int kMaxMoveLimit = 999;
/// The grid never has fewer rows than this.
inline constexpr int kMinGridRows = 100;

struct LevelParseResult {
    std::variant<LevelData, LevelError> value;
    bool ok() const { return std::holds_alternative<LevelData>(value); }
    const LevelData& level() const { return std::get<LevelData>(value); }
    const LevelError& error() const { return std::get<LevelError>(value); }
};

/// Parses a level text. `fileName` goes into errors; `previousSize` is used when the file has no
/// SIZE line (the grid keeps the previous level's size).
LevelParseResult ParseLevelText(std::string_view text, std::string_view fileName,
                                std::optional<GridSize> previousSize = std::nullopt);

/// The HARD_LEVEL flag alone (the level map reads only this); false for any unreadable line.
bool ReadHardLevelFlag(std::string_view text);

}  // namespace hexpop

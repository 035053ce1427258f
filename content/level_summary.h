#pragma once
// A level's record for the designers' table, from its plan and its file.

#include "content/calibration_table.h"
#include "content/level_file.h"
#include "content/level_generator.h"

namespace hexpop::content {

/// Everything the table shows that does not need the bot.
LevelRecord DescribeLevel(const GeneratedLevel& generated, const LevelFile& shipped, int attempt);

/// The special kinds on a board, by name, in kind order ("metal, ice").
std::string KindsOnBoard(const LevelFile& file);

}  // namespace hexpop::content

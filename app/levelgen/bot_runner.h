#pragma once
// The bot on a headless engine of its own, one fresh engine per run, for calibration and
// validation in levelgen's worker processes.

#include <cstdint>
#include <filesystem>
#include <string>

#include "content/bot_play.h"

namespace levelgen {

/// The folder under which each process writes its scratch level files (removed by the caller).
void SetScratchRoot(const std::filesystem::path& root);

/// Plays `levelText` as level `level` on `seed`: the text is written to a scratch assets folder
/// of this process first. Game log lines are dropped (the calibration reads only the outcome).
hexpop::content::BotRun PlayText(const std::string& levelText, int level, std::uint64_t seed);

/// Plays level `level` as shipped under `assetsRoot`/Levels.
hexpop::content::BotRun PlayShipped(const std::filesystem::path& assetsRoot, int level, std::uint64_t seed);

}  // namespace levelgen

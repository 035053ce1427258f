#pragma once
// The expert bot or the player model on a headless engine of its own, one fresh engine per run, for
// calibration and validation in levelgen's worker processes.

#include <cstdint>
#include <filesystem>
#include <string>

#include "content/bot_play.h"

namespace levelgen {

/// Plays `levelText` as level `level` on `seed`, handed to the level scene as it is (no file is
/// written). Game log lines are dropped (the calibration reads only the outcome).
hexpop::content::BotRun PlayText(const std::string& levelText, int level, std::uint64_t seed,
                                 hexpop::content::Player who = hexpop::content::Player::Bot);

/// Plays level `level` as shipped under `assetsRoot`/Levels.
hexpop::content::BotRun PlayShipped(const std::filesystem::path& assetsRoot, int level, std::uint64_t seed,
                                    hexpop::content::Player who = hexpop::content::Player::Bot);

}  // namespace levelgen

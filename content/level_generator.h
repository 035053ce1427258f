#pragma once
// The level generator: a seed, a version, a level number and an attempt give one level, always
// the same one. Calibration (calibration.h) picks the attempt and sets the move limit and stars.

#include <cstdint>
#include <vector>

#include "content/level_file.h"
#include "content/level_plan.h"

namespace hexpop::content {

/// Bumped whenever a change to the generator changes its output.
inline constexpr int kGeneratorVersion = 2;
inline constexpr std::uint64_t kDefaultSeed = 20240611;

struct GeneratorKey {
    std::uint64_t seed = kDefaultSeed;
    int version = kGeneratorVersion;
    int level = 1;
    int attempt = 0;  ///< a rejected board is drawn again with the next attempt
};

struct GeneratedLevel {
    LevelPlan plan;
    std::vector<int> palette;
    /// Rows, the estimated move limit, stars from the estimate, and a long bullet list (cut to the
    /// final limit by FinishLevel).
    LevelFile file;
};

/// The generated level for `key` (deterministic).
GeneratedLevel GenerateLevel(const GeneratorKey& key);

/// The move limit before calibration: counted bubbles × the plan's budget, within 8–150.
int EstimateMoveLimit(const LevelPlan& plan, int countedBubbles);

/// Star thresholds when the bot has not played the level: a documented rule of thumb from the
/// counted bubbles and the move limit (each star line is a multiple of 50).
std::array<int, 3> EstimateStars(int countedBubbles, int moveLimit);

/// The level as shipped: `moveLimit` moves, the bullet list cut to moveLimit plus two per plus
/// bubble, and the given star thresholds.
LevelFile FinishLevel(const GeneratedLevel& level, int moveLimit, const std::array<int, 3>& stars);

}  // namespace hexpop::content

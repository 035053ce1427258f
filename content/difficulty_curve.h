#pragma once
// The designed curve: which colours, size, shape, special kinds and budget each level gets.
// Plans depend on the level number and the generator version only, so a designer can read the
// curve without running the bot.

#include <cstdint>

#include "content/level_plan.h"

namespace hexpop::content {

/// Levels of the map and of the challenge pool.
inline constexpr int kMapLevels = 1115;
inline constexpr int kFirstChallengeLevel = 9001;
inline constexpr int kChallengeLevels = 20;

/// The level on which a special kind first appears (with the board built to show it off).
int IntroductionLevel(Feature f);
/// True for levels marked HARD_LEVEL (about every tenth level after the tutorials).
bool IsHardLevel(int level);
/// The player model's designed win rate on a level, 0–1 (docs/difficulty.md): 95 % and more on
/// the first ten levels, a slow descent to 70 % by level 100, then a saw-tooth in runs of ten —
/// a climb of harder levels, the hard level near 40–50 %, a relief level after it — drifting
/// down slowly, never below 25 %. Challenge files sit at the middle of the map's tooth.
double TargetWinRate(int level);
/// True for the relief level of a run of ten (the one after the hard level).
bool IsReliefLevel(int level);
/// The plan of map level 1–1115.
LevelPlan PlanMapLevel(int level);
/// The plan of challenge file 9001–9020.
LevelPlan PlanChallengeLevel(int fileNumber);
/// Either of the two, by number.
LevelPlan PlanLevel(int level);

}  // namespace hexpop::content

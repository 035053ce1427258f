#pragma once
// The daily challenge's rules: the day's set of ten levels drawn from the pool of twenty, the
// daily reset, the cloud (15 stars) and chest (30 stars) stages and where a flying star goes, and
// the chest's reward. The screen is menu/challenge_screen.*; the stored state is MainModel's
// challengeLevels, challengeTopLevel, challengeTotalStars and challengeAttemp.

#include <array>
#include <functional>
#include <vector>

namespace hexpop::ChallengeDay {

inline constexpr int kPoolFirst = 9001;  ///< the pool's level files are 9001 … 9020
inline constexpr int kPoolSize = 20;
inline constexpr int kSteps = 10;
inline constexpr int kCloudStars = 15;
inline constexpr int kChestStars = 30;
inline constexpr std::array<int, 2> kCoinRewards{1000, 1500};
/// Reward indices of the reward popup: bomb, lightning, beam, rainbow.
inline constexpr std::array<int, 4> kBoosterRewards{1, 3, 5, 7};

/// The local calendar day of `timestamp` (year × 1000 + day of the year): days in order.
int DayOf(double timestamp);
/// Today's DayOf.
int Today();

/// The set of `day`: kSteps distinct levels of the pool in step order, always the same for the
/// same day (a restart that lost the stored set draws it again identically).
std::vector<int> DrawSet(int day);
/// kSteps distinct levels of the pool.
bool IsPlayable(const std::vector<int>& set);
/// The set to show: the one in memory when it is playable, else today's, drawn and saved (a set
/// that is not playable is replaced with a log line).
const std::vector<int>& EnsureSet();

/// The menu's daily reset. On a local calendar day later than that of `stamp` (0: never): stamps
/// now, empties the set, the step count and the counted stars, deletes the pool's stars and scores,
/// gives one attempt and drops a running countdown — all committed together. A clock set back to
/// an earlier day resets nothing (that would give a second attempt and chest) and pulls the stamp
/// back to now, so the next day resets as usual. True when it reset.
bool ResetIfNewDay(double& stamp);
/// Deletes the stored stars and scores of the pool's levels (no flush).
void ClearLevels();

/// The best stars stored for the levels of `set`.
int StarsOf(const std::vector<int>& set);

/// What the progress shows for the counted stars: the cloud below 15, the locked chest from 15,
/// the chest ready to open from 30.
enum class Stage { Cloud, Lock, Ready };
Stage StageOf(int countedStars);

/// Where the star that brings the count to `runningCount` flies: the cloud up to 15, the chest
/// up to 30, nowhere above.
enum class Flight { ToCloud, ToChest, Nowhere };
Flight FlightOf(int runningCount);

/// The chest's reward: coins, and in half the openings one or two of a booster (amount 0: none).
struct ChestReward {
    int coins = 0;
    int boosterIndex = -1;
    int boosterAmount = 0;
    bool operator==(const ChestReward&) const = default;
};
/// Draws it with `range(min, maxExclusive)` (the game passes engine::Random::Range).
ChestReward DrawChestReward(const std::function<int(int, int)>& range);

/// The chest opens with 30 stars or more.
bool CanOpenChest(int stars);
/// Pays the chest through the reward popup and ends the day's challenge: the attempt is taken in
/// memory first, so the first payment's save commits the claim with the coins — a kill can never
/// leave a paid chest claimable again. Reports the claim.
void PayChest(const ChestReward& reward);

}  // namespace hexpop::ChallengeDay

/*
 * Runs one challenge per local calendar day on state kept in MainModel::player and the settings
 * store. The daily reset empties the set of levels; EnsureSet then finds it unplayable and draws a
 * new one from the day number, so on a new day the reset has to run before the set is read. Stars
 * are summed from the stored results, and a star count decides the stage shown, a star's flight
 * and whether the chest opens. Paying the chest uses up the attempt, which the next reset gives
 * back.
 */
#include "model/challenge_day.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>

#include "hubs/main_controller.h"
#include "model/clock.h"
#include "model/main_model.h"
#include "model/stored_keys.h"
#include "platform/engine/log.h"
#include "platform/settings_store.h"
#include "services/tracking_manager.h"

namespace hexpop::ChallengeDay {

namespace {
/// splitmix64: a small generator of its own, so the day's draw never moves the game's random
/// sequence and is the same on every platform.
std::uint64_t Mix(std::uint64_t& state) {
    // The state advances through the reference, so repeated calls on one variable walk the
    // sequence; a copied state would yield the same number again.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

bool InPool(int level) { return level >= kPoolFirst && level < kPoolFirst + kPoolSize; }

std::string Joined(const std::vector<int>& set) {
    std::string text;
    for (int level : set) text += (text.empty() ? "" : ",") + std::to_string(level);
    return text.empty() ? "(none)" : text;
}
}  // namespace

int DayOf(double timestamp) {
    const LocalTime t = GameClock::Current().ToLocal(timestamp);
    // The factor 1000 is larger than any day of the year, so later dates compare greater: 31
    // December 2023 gives 2023365 and 1 January 2024 gives 2024001. The difference of two values
    // is not a number of days.
    return t.year * 1000 + t.dayOfYear;
}

int Today() { return DayOf(GameClock::Now()); }

std::vector<int> DrawSet(int day) {
    std::array<int, kPoolSize> pool{};
    std::iota(pool.begin(), pool.end(), kPoolFirst);
    std::uint64_t state = static_cast<std::uint64_t>(static_cast<std::uint32_t>(day)) * 0x100000001B3ull;
    // The first kSteps places of a Fisher-Yates shuffle: each step draws from what is left.
    for (int i = 0; i < kSteps; ++i) {
        const auto left = static_cast<std::uint64_t>(kPoolSize - i);
        // Place i swaps with itself or a later place, so no level is drawn twice: at i = 0 the
        // pick lies in 0 to 19, at i = 9 in 9 to 19.
        const auto pick = static_cast<std::size_t>(i) + static_cast<std::size_t>(Mix(state) % left);
        std::swap(pool[static_cast<std::size_t>(i)], pool[pick]);
    }
    return {pool.begin(), pool.begin() + kSteps};
}

bool IsPlayable(const std::vector<int>& set) {
    if (set.size() != static_cast<std::size_t>(kSteps)) return false;
    if (!std::all_of(set.begin(), set.end(), InPool)) return false;
    // Sorting brings duplicates side by side; it works on a copy because the order of the set is
    // the order of the steps.
    std::vector<int> sorted = set;
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

// The reference is to the model's own vector, so a later reset empties it for a caller that still
// holds it.
const std::vector<int>& EnsureSet() {
    std::vector<int>& set = MainModel::player.challengeLevels;
    if (IsPlayable(set)) return set;
    if (!set.empty())
        engine::Debug::LogWarning("ChallengeDay: the stored set " + Joined(set) +
                                  " is not ten levels of the pool; today's set is drawn instead");
    set = DrawSet(Today());
    MainModel::SaveAllInfo();
    return set;
}

void ClearLevels() {
    for (int level = kPoolFirst; level < kPoolFirst + kPoolSize; ++level) {
        engine::PlayerPrefs::DeleteKey(StoredKeys::levelStars.For(level));
        engine::PlayerPrefs::DeleteKey(StoredKeys::levelScore.For(level));
    }
}

bool ResetIfNewDay(double& stamp) {
    const double now = GameClock::Now();
    const int then = DayOf(stamp), today = DayOf(now);
    if (then == today) return false;
    if (then > today) {
        engine::Debug::LogWarning(
            "ChallengeDay: the challenge was reset on a later day than today (the clock was set "
            "back); it stays as it is");
        StoredKeys::Write(StoredKeys::challengeRewardsTime, now);
        engine::PlayerPrefs::Save();
        stamp = now;
        return false;
    }
    // Everything below is committed by the one save at the end.
    StoredKeys::Write(StoredKeys::challengeRewardsTime, now);
    stamp = now;
    PlayerProgress& p = MainModel::player;
    p.challengeLevels.clear();
    MainModel::SaveChallengeTopLevel(0, true);
    p.challengeTotalStars = 0;
    p.challengeAttemp = 1;
    // Results are stored by level number and a new draw can repeat some of yesterday's levels, so
    // old stars left in place would count for the new day.
    ClearLevels();
    engine::PlayerPrefs::DeleteKey(StoredKeys::challengeStartTime.key);
    engine::PlayerPrefs::DeleteKey(StoredKeys::challengeCountdownTime.key);
    MainModel::SaveAllInfo();
    return true;
}

int StarsOf(const std::vector<int>& set) {
    int stars = 0;
    // With at most 3 stars a level, ten levels give 30 at best, so the chest needs three stars on
    // every step.
    for (int level : set) stars += std::clamp(StoredKeys::Peek(StoredKeys::levelStars, level), 0, 3);
    return stars;
}

Stage StageOf(int countedStars) {
    if (countedStars < kCloudStars) return Stage::Cloud;
    return countedStars < kChestStars ? Stage::Lock : Stage::Ready;
}

Flight FlightOf(int runningCount) {
    // The bound is inclusive, unlike in StageOf: the 15th star still flies to the cloud, while a
    // count of 15 already shows the locked chest.
    if (runningCount <= kCloudStars) return Flight::ToCloud;
    return runningCount <= kChestStars ? Flight::ToChest : Flight::Nowhere;
}

ChestReward DrawChestReward(const std::function<int(int, int)>& range) {
    ChestReward r;
    r.coins = kCoinRewards[static_cast<std::size_t>(range(0, static_cast<int>(kCoinRewards.size())))];
    // The upper end of range is exclusive, so this draws 0 or 1, and the amount below is 1 or 2.
    if (range(0, 2) == 1) {
        r.boosterIndex =
            kBoosterRewards[static_cast<std::size_t>(range(0, static_cast<int>(kBoosterRewards.size())))];
        r.boosterAmount = range(1, 3);
    }
    return r;
}

bool CanOpenChest(int stars) { return stars >= kChestStars; }

void PayChest(const ChestReward& reward) {
    MainModel::player.challengeAttemp = 0;
    MainController::ShowRewardPopup(0, reward.coins);
    if (reward.boosterAmount > 0) MainController::ShowRewardPopup(reward.boosterIndex, reward.boosterAmount);
    TrackingManager::ChallengeClaim();
}

}  // namespace hexpop::ChallengeDay

#pragma once
// CoinVideos: the menu's free coins for a video. The first five videos of a local calendar day
// each pay 20 coins and one random booster and are counted (playerCoinAdsProgress); every
// further one that day pays the super reward, 100 coins. The count starts again at 0 the first
// time the offer is looked at on a new day (StoredKeys::adsCoinRewardsTime holds the last reset).

#include <array>
#include <vector>

namespace hexpop::CoinVideos {

inline constexpr int kCountedVideos = 5;
inline constexpr int kCoinsPerVideo = 20;
/// The reward popup's indices: the 20 coins, the super reward (its 0 means 100) and the boosters.
inline constexpr int kCoinIndex = 2, kSuperIndex = 0;
inline constexpr std::array<int, 4> kBoosters{1, 3, 5, 7};

/// On a new local day the count goes back to 0 and the day is stamped first; the stamp is
/// returned. A stamp after today (the clock was set back) is pulled back to now and the count
/// kept: going back in time grants nothing, and tomorrow resets as usual. Raises no event.
double ResetIfNewDay();

/// Videos counted today (0 … 5).
int Watched();
/// The super reward is on offer: today's five counted videos are watched.
bool Special();

struct Payout {
    int rewardIndex;
    int amount;
    bool operator==(const Payout&) const = default;
};
/// What a watched video pays after `watched` counted ones today; `boosterPick` (0..3) chooses the
/// booster of a counted video.
std::vector<Payout> PayoutsAfter(int watched, int boosterPick);

}  // namespace hexpop::CoinVideos

#pragma once
// BonusGift: the three-star streak gift. Every win with three stars adds one to the streak (a
// win with fewer leaves it alone); once the bonus gift is unlocked and the streak has reached the
// remote STREAK_BONUS_GIFT, the menu takes the streak (back to 0) and opens the gift: four chests
// hiding one booster and three coin heaps. The first chest is free, each further one costs a video.

#include <array>
#include <vector>

namespace hexpop::BonusGift {

inline constexpr int kChests = 4;
/// Gift codes: the coin heap, and the four boosters as their reward indices.
inline constexpr int kCoinGift = 4;
inline constexpr std::array<int, 4> kBoosterGifts{1, 3, 5, 7};
/// What a coin chest holds, drawn uniformly.
inline constexpr std::array<int, 4> kCoinReward{25, 50, 75, 100};

/// A level result: `stars` of a won level (three or more count).
void CountWin(int stars);
/// The gift is unlocked and the streak earns it: the streak goes back to 0 and true is returned.
/// False (and nothing changes) otherwise.
bool TakeIfDue();

/// The hidden gifts of one opening: `booster` (an entry of kBoosterGifts) and three coin heaps.
std::vector<int> Gifts(int booster);

/// What an opened chest pays: a reward index of the reward popup and its amount.
struct Reward {
    int rewardIndex = -1;
    int amount = 0;
    bool operator==(const Reward&) const = default;
};
/// Takes one `giftType` out of `gifts` and says what it pays; `coinPick` (0..3) chooses the coin
/// amount. A gift no longer among them pays nothing (rewardIndex -1) and `gifts` stays.
Reward Open(std::vector<int>& gifts, int giftType, int coinPick);

}  // namespace hexpop::BonusGift

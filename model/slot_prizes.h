#pragma once
// The 14 prizes of a slot strip, shared by the spin gift and the gift drop: coins on slots 0, 2,
// 4, 6 and 8, each booster once on 1, 3, 5 and 7, a drawn coin amount with a drawn booster on 9,
// each booster twice on 10 to 13. The strips differ only in the coin amounts.

#include <array>
#include <vector>

namespace hexpop::SlotPrizes {

inline constexpr int kPrizes = 14;

/// A reward of a prize: a reward index and its amount.
struct Payout {
    int rewardIndex;
    int amount;
    bool operator==(const Payout&) const = default;
};

/// What prize `prize` pays on a strip whose coin slots 0, 2, 4, 6, 8 hold `coins` (prize 9 draws
/// its coins and its booster); nothing outside 0..13.
std::vector<Payout> For(int prize, const std::array<int, 5>& coins);

}  // namespace hexpop::SlotPrizes
